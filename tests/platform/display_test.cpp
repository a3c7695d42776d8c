// The copies of the picture to the screen, at scale 1 and scaled (by a whole number and
// to fit), on a memory bitmap standing in for the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "platform/screen/display.h"
#include "tests/support/headless_allegro.h"

namespace {

// A screen, and the scaled picture centred on it.
struct ScreenCase
{
    int screen_width, screen_height, picture_width, picture_height;
};

void PrintTo(const ScreenCase& c, std::ostream* os)
{
    *os << c.picture_width << "x" << c.picture_height << " on " << c.screen_width << "x" << c.screen_height;
}

class ScaledDisplay : public ::testing::TestWithParam<ScreenCase>
{
protected:
    void SetUp() override
    {
        Start_Headless_Allegro();
        const ScreenCase& c = GetParam();
        plain_screen = screen;
        screen = create_bitmap_ex(8, c.screen_width, c.screen_height);
        clear_to_color(screen, 77);  // whatever the mode left there
        ASSERT_TRUE(Display_Start_On_Screen(640, 480, c.picture_width, c.picture_height));
        left = (c.screen_width - c.picture_width) / 2;
        top = (c.screen_height - c.picture_height) / 2;
        picture = create_bitmap_ex(8, 640, 480);
        std::srand(11);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) putpixel(picture, x, y, std::rand() & 0xff);
    }
    void TearDown() override
    {
        Display_Stop();
        destroy_bitmap(screen);
        screen = plain_screen;
        destroy_bitmap(picture);
    }

    // The screen pixel where picture pixel (x, y) starts: [x * W / 640, (x + 1) * W / 640) is its block.
    int Screen_X(int x) const { return left + x * GetParam().picture_width / 640; }
    int Screen_Y(int y) const { return top + y * GetParam().picture_height / 480; }

    // The screen shows `picture` in its blocks at (left, top), black around; else the first fault.
    std::string Screen_Fault()
    {
        std::vector<int> column_of(screen->w, -1), row_of(screen->h, -1);
        for (int x = 0; x < 640; ++x)
            for (int c = Screen_X(x); c < Screen_X(x + 1); ++c) column_of[c] = x;
        for (int y = 0; y < 480; ++y)
            for (int r = Screen_Y(y); r < Screen_Y(y + 1); ++r) row_of[r] = y;
        for (int y = 0; y < screen->h; ++y)
            for (int x = 0; x < screen->w; ++x) {
                const int px = column_of[x], py = row_of[y];
                const int expected = px >= 0 && py >= 0 ? getpixel(picture, px, py) : 0;
                if (getpixel(screen, x, y) != expected)
                    return "screen " + std::to_string(x) + "," + std::to_string(y) + " is " +
                           std::to_string(getpixel(screen, x, y)) + ", not " + std::to_string(expected);
            }
        return "";
    }

    BITMAP* plain_screen = nullptr;
    BITMAP* picture = nullptr;
    int left = 0, top = 0;
};

INSTANTIATE_TEST_SUITE_P(WholeAndFit, ScaledDisplay,
                         ::testing::Values(ScreenCase{1400, 1000, 1280, 960}, ScreenCase{1366, 768, 1024, 768},
                                           ScreenCase{1279, 960, 1279, 959}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             return std::to_string(info.param.picture_width) + "x" +
                                    std::to_string(info.param.picture_height) + "_on_" +
                                    std::to_string(info.param.screen_width) + "x" +
                                    std::to_string(info.param.screen_height);
                         });

TEST_P(ScaledDisplay, ShowsThePictureInExactBlocksCentredOnBlack)
{
    Show_Picture(picture);
    EXPECT_EQ(Screen_Fault(), "");
}

TEST_P(ScaledDisplay, CopiesOnlyWhatChangedSinceTheLastFrame)
{
    Show_Picture(picture);
    // A mark on the screen over a part of the picture that stays: no copy may cover it.
    putpixel(screen, Screen_X(600), Screen_Y(400), 1);
    putpixel(picture, 10, 10, getpixel(picture, 10, 10) ^ 0xff);
    rectfill(picture, 300, 200, 340, 230, 5);
    Show_Picture(picture);
    EXPECT_EQ(getpixel(screen, Screen_X(600), Screen_Y(400)), 1);
    putpixel(screen, Screen_X(600), Screen_Y(400), getpixel(picture, 600, 400));
    EXPECT_EQ(Screen_Fault(), "");
}

TEST_P(ScaledDisplay, AreasClearsAndTextGoToTheScaledScreenToo)
{
    Show_Picture(picture);
    BITMAP* other = create_bitmap_ex(8, 640, 480);
    clear_to_color(other, 9);
    Show_Picture_Area(other, 100, 50, 30, 20);
    blit(other, picture, 100, 50, 100, 50, 30, 20);
    EXPECT_EQ(Screen_Fault(), "");
    destroy_bitmap(other);

    Clear_Picture();
    clear(picture);
    EXPECT_EQ(Screen_Fault(), "");

    Show_Text_Centre("Game Over", 320, 240, 15, 0);
    textout_centre_ex(picture, font, "Game Over", 320, 240, 15, 0);
    EXPECT_EQ(Screen_Fault(), "");
    // What the text was drawn on is what the next frame is compared with.
    rectfill(picture, 0, 0, 10, 10, 3);
    Show_Picture(picture);
    EXPECT_EQ(Screen_Fault(), "");
}

TEST(PlainDisplay, AtScale1EveryCopyIsThePlainOne)
{
    Start_Headless_Allegro();
    ASSERT_TRUE(Display_Start_On_Screen(640, 480, 640, 480));
    BITMAP* picture = create_bitmap_ex(8, 640, 480);
    clear_to_color(picture, 4);
    clear_to_color(screen, 8);
    Show_Picture_Area(picture, 10, 20, 5, 6);
    EXPECT_EQ(getpixel(screen, 10, 20), 4);
    EXPECT_EQ(getpixel(screen, 14, 25), 4);
    EXPECT_EQ(getpixel(screen, 15, 25), 8);
    Show_Picture(picture);
    EXPECT_EQ(getpixel(screen, 639, 479), 4);
    Clear_Picture();
    EXPECT_EQ(getpixel(screen, 639, 479), 0);
    Show_Text_Centre("X", 320, 240, 15, 0);
    EXPECT_EQ(getpixel(screen, 316, 240) | getpixel(screen, 317, 240) | getpixel(screen, 318, 240), 15);
    destroy_bitmap(picture);
    Display_Stop();
}

} // namespace
