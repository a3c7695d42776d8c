/*
 * Tests the sprite collision masks: mk_spr_mask turns the top-left 128x64 pixels of an 8-bit
 * bitmap into rows of 32-bit words, one bit for each non-zero pixel with the leftmost pixel of a
 * word in its high bit, and records the largest opaque column and row (bb_width, bb_height) and
 * the word of the rightmost opaque column (max_chunk). check_ppcollision takes two masks with
 * their screen positions and returns 1 when an opaque pixel of each falls on the same screen
 * pixel. The fixture creates the bitmaps, builds masks through init_sp_bb then mk_spr_mask, and
 * destroys the bitmaps after each test. The last test compares the masks with a direct pixel
 * comparison on random sprites.
 */
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include <allegro.h>
#include <gtest/gtest.h>

#include "core/collision_mask.h"

namespace {

// Bitmaps made by Blank are recorded and destroyed in TearDown, so a test can make as many as it
// needs.
class CollisionMaskTest : public testing::Test
{
protected:
    // The foundation's tests link the foundation alone, below the game's display: the
    // library is started bare, for its memory bitmaps.
    static void SetUpTestSuite()
    {
        // Allegro is installed only once per process; another suite may already have done it.
        if (!system_driver) {
            ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, std::atexit), 0);
        }
        // All the masks are built from 8-bit bitmaps, where colour index 0 is the transparent one.
        set_color_depth(8);
    }

    void TearDown() override
    {
        for (BITMAP* b : bitmaps) destroy_bitmap(b);
    }

    // A cleared 8-bit bitmap of the given size, released after the test.
    BITMAP* Blank(int w, int h)
    {
        // A new bitmap's contents are not guaranteed, so it is cleared to colour 0, fully
        // transparent.
        BITMAP* b = create_bitmap_ex(8, w, h);
        clear_to_color(b, 0);
        bitmaps.push_back(b);
        return b;
    }

    BITMAP* Filled(int w, int h, int colour = 1)
    {
        BITMAP* b = Blank(w, h);
        clear_to_color(b, colour);
        return b;
    }

    static spr_mask MaskOf(BITMAP* b)
    {
        // init_sp_bb works on a whole list, so a one-element list is reset first and its mask then
        // filled from the bitmap.
        apvector<spr_mask> list(1);
        init_sp_bb(list);
        mk_spr_mask(b, list[0]);
        return list[0];
    }

    std::vector<BITMAP*> bitmaps;
};

int CountBits(const spr_mask& m)
{
    // Counts every set bit of every word, whatever the box fields say.
    int n = 0;
    for (int y = 0; y < NUM_Y; ++y)
        for (int z = 0; z < NUM_CHUNKS; ++z) n += __builtin_popcount(m.sp_mask[y][z]);
    return n;
}

TEST_F(CollisionMaskTest, InitResetsEveryMaskOfTheList)
{
    apvector<spr_mask> list(3);
    for (int i = 0; i < 3; ++i) {
        // Stale box values and all-ones words make the reset visible for each of the three masks.
        list[i].bb_height = list[i].bb_width = list[i].max_chunk = 7;
        for (auto& row : list[i].sp_mask) std::fill(std::begin(row), std::end(row), 0xFFFFFFFFu);
    }
    init_sp_bb(list);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list[i].bb_height, 0);
        EXPECT_EQ(list[i].bb_width, 0);
        EXPECT_EQ(list[i].max_chunk, 0);
        EXPECT_EQ(CountBits(list[i]), 0);
    }
}

TEST_F(CollisionMaskTest, TransparentImageGivesEmptyMaskThatHitsNothing)
{
    spr_mask empty = MaskOf(Blank(40, 30));
    EXPECT_EQ(empty.bb_height, 0);
    EXPECT_EQ(empty.bb_width, 0);
    EXPECT_EQ(empty.max_chunk, 0);
    EXPECT_EQ(CountBits(empty), 0);

    spr_mask solid = MaskOf(Filled(40, 30));
    EXPECT_EQ(check_ppcollision(empty, 5, 5, solid, 5, 5), 0);
    EXPECT_EQ(check_ppcollision(solid, 5, 5, empty, 5, 5), 0);
}

TEST_F(CollisionMaskTest, MissingImageGivesEmptyMask)
{
    spr_mask none = MaskOf(nullptr);
    EXPECT_EQ(CountBits(none), 0);
    EXPECT_EQ(check_ppcollision(none, 0, 0, MaskOf(Filled(16, 16)), 0, 0), 0);
}

TEST_F(CollisionMaskTest, OpaqueSquareFillsTheTopBitsOfWordZero)
{
    spr_mask m = MaskOf(Filled(16, 16));
    // The box fields are the last opaque column and row, not sizes: a 16x16 square gives 15 and
    // 15.
    EXPECT_EQ(m.bb_width, 15);
    EXPECT_EQ(m.bb_height, 15);
    EXPECT_EQ(m.max_chunk, 0);
    for (int y = 0; y < NUM_Y; ++y) {
        // Sixteen opaque pixels from column 0 fill the top 16 bits of word 0, 0xFFFF0000, in each
        // of rows 0 to 15 only.
        EXPECT_EQ(m.sp_mask[y][0], y < 16 ? 0xFFFF0000u : 0u) << "row " << y;
        for (int z = 1; z < NUM_CHUNKS; ++z) EXPECT_EQ(m.sp_mask[y][z], 0u);
    }
}

TEST_F(CollisionMaskTest, SinglePixelSetsOneBitAndTheBox)
{
    BITMAP* b = Blank(128, 64);
    putpixel(b, 40, 3, 9);
    spr_mask m = MaskOf(b);
    EXPECT_EQ(m.bb_width, 40);
    EXPECT_EQ(m.bb_height, 3);
    EXPECT_EQ(m.max_chunk, 1);
    // Column 40 lies in word 40 / 32 = 1 at offset 8 from its left, which is bit 31 - 8 = 23.
    EXPECT_EQ(m.sp_mask[3][1], 1u << 23);
    EXPECT_EQ(CountBits(m), 1);
}

TEST_F(CollisionMaskTest, ColourZeroIsTransparentAndEveryOtherIndexOpaque)
{
    BITMAP* b = Blank(128, 64);
    putpixel(b, 127, 63, 255);
    putpixel(b, 0, 0, 1);
    spr_mask m = MaskOf(b);
    EXPECT_EQ(m.bb_width, 127);
    EXPECT_EQ(m.bb_height, 63);
    // Column 127 is word 3, offset 31, bit 0; column 0 is word 0, bit 31; any index from 1 to 255
    // counts as opaque.
    EXPECT_EQ(m.max_chunk, 3);
    EXPECT_EQ(m.sp_mask[63][3], 1u);
    EXPECT_EQ(m.sp_mask[0][0], 0x80000000u);
    EXPECT_EQ(CountBits(m), 2);
}

TEST_F(CollisionMaskTest, OnlyTheTopLeft128By64PixelsAreMasked)
{
    spr_mask small = MaskOf(Filled(10, 5, 255));
    EXPECT_EQ(small.bb_width, 9);
    EXPECT_EQ(small.bb_height, 4);
    // 10 x 5 = 50 opaque pixels of colour 255.
    EXPECT_EQ(CountBits(small), 50);

    spr_mask big = MaskOf(Filled(200, 100));
    EXPECT_EQ(big.bb_width, 127);
    EXPECT_EQ(big.bb_height, 63);
    EXPECT_EQ(big.max_chunk, 3);
    // A 200x100 bitmap is cut to its top-left 128x64, all of them set.
    EXPECT_EQ(CountBits(big), 128 * 64);
}

// The destroyer is 76 rows high: its rows 64 to 75 never collide.
TEST_F(CollisionMaskTest, RowsBelowTheMaskNeverCollide)
{
    spr_mask destroyer = MaskOf(Filled(58, 76));
    EXPECT_EQ(destroyer.bb_height, 63);
    spr_mask shot = MaskOf(Filled(4, 6));
    // The shot at y -16 starts at the destroyer's row 64, just below its mask, so nothing meets;
    // at -17 its first row falls on row 63 and meets.
    EXPECT_EQ(check_ppcollision(destroyer, 100, -80, shot, 120, -80 + 64), 0);
    EXPECT_EQ(check_ppcollision(shot, 120, -80 + 70, destroyer, 100, -80), 0);
    EXPECT_EQ(check_ppcollision(destroyer, 100, -80, shot, 120, -80 + 63), 1);
    // Six rows from the destroyer's row 59 span rows 59 to 64, and rows 59 to 63 are masked, so
    // this still collides.
    EXPECT_EQ(check_ppcollision(destroyer, 100, -80, shot, 120, -80 + 59), 1);
}

TEST_F(CollisionMaskTest, EdgeContactCollidesAndOnePixelFurtherDoesNot)
{
    BITMAP* right = Blank(32, 32);   // opaque at its column 10, row 0
    putpixel(right, 10, 0, 4);
    BITMAP* left = Blank(32, 32);    // opaque at its column 0, row 0
    putpixel(left, 0, 0, 4);
    spr_mask m1 = MaskOf(right), m2 = MaskOf(left);
    ASSERT_EQ(m1.bb_width, 10);
    // m1's pixel is at screen column 0 + 10 and m2's at 10 + 0, the same pixel, so they meet in
    // either order; with m2 at 11 they miss by one.
    EXPECT_EQ(check_ppcollision(m1, 0, 0, m2, 10, 0), 1);
    EXPECT_EQ(check_ppcollision(m2, 10, 0, m1, 0, 0), 1);
    EXPECT_EQ(check_ppcollision(m1, 0, 0, m2, 11, 0), 0);
    EXPECT_EQ(check_ppcollision(m2, 11, 0, m1, 0, 0), 0);

    BITMAP* low = Blank(32, 32);     // opaque at its row 10, column 0
    putpixel(low, 0, 10, 4);
    spr_mask m3 = MaskOf(low);
    ASSERT_EQ(m3.bb_height, 10);
    // The same for rows: m3's pixel at row 10 meets m2 placed at y 10 and misses it at y 11.
    EXPECT_EQ(check_ppcollision(m3, 0, 0, m2, 0, 10), 1);
    EXPECT_EQ(check_ppcollision(m2, 0, 10, m3, 0, 0), 1);
    EXPECT_EQ(check_ppcollision(m3, 0, 0, m2, 0, 11), 0);
    EXPECT_EQ(check_ppcollision(m2, 0, 11, m3, 0, 0), 0);
}

// Two interleaved checkerboards fill their whole boxes and share a pixel exactly when
// their offsets differ by an odd sum; two copies of one board, exactly when it is even.
// A word walk that skips a column or misaligns a shift gets this wrong.
TEST_F(CollisionMaskTest, InterleavedCheckerboardsMeetByOffsetParity)
{
    BITMAP* even = Blank(128, 64);
    BITMAP* odd = Blank(128, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x) putpixel((x + y) % 2 ? odd : even, x, y, 1);
    spr_mask a = MaskOf(even), b = MaskOf(odd);
    for (int dx : {0, 1, 2, 31, 32, 33, 40, 64, 95, 96, 126, 127}) {
        for (int dy : {0, 1, 10, 63}) {
            // Screen pixel (100 + x, 50 + y) is opaque on a when x + y is even and on b, moved by
            // (dx, dy), when x + y - dx - dy is odd: both hold exactly when dx + dy is odd. Every
            // offset tried keeps the boxes overlapping.
            int oddSum = (dx + dy) % 2;
            EXPECT_EQ(check_ppcollision(a, 100, 50, b, 100 + dx, 50 + dy), oddSum) << dx << "," << dy;
            EXPECT_EQ(check_ppcollision(b, 100 + dx, 50 + dy, a, 100, 50), oddSum) << dx << "," << dy;
            EXPECT_EQ(check_ppcollision(a, 100, 50, a, 100 + dx, 50 + dy), 1 - oddSum) << dx << "," << dy;
        }
    }
}

// Reference: the two sprites' top-left 128x64 areas compared pixel by pixel.
struct Sprite
{
    // One byte for each pixel of the masked area, 1 where the bitmap is opaque.
    std::vector<std::uint8_t> opaque; // 128 * 64, row-major
    spr_mask mask;
};

int Direct_Overlap(const Sprite& s1, int x1, int y1, const Sprite& s2, int x2, int y2)
{
    // The two 128x64 areas are intersected and scanned, pixel by pixel, for a place where both are
    // opaque.
    int left = std::max(x1, x2), right = std::min(x1 + 128, x2 + 128);
    int top = std::max(y1, y2), bottom = std::min(y1 + 64, y2 + 64);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (s1.opaque[(y - y1) * 128 + (x - x1)] && s2.opaque[(y - y2) * 128 + (x - x2)]) return 1;
    return 0;
}

TEST_F(CollisionMaskTest, AgreesWithDirectPixelComparisonOnRandomSprites)
{
    // A fixed seed makes every run try the same sprites and positions, so a failure can be
    // repeated.
    std::mt19937 rng(20240611);
    auto uniform = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    // Sprites of many sizes (some beyond the mask) and densities, from one pixel to solid.
    const int numSprites = 60;
    std::vector<Sprite> sprites(numSprites);
    for (Sprite& s : sprites) {
        int w = uniform(1, 140), h = uniform(1, 80);
        BITMAP* b = Blank(w, h);
        int mode = uniform(0, 3);
        // Mode 0 sets 1 to 3 pixels, mode 1 up to 60, modes 2 and 3 up to a quarter of the area (w
        // * h * 100 / 400); mode 3 also fills a random rectangle first.
        int pixels = mode == 0 ? uniform(1, 3) : mode == 1 ? uniform(4, 60) : w * h * uniform(1, 100) / 400;
        if (mode == 3) {
            int bx = uniform(0, w - 1), by = uniform(0, h - 1);
            rectfill(b, bx, by, uniform(bx, w - 1), uniform(by, h - 1), uniform(1, 255));
        }
        for (int i = 0; i < pixels; ++i) putpixel(b, uniform(0, w - 1), uniform(0, h - 1), uniform(1, 255));
        s.opaque.assign(128 * 64, 0);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 128; ++x) s.opaque[y * 128 + x] = getpixel(b, x, y) > 0;
        s.mask = MaskOf(b);
    }

    // Offsets around the word boundaries (31, 32, 33, 63 to 65, 96) and at the edges of the area,
    // where 128 or -128 cannot overlap at all.
    const int fixedDx[] = {0, 31, 32, 33, 127, -31, -32, -33, -127, 1, 63, 64, 65, 96, 128, -128};
    int cases = 0, hits = 0;
    for (int i = 0; i < numSprites; ++i) {
        // j advances by a random step of 1 to 4, so each sprite meets a sample of the others
        // rather than all of them.
        for (int j = 0; j < numSprites; j += uniform(1, 4)) {
            const Sprite& a = sprites[i];
            const Sprite& b = sprites[j];
            for (int t = 0; t < 24; ++t) {
                int ax = uniform(-200, 700), ay = uniform(-150, 500);
                int dx = t < 16 ? fixedDx[t] : uniform(-140, 140);
                int dy = uniform(-50, 50);
                // Every fourth case puts both sprites on the same rows, so only the shift between
                // words is tried.
                if (t % 4 == 0) dy = 0;
                int bx = ax + dx, by = ay + dy;
                int expected = Direct_Overlap(a, ax, ay, b, bx, by);
                ASSERT_EQ(check_ppcollision(a.mask, ax, ay, b.mask, bx, by), expected)
                    << "sprites " << i << " at (" << ax << "," << ay << ") and " << j << " at (" << bx << ","
                    << by << ")";
                // The same pair with the arguments swapped must give the same answer.
                ASSERT_EQ(check_ppcollision(b.mask, bx, by, a.mask, ax, ay), expected)
                    << "sprites " << j << " at (" << bx << "," << by << ") and " << i << " at (" << ax << ","
                    << ay << ")";
                ++cases;
                hits += expected;
            }
        }
    }
    // Both outcomes must be well represented for the comparison to mean anything.
    EXPECT_GT(hits, cases / 20);
    // Hits must be more than 1 in 20 cases and fewer than 9 in 10.
    EXPECT_LT(hits, cases * 9 / 10);
    // The case and hit counts are stored in the test report.
    RecordProperty("cases", cases);
    RecordProperty("hits", hits);
}

} // namespace
