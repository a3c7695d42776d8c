/*
 * Writes a canvas as an uncompressed 8-bit BMP that carries the master palette, building the whole
 * file in memory before a single write.
 */
#include "tools/content/formats/bmp_writer.h"
#include "tools/content/formats/little_endian.h"

#include <cstdint>
#include <fstream>
#include <vector>

#include "tools/content/drawing/palette.h"

namespace content {

bool Write_Bmp(const std::string& path, const Canvas& canvas)
{
    // Rows are padded to a multiple of four bytes; e.g. width 22 gives 24.
    const uint32_t row_bytes = (static_cast<uint32_t>(canvas.Width()) + 3u) & ~3u;
    const uint32_t pixel_bytes = row_bytes * static_cast<uint32_t>(canvas.Height());
    // File header, 40-byte info header and 256 four-byte palette entries; pixel data starts right
    // after them.
    const uint32_t header_bytes = 14 + 40 + 256 * 4;

    std::vector<uint8_t> out;
    out.reserve(header_bytes + pixel_bytes);
    out.push_back('B');
    out.push_back('M');
    Put32(out, header_bytes + pixel_bytes);
    Put32(out, 0);
    Put32(out, header_bytes);

    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(canvas.Width()));
    Put32(out, static_cast<uint32_t>(canvas.Height()));  // positive: rows stored bottom-up
    Put16(out, 1);
    Put16(out, 8);
    Put32(out, 0);  // no compression
    Put32(out, pixel_bytes);
    Put32(out, 2835);  // 72 dpi
    Put32(out, 2835);
    Put32(out, 256);
    Put32(out, 0);

    // Entries are stored blue, green, red, reserved, each 6-bit value expanded to 8 bits.
    for (const Rgb& c : Master_Palette()) {
        out.push_back(Expand_6_To_8(c.b));
        out.push_back(Expand_6_To_8(c.g));
        out.push_back(Expand_6_To_8(c.r));
        out.push_back(0);
    }

    for (int y = canvas.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < canvas.Width(); ++x) out.push_back(canvas.At(x, y));
        for (uint32_t pad = static_cast<uint32_t>(canvas.Width()); pad < row_bytes; ++pad) out.push_back(0);
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // False if the file couldn't be opened or the write failed.
    return static_cast<bool>(file);
}

}
