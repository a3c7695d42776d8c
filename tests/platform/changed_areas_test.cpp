// Finding what changed between two frames: the tiles round every change, and the one
// rectangle round them all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/screen/changed_areas.h"
#include "tests/support/headless_allegro.h"

namespace {

struct Bitmaps : ::testing::Test
{
    BITMAP* before = nullptr;
    BITMAP* now = nullptr;
    void SetUp() override
    {
        Start_Headless_Allegro();
        before = create_bitmap_ex(8, 640, 480);
        now = create_bitmap_ex(8, 640, 480);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) putpixel(before, x, y, (x * 7 + y * 3) & 0xff);
        blit(before, now, 0, 0, 0, 0, 640, 480);
    }
    void TearDown() override
    {
        destroy_bitmap(before);
        destroy_bitmap(now);
    }
    // Copies the areas from `now` onto `before`: afterwards the two must be equal.
    bool Areas_Carry_Every_Change()
    {
        for (const PictureAreaTYPE& area : Changed_Areas(now, before))
            blit(now, before, area.x, area.y, area.x, area.y, area.w, area.h);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (getpixel(before, x, y) != getpixel(now, x, y)) return false;
        return true;
    }
};

TEST_F(Bitmaps, EqualFramesHaveNoChangedArea)
{
    EXPECT_TRUE(Changed_Areas(now, before).empty());
}

TEST_F(Bitmaps, OnePixelGivesTheOneTileAroundIt)
{
    putpixel(now, 639, 479, 200);  // the last tile: 640 is a whole number of tiles
    auto areas = Changed_Areas(now, before);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].x, 640 - TILE_WIDTH);
    EXPECT_EQ(areas[0].y, 479);
    EXPECT_EQ(areas[0].w, TILE_WIDTH);
    EXPECT_EQ(areas[0].h, 1);
}

TEST_F(Bitmaps, NeighbouringTilesJoinAcrossAndRowsWithTheSameColumnsJoinDown)
{
    rectfill(now, TILE_WIDTH - 1, 3, 3 * TILE_WIDTH, 9, 1);   // tiles 0 to 3 of rows 3 to 9
    putpixel(now, 10 * TILE_WIDTH, 3, 1);                      // tile 10 of row 3 apart
    putpixel(now, 0, 10, 2);                                   // narrower below: an area of its own
    auto areas = Changed_Areas(now, before);
    ASSERT_EQ(areas.size(), 3u);
    EXPECT_EQ(areas[0].x, 0);
    EXPECT_EQ(areas[0].y, 3);
    EXPECT_EQ(areas[0].w, 4 * TILE_WIDTH);
    EXPECT_EQ(areas[0].h, 7);
    EXPECT_EQ(areas[1].x, 10 * TILE_WIDTH);
    EXPECT_EQ(areas[1].h, 1);
    EXPECT_EQ(areas[2].y, 10);
    EXPECT_EQ(areas[2].w, TILE_WIDTH);
}

TEST_F(Bitmaps, ScatteredChangesAreAllCarried)
{
    std::srand(7);
    for (int i = 0; i < 300; ++i) putpixel(now, std::rand() % 640, std::rand() % 480, std::rand() & 0xff);
    rectfill(now, 100, 100, 180, 140, 3);
    EXPECT_TRUE(Areas_Carry_Every_Change());
}

// The one rectangle round every change, exact to the pixel, also on a picture whose width
// is not a whole number of tiles.
TEST(ChangedBounds, HoldEveryDifferingPixelAndNothingBeyond)
{
    Start_Headless_Allegro();
    struct Case {
        int width, height;
        std::vector<std::pair<int, int>> changed;
        PictureAreaTYPE bounds;
    } cases[] = {
        {640, 480, {}, {0, 0, 0, 0}},
        {640, 480, {{0, 0}}, {0, 0, 1, 1}},
        {640, 480, {{639, 479}}, {639, 479, 1, 1}},
        {640, 480, {{639, 0}, {0, 479}}, {0, 0, 640, 480}},
        {640, 480, {{17, 5}, {300, 9}, {20, 200}}, {17, 5, 284, 196}},
        {13, 4, {{12, 1}}, {12, 1, 1, 1}},
        {13, 4, {{9, 0}, {3, 3}}, {3, 0, 7, 4}},
    };
    for (const Case& c : cases) {
        BITMAP* before = create_bitmap_ex(8, c.width, c.height);
        BITMAP* now = create_bitmap_ex(8, c.width, c.height);
        clear_to_color(before, 5);
        clear_to_color(now, 5);
        for (const auto& [x, y] : c.changed) putpixel(now, x, y, 6);
        const PictureAreaTYPE bounds = Changed_Bounds(now, before);
        EXPECT_EQ(std::vector<int>({bounds.x, bounds.y, bounds.w, bounds.h}),
                  std::vector<int>({c.bounds.x, c.bounds.y, c.bounds.w, c.bounds.h}))
            << c.width << "x" << c.height << ", " << c.changed.size() << " changed";
        destroy_bitmap(now);
        destroy_bitmap(before);
    }
}

} // namespace
