// The icon the game's windows carry, read from the file the generator writes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen/window_icon.h"
#include "tests/support/scratch_dir.h"

namespace {

using Values = std::vector<unsigned long>;

// Lays each value out as four bytes, lowest byte first, the form the icon file is read in; e.g. 2
// gives the bytes 2, 0, 0, 0.
std::string Bytes_Of(const std::vector<std::uint32_t>& values)
{
    std::string bytes;
    for (std::uint32_t value : values)
        for (int k = 0; k < 4; ++k) bytes += static_cast<char>(value >> (8 * k) & 0xFF);
    return bytes;
}

struct IconCase
{
    const char* what;
    std::string bytes;
    Values expected;
};

// Expected values follow the window property: width, height, then width times height pixels,
// repeated for each size. Every faulty row expects an empty result, even the one whose first icon
// is whole, so one bad icon drops the whole set.
TEST(WindowIcon, TakesOnlyWholeIconsOfSensibleSizes)
{
    const std::uint32_t RED = 0xFFFF0000u, CLEAR = 0;
    const IconCase cases[] = {
        {"two sizes, as the property holds them", Bytes_Of({1, 1, RED, 2, 1, CLEAR, RED}),
         {1, 1, RED, 2, 1, CLEAR, RED}},
        {"256 wide is the largest taken", Bytes_Of({256, 1}) + std::string(256 * 4, '\0'),
         [] {
             // 258 values: the two sizes and then 256 pixels of zero, matching the 1024 zero bytes
             // written.
             Values values = {256, 1};
             values.resize(258, 0);
             return values;
         }()},
        {"no icon at all", "", {}},
        {"a width of 0", Bytes_Of({0, 1, RED}), {}},
        {"a height of 0", Bytes_Of({1, 0}), {}},
        {"257 wide", Bytes_Of({257, 1}) + std::string(257 * 4, '\0'), {}},
        {"a size whose pixels would need gigabytes", Bytes_Of({0xFFFFFFFFu, 0xFFFFFFFFu, RED}), {}},
        {"the last icon short of pixels", Bytes_Of({1, 1, RED, 2, 2, RED, RED, RED}), {}},
        {"a size with no height after the last icon", Bytes_Of({1, 1, RED, 1}), {}},
        {"bytes that are not whole values", Bytes_Of({1, 1, RED}) + "x", {}},
    };
    for (const IconCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Window_Icon_Values(c.bytes), c.expected);
    }
}

TEST(WindowIcon, AMissingFileOrAFolderInItsPlaceGivesNoIcon)
{
    // A path that does not exist and a folder passed as the file both yield no values rather than
    // a failure.
    EXPECT_TRUE(Read_Window_Icon(Scratch_Path("no-such-icon").c_str()).empty());
    EXPECT_TRUE(Read_Window_Icon(::testing::TempDir().c_str()).empty());
}

// The tests run in the generated game folder: the generator's file, as the game reads it.
TEST(WindowIcon, TheGeneratedIconHoldsTheJetAtFiveSizes)
{
    const Values values = Read_Window_Icon();
    std::vector<unsigned long> sizes;
    // Each step skips the two size values plus width times height pixels; the loop stops once
    // fewer than two values remain.
    for (std::size_t at = 0; at + 1 < values.size(); at += 2 + values[at] * values[at + 1]) {
        const unsigned long side = values[at];
        // Every generated size is square, so one side is enough to index pixels and to list the
        // sizes.
        ASSERT_EQ(values[at + 1], side);
        sizes.push_back(side);
        const auto pixel = [&](unsigned long x, unsigned long y) { return values[at + 2 + y * side + x]; };
        // Clear corners (the disc, or the jet alone at 16), something opaque in the middle.
        EXPECT_EQ(pixel(0, 0) >> 24, 0u) << side;
        EXPECT_EQ(pixel(side - 1, side - 1) >> 24, 0u) << side;
        bool opaque = false;
        for (unsigned long y = side / 4; y < side * 3 / 4; ++y)
            for (unsigned long x = side / 4; x < side * 3 / 4; ++x) opaque = opaque || pixel(x, y) >> 24 == 0xFF;
        EXPECT_TRUE(opaque) << side;
        // Every pixel must be fully clear or fully opaque, with no partial alpha at any size.
        for (unsigned long y = 0; y < side; ++y)
            for (unsigned long x = 0; x < side; ++x)
                ASSERT_TRUE(pixel(x, y) >> 24 == 0 || pixel(x, y) >> 24 == 0xFF) << side << " at " << x << "," << y;
    }
    // The sizes are also expected in this order, smallest first.
    EXPECT_EQ(sizes, (std::vector<unsigned long>{16, 32, 48, 64, 128}));
}

} // namespace
