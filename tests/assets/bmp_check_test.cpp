// The header check in front of Allegro's BMP loader: what it lets through loads, and what
// it stops is what made the loader crash, hang or read garbage.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/bmp_check.h"
#include "tests/support/headless_allegro.h"
#include "tests/support/object_fixtures.h"

namespace {

// Writes little-endian, as BMP fields are: 0x01020304 at 2 puts 04, 03, 02, 01 in bytes 2 to 5.
void Put32(std::string& bytes, size_t at, std::uint32_t value)
{
    for (int k = 0; k < 4; ++k) bytes[at + static_cast<size_t>(k)] = static_cast<char>((value >> (8 * k)) & 0xff);
}

void Put16(std::string& bytes, size_t at, std::uint32_t value)
{
    bytes[at] = static_cast<char>(value & 0xff);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xff);
}

// A BMP with a 40-byte header and no palette: `bits` per pixel, `compression`, `pixels`.
std::string Bmp(int width, int height, int bits, int compression, const std::string& pixels, int colours = 0)
{
    // 54 bytes is the 14-byte file header plus the 40-byte info header, then 4 bytes per palette
    // colour: 256 colours give 1078 bytes before the pixels.
    std::string bytes(54 + static_cast<size_t>(colours) * 4, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    // The file size (offset 2) counts headers, palette and pixels. The pixel offset (offset 10) is
    // the header-and-palette length, so pixels follow the palette at once.
    Put32(bytes, 2, static_cast<std::uint32_t>(bytes.size() + pixels.size()));
    Put32(bytes, 10, static_cast<std::uint32_t>(bytes.size()));
    Put32(bytes, 14, 40);
    Put32(bytes, 18, static_cast<std::uint32_t>(width));
    Put32(bytes, 22, static_cast<std::uint32_t>(height));
    // Offset 26 is the plane count, 28 the bits per pixel, 30 the compression and 46 the number of
    // palette colours.
    Put16(bytes, 26, 1);
    Put16(bytes, 28, static_cast<std::uint32_t>(bits));
    Put32(bytes, 30, static_cast<std::uint32_t>(compression));
    Put32(bytes, 46, static_cast<std::uint32_t>(colours));
    return bytes + pixels;
}

class BmpCheck : public ::testing::Test
{
protected:
    void SetUp() override { Start_Headless_Allegro(); }

    std::string Write(const std::string& bytes)
    {
        // Every case writes to the same "picture.bmp", so each case replaces the one before it.
        return dir.Write_Text("picture.bmp", bytes);
    }

    FixtureDir dir{"bmp_check"};
};

TEST_F(BmpCheck, PicturesTheLoaderReadsPass)
{
    struct Case
    {
        const char* what;
        std::string bytes;
    };
    dir.Write_Bmp("saved.bmp", {16, 8, 5});
    // Pixel sizes follow BMP rows padded to 4 bytes. At 24 bits, 2 pixels make 6 bytes, padded to
    // 8, times 2 rows is 16. A 1-bit row of 8 pixels is 1 byte, padded to 4, so 8 in all. At 4096
    // wide and 8 bits, one row is exactly 4096.
    const std::vector<Case> cases = {
        {"24 bits", Bmp(2, 2, 24, 0, std::string(16, '\0'))},
        {"32 bits", Bmp(2, 2, 32, 0, std::string(16, '\0'))},
        {"16 bits", Bmp(2, 2, 16, 0, std::string(8, '\0'))},
        {"8 bits, 2 colours", Bmp(4, 2, 8, 0, std::string(8, '\0'), 2)},
        {"4 bits", Bmp(4, 2, 4, 0, std::string(8, '\0'), 16)},
        {"1 bit", Bmp(8, 2, 1, 0, std::string(8, '\0'), 2)},
        {"4096 wide", Bmp(4096, 1, 8, 0, std::string(4096, '\0'), 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = Write(c.bytes);
        // The streamed text is evaluated only when the check fails, so it prints the problem that
        // was not expected.
        EXPECT_EQ(Bmp_Problem(path.c_str()), nullptr) << Bmp_Problem(path.c_str());
        RGB pal[PAL_SIZE];
        // Passing the check is not enough: each header that passes must also give a bitmap.
        BITMAP* image = Load_Checked_Bmp(path.c_str(), pal);
        ASSERT_NE(image, nullptr);
        destroy_bitmap(image);
    }
    const std::string saved_path = dir.Path("saved.bmp");
    EXPECT_EQ(Bmp_Problem(saved_path.c_str()), nullptr);  // what Allegro itself writes
}

TEST_F(BmpCheck, HeadersTheLoaderCannotTakeAreStopped)
{
    // 16 by 8 at 8 bits is 128 pixel bytes with no padding, after 1078 bytes of headers and
    // palette: 1206 bytes in all.
    std::string good = Bmp(16, 8, 8, 0, std::string(128, '\x05'), 256);
    // Each copy of `good` differs in one field, so a case fails for that field alone.
    auto with32 = [&good](size_t at, std::uint32_t value) {
        std::string bytes = good;
        Put32(bytes, at, value);
        return bytes;
    };
    auto with16 = [&good](size_t at, std::uint32_t value) {
        std::string bytes = good;
        Put16(bytes, at, value);
        return bytes;
    };
    struct Case
    {
        const char* what;
        std::string bytes;
        const char* problem;
    };
    // Offsets used below: 10 is the pixel offset, 14 the header size, 18 the width, 22 the height,
    // 28 the bits and 30 the compression. A 600-byte cut ends inside the palette, which runs to
    // 1078; dropping the last byte leaves 1205 of 1206.
    const std::vector<Case> cases = {
        {"empty", "", "is not a BMP file"},
        {"text", "not a picture at all, but long enough to hold a header of one ......", "is not a BMP file"},
        {"cut in the header", good.substr(0, 30), "is not a BMP file the loader reads"},
        {"unknown header size", with32(14, 108), "is not a BMP file the loader reads"},
        // These crashed Allegro's loader: it allocates from the header's size and writes on.
        {"lowest height", with32(22, 0x80000000u), "has a width or height outside 1 to 4096 pixels"},
        {"huge width", with32(18, 654311440u), "has a width or height outside 1 to 4096 pixels"},
        {"huge both", Bmp(40000, 40000, 8, 0, ""), "has a width or height outside 1 to 4096 pixels"},
        {"4097 wide", with32(18, 4097), "has a width or height outside 1 to 4096 pixels"},
        {"no pixels", with32(18, 0), "has a width or height outside 1 to 4096 pixels"},
        {"top-down", with32(22, static_cast<std::uint32_t>(-8)), "has a width or height outside 1 to 4096 pixels"},
        {"99 bits", with16(28, 99), "has a colour depth or compression the loader does not read"},
        // Allegro's run-length decoder wrote past the bitmap on runs longer than a line.
        {"RLE8", Bmp(4, 2, 8, 1, std::string("\xff\x05\x00\x00\xff\x05\x00\x01", 8), 256),
         "has a colour depth or compression the loader does not read"},
        {"RLE4", with32(30, 2), "has a colour depth or compression the loader does not read"},
        {"colour masks", Bmp(3, 3, 16, 3, std::string(36, '\0')), "has a colour depth or compression the loader does not read"},
        {"compression 9", with32(30, 9), "has a colour depth or compression the loader does not read"},
        {"cut in the palette", good.substr(0, 600), "is cut short"},
        {"pixels far past the end", with32(10, 0x7f000036u), "is cut short"},  // stalled the loader for seconds
        {"cut in the pixels", good.substr(0, good.size() - 1), "is cut short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = Write(c.bytes);
        const char* problem = Bmp_Problem(path.c_str());
        // ASSERT stops this case before EXPECT_STREQ can read a null problem.
        ASSERT_NE(problem, nullptr);
        EXPECT_STREQ(problem, c.problem);
        RGB pal[PAL_SIZE];
        // Every stopped header also gives no bitmap from the checked loader.
        EXPECT_EQ(Load_Checked_Bmp(path.c_str(), pal), nullptr);
    }
    // A path with no file gives a message of its own, apart from the format messages.
    EXPECT_STREQ(Bmp_Problem(dir.Path("missing.bmp").c_str()), "cannot be opened");
}

} // namespace
