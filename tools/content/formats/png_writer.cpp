/*
 * Converts a palette-indexed canvas into an 8-bit RGBA PNG through libpng. Every pixel is first
 * expanded into one in-memory buffer of RGBA bytes, using the packed colour that Argb gives for
 * its palette index. The rows are then handed to libpng one at a time. Any failure before or
 * during the write closes the file and returns false.
 */
#include "tools/content/formats/png_writer.h"

#include <cstdio>
#include <vector>

#include <png.h>

#include "tools/content/drawing/palette.h"

namespace content {

bool Write_Png(const std::string& path, const Canvas& canvas)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // The info struct is only created when the write struct was. The single check on info
    // therefore covers both failures.
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        std::fclose(file);
        return false;
    }
    // The buffer holds four bytes per pixel, rows back to back. For example, a 64 by 64 canvas
    // needs 16384 bytes.
    std::vector<png_byte> rows(static_cast<size_t>(canvas.Width()) * canvas.Height() * 4);
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const uint32_t argb = Argb(canvas.At(x, y));
            png_byte* pixel = &rows[(static_cast<size_t>(y) * canvas.Width() + x) * 4];
            // Argb packs alpha in the top byte, then red, green and blue. PNG's RGBA order needs
            // them shuffled so that alpha comes last.
            pixel[0] = static_cast<png_byte>(argb >> 16);
            pixel[1] = static_cast<png_byte>(argb >> 8);
            pixel[2] = static_cast<png_byte>(argb);
            pixel[3] = static_cast<png_byte>(argb >> 24);
        }
    }
    // libpng reports errors by a long jump back here.
    if (setjmp(png_jmpbuf(png))) {
        // libpng's error handler jumps back here. Both structs are released and the file closed
        // before reporting failure.
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    // Eight bits per channel with alpha and no interlacing, matching the four-byte layout built
    // above.
    png_set_IHDR(png, info, canvas.Width(), canvas.Height(), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Row y starts y * width * 4 bytes into the buffer.
    for (int y = 0; y < canvas.Height(); ++y)
        png_write_row(png, &rows[static_cast<size_t>(y) * canvas.Width() * 4]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // fclose's result is part of the answer, so an error flushing the last buffered bytes still
    // reports failure.
    return std::fclose(file) == 0;
}

}
