#ifndef STRATOFIRE_TOOLS_CONTENT_FORMATS_WAV_WRITER_H
#define STRATOFIRE_TOOLS_CONTENT_FORMATS_WAV_WRITER_H

#include <cstdint>
#include <vector>

#include "tools/content/sound/synth.h"

namespace content {

// A 16-bit mono PCM WAV at the synthesiser's rate, the kind the game's sample loader reads.
// Samples beyond full scale are clamped (levels are set well below it).
std::vector<uint8_t> Wav_Bytes(const Buffer& samples);

// Reads the 16-bit mono PCM data of a WAV (as espeak-ng writes it); empty if it is not one.
struct Pcm {
    int rate = 0;
    Buffer samples;
};
Pcm Parse_Wav(const std::vector<uint8_t>& bytes);

}

#endif
