#ifndef STRATOFIRE_TOOLS_CONTENT_FORMATS_LITTLE_ENDIAN_H
#define STRATOFIRE_TOOLS_CONTENT_FORMATS_LITTLE_ENDIAN_H

// BMP, WAV and the music file all store their integers little-endian.

#include <cstdint>
#include <vector>

namespace content {

inline void Put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

inline void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

} // namespace content

#endif
