#include "platform/screen/window_icon.h"

#include <cstdint>
#include <cstdio>
#include <map>

#include "platform/files/regular_file.h"

namespace {

// Larger than any icon a desktop asks for; also what keeps a damaged file from asking
// for gigabytes.
const unsigned long MAX_SIDE = 256;
const std::size_t MAX_FILE_BYTES = 1 << 20;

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
        if (count - at < 2) return {};
        const unsigned long width = Value_At(bytes, at), height = Value_At(bytes, at + 1);
        if (width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE) return {};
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

std::vector<std::string> Icon_Xpm(const std::vector<unsigned long>& values, unsigned long side)
{
    std::size_t at = 0;
    while (at + 1 < values.size() && !(values[at] == side && values[at + 1] == side))
        at += 2 + values[at] * values[at + 1];
    if (at + 1 >= values.size()) return {};
    const unsigned long* pixels = values.data() + at + 2;
    // Two characters a pixel name up to 64 x 64 colours, more than any icon here has.
    static const char CODES[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+#";
    std::map<unsigned long, std::string> names;
    std::vector<std::string> colours;
    for (unsigned long i = 0; i < side * side; ++i) {
        const unsigned long argb = pixels[i] >> 24 == 0 ? 0 : pixels[i] | 0xFF000000ul;
        if (names.count(argb)) continue;
        const std::size_t n = names.size();
        if (n >= 64 * 64) return {};
        const std::string name = {CODES[n / 64], CODES[n % 64]};
        names[argb] = name;
        char colour[16];
        std::snprintf(colour, sizeof colour, "#%06lX", argb & 0xFFFFFFul);
        colours.push_back(name + " c " + (argb == 0 ? std::string("None") : std::string(colour)));
    }
    std::vector<std::string> lines = {std::to_string(side) + " " + std::to_string(side) + " " +
                                      std::to_string(colours.size()) + " 2"};
    lines.insert(lines.end(), colours.begin(), colours.end());
    for (unsigned long y = 0; y < side; ++y) {
        std::string row;
        for (unsigned long x = 0; x < side; ++x) {
            const unsigned long argb = pixels[y * side + x];
            row += names[argb >> 24 == 0 ? 0 : argb | 0xFF000000ul];
        }
        lines.push_back(row);
    }
    return lines;
}
