// The pictures: what the image banks must hold for the game to draw and test them.
#include <allegro.h>
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "core/screen_layout.h"
#include "tests/content/content_files.h"
#include "tests/support/headless_allegro.h"

using namespace content_test;

namespace {

class ContentImages : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Start_Headless_Allegro(); }
};

using Rect = ButtonAreaTYPE;  // inclusive, screen pixels

bool Same_Pixels(BITMAP* a, BITMAP* b)
{
    if (a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            if (getpixel(a, x, y) != getpixel(b, x, y)) return false;
    return true;
}

// Does any pixel of `lit` differ from `plain` inside the rectangle (screen coordinates),
// both pictures drawn at (ox, oy)?
bool Differs_Inside(BITMAP* plain, BITMAP* lit, int ox, int oy, const Rect& r)
{
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x)
            if (getpixel(plain, x - ox, y - oy) != getpixel(lit, x - ox, y - oy)) return true;
    return false;
}

// Does an opaque pixel of the picture drawn at (ox, oy) fall inside the rectangle?
bool Covers(BITMAP* b, int ox, int oy, const Rect& r)
{
    for (int y = 0; y < b->h; ++y)
        for (int x = 0; x < b->w; ++x) {
            int sx = ox + x, sy = oy + y;
            if (getpixel(b, x, y) != 0 && sx >= r.left && sx <= r.right && sy >= r.top && sy <= r.bottom)
                return true;
        }
    return false;
}

}

TEST_F(ContentImages, EveryImageListLoadsWithTheCountsTheGameIndexes)
{
    const struct {
        const char* list;
        int count;
    } lists[] = {{"images/plane.dat", 5},   {"images/bullets.dat", 4}, {"images/enemy_bullets.dat", 4},
                 {"images/explode.dat", 25}, {"images/enemy.dat", 4},   {"images/menu.dat", 7},
                 {"images/oimages.dat", 6},  {"images/hsimages.dat", 4}};
    for (const auto& l : lists) {
        SCOPED_TRACE(l.list);
        Name_List names = Read_Names(l.list);
        ASSERT_TRUE(names.readable);
        EXPECT_EQ(names.count, l.count);
        ASSERT_EQ(static_cast<int>(names.names.size()), names.count) << "the list names fewer pictures than it counts";
        for (const std::string& name : names.names) {
            EXPECT_EQ(name.find('/'), std::string("images").size()) << name << " is not under images/";
            Picture p = Load_Picture(name);
            ASSERT_NE(p.bitmap, nullptr) << name;
            EXPECT_EQ(bitmap_color_depth(p.bitmap.get()), 8) << name;
        }
    }
}

TEST_F(ContentImages, SpritesHaveTheSizesTheGameAssumes)
{
    std::vector<Picture> planes = Load_Bank("images/plane.dat");
    ASSERT_EQ(planes.size() % 2, 1u) << "banking needs a middle picture for level flight";
    for (const Picture& p : planes) {
        EXPECT_EQ(p.bitmap->w, 64);
        EXPECT_LE(p.bitmap->h, 64);
    }

    std::vector<Picture> enemies = Load_Bank("images/enemy.dat");
    ASSERT_EQ(enemies.size(), static_cast<std::size_t>(NUM_ENEMY_TYPES));
    for (int type = 0; type < NUM_ENEMY_TYPES; ++type) {
        EXPECT_EQ(enemies[type].bitmap->w, EnemyWidths[type]) << "type " << type;
        EXPECT_EQ(enemies[type].bitmap->h, EnemyHeights[type]) << "type " << type;
    }

    // Shots only hit with what lies in the top-left 128x64 of their picture, and each
    // weapon, and each side, must look like itself.
    std::vector<Picture> player = Load_Bank("images/bullets.dat");
    std::vector<Picture> enemy = Load_Bank("images/enemy_bullets.dat");
    ASSERT_EQ(player.size(), 4u);
    ASSERT_EQ(enemy.size(), 4u);
    for (const std::vector<Picture>* bank : {&player, &enemy})
        for (size_t i = 0; i < 4; ++i) {
            BITMAP* b = (*bank)[i].bitmap.get();
            int opaque_inside = 0, opaque_outside = 0;
            for (int y = 0; y < b->h; ++y)
                for (int x = 0; x < b->w; ++x)
                    if (getpixel(b, x, y) != 0) ++(x < 128 && y < 64 ? opaque_inside : opaque_outside);
            EXPECT_GT(opaque_inside, 0) << "weapon " << i;
            EXPECT_EQ(opaque_outside, 0) << "weapon " << i;
            for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Same_Pixels(b, (*bank)[j].bitmap.get())) << i << " vs " << j;
        }
    for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(Same_Pixels(player[i].bitmap.get(), enemy[i].bitmap.get()));
}

TEST_F(ContentImages, EveryPictureCarriesTheSamePaletteWithBlackZeroAndWhiteFifteen)
{
    std::vector<std::string> names = {"images/otitle.bmp", "images/hstitle.bmp"};
    for (const char* list : {"images/plane.dat", "images/bullets.dat", "images/enemy_bullets.dat",
                             "images/explode.dat", "images/enemy.dat", "images/menu.dat", "images/oimages.dat",
                             "images/hsimages.dat"})
        for (const std::string& n : Read_Names(list).names) names.push_back(n);

    Picture first = Load_Picture(names[0]);
    ASSERT_NE(first.bitmap, nullptr);
    EXPECT_EQ(first.palette[0].r + first.palette[0].g + first.palette[0].b, 0);
    EXPECT_EQ(first.palette[15].r, 63);
    EXPECT_EQ(first.palette[15].g, 63);
    EXPECT_EQ(first.palette[15].b, 63);
    for (const std::string& name : names) {
        Picture p = Load_Picture(name);
        ASSERT_NE(p.bitmap, nullptr) << name;
        for (int i = 0; i < 256; ++i) {
            const RGB& a = first.palette[i];
            const RGB& b = p.palette[i];
            ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << name << " differs at colour " << i;
        }
    }
}

// The screens draw a highlight picture over the plain one with colour 0 left out and never
// clear in between, so these pictures must be solid and of one size, and each highlight
// must change its own button and no other.
TEST_F(ContentImages, ButtonPicturesAreSolidAndLightOnlyTheirOwnItem)
{
    // Where the game draws each bank and tests for the pointer.
    const struct {
        const char* list;
        int x, y;
        std::vector<Rect> items;
    } screens[] = {
        {"images/menu.dat", MENU_PICTURE_PLACE.x, MENU_PICTURE_PLACE.y,
         {std::begin(MENU_BUTTON_AREAS), std::end(MENU_BUTTON_AREAS)}},
        {"images/oimages.dat", BUTTON_COLUMN_PLACE.x, BUTTON_COLUMN_PLACE.y,
         {std::begin(OPTIONS_BUTTON_AREAS), std::end(OPTIONS_BUTTON_AREAS)}},
        {"images/hsimages.dat", BUTTON_COLUMN_PLACE.x, BUTTON_COLUMN_PLACE.y,
         {std::begin(HIGH_SCORE_BUTTON_AREAS), std::end(HIGH_SCORE_BUTTON_AREAS)}},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.list);
        std::vector<Picture> bank = Load_Bank(s.list);
        ASSERT_GE(bank.size(), s.items.size() + 1);
        BITMAP* plain = bank[0].bitmap.get();
        for (size_t i = 0; i <= s.items.size(); ++i) {
            BITMAP* b = bank[i].bitmap.get();
            ASSERT_EQ(b->w, plain->w) << "picture " << i;
            ASSERT_EQ(b->h, plain->h) << "picture " << i;
            int transparent = 0;
            for (int y = 0; y < b->h; ++y)
                for (int x = 0; x < b->w; ++x) transparent += getpixel(b, x, y) == 0;
            EXPECT_EQ(transparent, 0) << "picture " << i;
        }
        for (size_t i = 0; i < s.items.size(); ++i) {
            const Rect& r = s.items[i];
            EXPECT_TRUE(r.left >= s.x && r.top >= s.y && r.right < s.x + plain->w && r.bottom < s.y + plain->h)
                << "item " << i + 1 << " lies outside the picture";
            BITMAP* lit = bank[i + 1].bitmap.get();
            for (size_t j = 0; j < s.items.size(); ++j)
                EXPECT_EQ(Differs_Inside(plain, lit, s.x, s.y, s.items[j]), i == j)
                    << "highlight " << i + 1 << ", item " << j + 1;
        }
    }
}

TEST_F(ContentImages, ScreenPicturesLeaveTheGamesTextAreasClear)
{
    // Options: the two volumes at (320, 250) and (320, 280), three digits of the 8x8 font.
    std::vector<Picture> options = Load_Bank("images/oimages.dat");
    ASSERT_EQ(options.size(), 6u);
    const Rect values{320, 250, 320 + 3 * 8 - 1, 280 + 7};
    EXPECT_FALSE(Covers(options[0].bitmap.get(), 36, 230, values));
    EXPECT_FALSE(Covers(options[5].bitmap.get(), 22, 100, values));

    // High scores: ten rows from y 170, from x 300 to the end of a score.
    std::vector<Picture> scores = Load_Bank("images/hsimages.dat");
    ASSERT_EQ(scores.size(), 4u);
    const Rect rows{300, 170, 540, 357};
    EXPECT_FALSE(Covers(scores[0].bitmap.get(), 36, 230, rows));
    EXPECT_FALSE(Covers(scores[3].bitmap.get(), 22, 100, rows));
}

// The picture redrawn at (70, 0), the card and the briefing drawn once around it tile the
// screen: each pixel shows exactly one of them, so the redrawn picture never hides the
// others and no corner of the menu is left empty.
TEST_F(ContentImages, MenuPicturesTileTheScreen)
{
    std::vector<Picture> menu = Load_Bank("images/menu.dat");
    ASSERT_EQ(menu.size(), 7u);
    const struct {
        BITMAP* picture;
        PicturePlaceTYPE place;
    } menu_parts[] = {{menu[0].bitmap.get(), MENU_PICTURE_PLACE},
                      {menu[5].bitmap.get(), CONTROLS_CARD_PLACE},
                      {menu[6].bitmap.get(), BRIEFING_PLACE}};
    std::vector<int> shown(640 * 480, 0);
    int off_screen = 0;
    for (const auto& part : menu_parts)
        for (int y = 0; y < part.picture->h; ++y)
            for (int x = 0; x < part.picture->w; ++x) {
                if (getpixel(part.picture, x, y) == 0) continue;
                int sx = part.place.x + x, sy = part.place.y + y;
                if (sx >= 640 || sy >= 480) ++off_screen;
                else ++shown[sy * 640 + sx];
            }
    EXPECT_EQ(off_screen, 0);
    int empty = 0, doubled = 0;
    for (int n : shown) {
        empty += n == 0;
        doubled += n > 1;
    }
    EXPECT_EQ(empty, 0) << "screen pixels no menu picture shows";
    EXPECT_EQ(doubled, 0) << "screen pixels two menu pictures show";
}
