#ifndef STRATOFIRE_TOOLS_CONTENT_FORMATS_WFX_WRITER_H
#define STRATOFIRE_TOOLS_CONTENT_FORMATS_WFX_WRITER_H

#include <cstdint>
#include <vector>

#include "tools/content/sound/music_render.h"

namespace content {

constexpr int STREAM_BUFFER_FRAMES = 16384;
constexpr int WFX_HEADER_BYTES = 22;

// MUSIC_FILE: a 6-byte signature (no line feed in it), then len, bits, stereo and
// freq as 32-bit little-endian, then unsigned 16-bit stereo frames, left first.
//
// The game plays the data in buffers of 16384 frames and pads the last, short buffer with
// the byte 128 before starting over; data of an exact multiple of a buffer would instead be
// followed by a whole buffer of silence. So the file holds one frame less than the loop:
// the loop's one missing frame is played as the padding, and the frame dropped is the
// quietest one near the loop point, where that near-silent frame cannot be heard.
std::vector<uint8_t> Wfx_Bytes(const Stereo& loop);

}

#endif
