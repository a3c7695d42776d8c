#include "assets/bmp_check.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include <sys/stat.h>

#include "platform/files/regular_packfile.h"

namespace {

constexpr int FILE_HEADER_SIZE = 14;
constexpr std::uint32_t WINDOWS_INFO_SIZE = 40;
constexpr std::uint32_t OS2_INFO_SIZE = 12;

std::uint32_t U16(const unsigned char* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8;
}

std::uint32_t U32(const unsigned char* p)
{
    return U16(p) | U16(p + 2) << 16;
}

struct BmpHeader
{
    std::uint32_t info_size = 0;
    long long width = 0;
    long long height = 0;
    std::uint32_t bits = 0;
    std::uint32_t compression = 0;
    std::uint32_t colours_used = 0;
};

bool Depth_And_Compression_Readable(const BmpHeader& h)
{
    switch (h.bits) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return false;
    }
    // Plain pixels only. Allegro does not read colour masks, and its run-length decoder
    // writes wherever the runs and moves of the data take it, past the bitmap included.
    return h.compression == 0;
}

// Bytes the loader reads before the pixels: both headers and the palette.
long long Bytes_Before_Pixels(const BmpHeader& h)
{
    long long colours = 0;
    if (h.bits <= 8) {
        colours = 1LL << h.bits;
        if (h.info_size == WINDOWS_INFO_SIZE && h.colours_used > 0 && h.colours_used < colours)
            colours = h.colours_used;
    }
    long long entry = h.info_size == OS2_INFO_SIZE ? 3 : 4;
    return FILE_HEADER_SIZE + h.info_size + colours * entry;
}

// Reads the header of the open file and rewinds it, so the loader can read it next.
const char* Header_Problem(FILE* file)
{
    unsigned char bytes[FILE_HEADER_SIZE + WINDOWS_INFO_SIZE] = {};
    size_t got = std::fread(bytes, 1, sizeof bytes, file);
    struct stat info;
    if (fstat(fileno(file), &info) != 0 || std::fseek(file, 0, SEEK_SET) != 0) return "cannot be read";

    if (got < FILE_HEADER_SIZE + 4 || bytes[0] != 'B' || bytes[1] != 'M') return "is not a BMP file";
    BmpHeader h;
    h.info_size = U32(bytes + 14);
    const unsigned char* p = bytes + FILE_HEADER_SIZE;
    if (h.info_size == WINDOWS_INFO_SIZE && got >= FILE_HEADER_SIZE + WINDOWS_INFO_SIZE) {
        h.width = static_cast<std::int32_t>(U32(p + 4));
        h.height = static_cast<std::int32_t>(U32(p + 8));
        h.bits = U16(p + 14);
        h.compression = U32(p + 16);
        h.colours_used = U32(p + 32);
    } else if (h.info_size == OS2_INFO_SIZE && got >= FILE_HEADER_SIZE + OS2_INFO_SIZE) {
        h.width = U16(p + 4);
        h.height = U16(p + 6);
        h.bits = U16(p + 10);
    } else {
        return "is not a BMP file the loader reads";
    }

    if (h.width < 1 || h.height < 1 || h.width > MAX_BMP_SIDE || h.height > MAX_BMP_SIDE)
        return "has a width or height outside 1 to 4096 pixels";
    if (!Depth_And_Compression_Readable(h)) return "has a colour depth or compression the loader does not read";

    // The loader skips ahead to the pixels' offset byte by byte: an offset far past the end
    // of the file stalls it for seconds.
    const long long pixels_at = std::max<long long>(Bytes_Before_Pixels(h), U32(bytes + 10));
    const long long needed = pixels_at + (h.width * h.bits + 31) / 32 * 4 * h.height;
    if (static_cast<long long>(info.st_size) < needed) return "is cut short";
    return nullptr;
}

// Opened only when it is a regular file: a FIFO would block the open for ever.
FILE* Open_Picture(const char* path, const char*& problem)
{
    FileKind kind;
    FILE* file = Open_Regular_Stdio(path, kind);
    if (!file) problem = kind == FileKind::missing ? "cannot be opened" : File_Kind_Problem(kind);
    return file;
}

} // namespace

const char* Bmp_Problem(const char* path)
{
    const char* problem = nullptr;
    FILE* file = Open_Picture(path, problem);
    if (!file) return problem;
    problem = Header_Problem(file);
    std::fclose(file);
    return problem;
}

BITMAP* Load_Checked_Bmp(const char* path, RGB* pal, const char** why_not)
{
    const char* problem = nullptr;
    BITMAP* image = nullptr;
    // The loader reads the very file that was checked, never the name again.
    if (FILE* file = Open_Picture(path, problem)) {
        problem = Header_Problem(file);
        if (problem) {
            std::fclose(file);
        } else if (PACKFILE* packfile = Packfile_Over(file)) {
            image = load_bmp_pf(packfile, pal);
            pack_fclose(packfile);
            if (!image) problem = "is not a BMP file the loader reads";
        } else {
            problem = "cannot be read";
        }
    }
    if (why_not) *why_not = problem;
    return image;
}
