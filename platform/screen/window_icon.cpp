/*
 * Turns the icon file's bytes into the values the window icon property takes, checking each size's
 * width and height against the side limit and against the values left; the file is read with a
 * byte cap first.
 */
#include "platform/screen/window_icon.h"

#include <cstdint>

#include "platform/files/regular_file.h"

namespace {

// Larger than any icon a desktop asks for; also what keeps a damaged file from asking
// for gigabytes.
const unsigned long MAX_SIDE = 256;
const std::size_t MAX_FILE_BYTES = 1 << 20;

// Builds the index-th 32-bit value with its lowest byte first: bytes 01 02 03 04 give 0x04030201.
std::uint32_t Value_At(const std::string& bytes, std::size_t index)
{
    std::uint32_t value = 0;
    for (int k = 3; k >= 0; --k) value = value << 8 | static_cast<unsigned char>(bytes[index * 4 + k]);
    return value;
}

} // namespace

std::vector<unsigned long> Window_Icon_Values(const std::string& bytes)
{
    if (bytes.empty() || bytes.size() % 4 != 0) return {};
    const std::size_t count = bytes.size() / 4;
    std::vector<unsigned long> values;
    values.reserve(count);
    for (std::size_t at = 0; at < count;) {
        // A size needs its width and height; a single value left over makes the whole list
        // invalid.
        if (count - at < 2) return {};
        const unsigned long width = Value_At(bytes, at), height = Value_At(bytes, at + 1);
        if (width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE) return {};
        // A 2 x 2 icon starting at 0 ends at 6, where the next size begins; sides of at most 256
        // keep this from overflowing.
        const std::size_t end = at + 2 + width * height;
        if (end > count) return {};
        for (; at < end; ++at) values.push_back(Value_At(bytes, at));
    }
    return values;
}

std::vector<unsigned long> Read_Window_Icon(const char* path)
{
    std::string bytes;
    FileKind kind;
    if (!Read_Regular_File(path, bytes, MAX_FILE_BYTES, kind)) return {};
    return Window_Icon_Values(bytes);
}
