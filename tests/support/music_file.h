#ifndef STRATOFIRE_TESTS_SUPPORT_MUSIC_FILE_H
#define STRATOFIRE_TESTS_SUPPORT_MUSIC_FILE_H

// The music file's header as tests write it: the signature "QWFX01", then the data's
// length in bytes, bits per sample, stereo flag and rate, each a little-endian 32-bit int.

#include <string>
#include <vector>

#include "music/music_stream.h"

inline std::string Music_Header(int len, int bits, int stereo, int freq)
{
    std::string out = "QWFX01";
    for (int value : {len, bits, stereo, freq})
        for (int k = 0; k < 4; ++k) out += static_cast<char>((static_cast<unsigned>(value) >> (8 * k)) & 0xff);
    return out;
}

// Everything the music's stream holds heard, as the sound device would hear it: the
// stream then takes the next piece at the next refill.
inline void Hear_Whole_Stream()
{
    std::vector<unsigned char> heard(1 << 16);
    for (int i = 0; i < 64; ++i) Hear_Sound_Stream(stream, heard.data(), static_cast<int>(heard.size()));
}

#endif
