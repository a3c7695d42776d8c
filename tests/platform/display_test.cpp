// The copies of the picture to the screen, at scale 1 and scaled, on a memory bitmap
// standing in for the screen.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/screen/display.h"
#include "tests/support/headless_allegro.h"

namespace {

constexpr int LEFT = 60, TOP = 20;  // of a 2x picture on a 1400x1000 screen

class ScaledDisplay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Start_Headless_Allegro();
        plain_screen = screen;
        screen = create_bitmap_ex(8, 1400, 1000);
        clear_to_color(screen, 77);  // whatever the mode left there
        ASSERT_TRUE(Display_Start_On_Screen(2));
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

    // The screen shows `picture` in 2x2 blocks at (LEFT, TOP), black around; else the first fault.
    std::string Screen_Fault()
    {
        for (int y = 0; y < screen->h; ++y)
            for (int x = 0; x < screen->w; ++x) {
                const int px = (x - LEFT) / 2, py = (y - TOP) / 2;
                const bool inside = x >= LEFT && y >= TOP && px < 640 && py < 480;
                const int expected = inside ? getpixel(picture, px, py) : 0;
                if (getpixel(screen, x, y) != expected)
                    return "screen " + std::to_string(x) + "," + std::to_string(y) + " is " +
                           std::to_string(getpixel(screen, x, y)) + ", not " + std::to_string(expected);
            }
        return "";
    }

    BITMAP* plain_screen = nullptr;
    BITMAP* picture = nullptr;
};

TEST_F(ScaledDisplay, ShowsThePictureInExactBlocksCentredOnBlack)
{
    Show_Picture(picture);
    EXPECT_EQ(Screen_Fault(), "");
}

TEST_F(ScaledDisplay, CopiesOnlyWhatChangedSinceTheLastFrame)
{
    Show_Picture(picture);
    // A mark on the screen over a part of the picture that stays: no copy may cover it.
    putpixel(screen, LEFT + 2 * 600, TOP + 2 * 400, 1);
    putpixel(picture, 10, 10, getpixel(picture, 10, 10) ^ 0xff);
    rectfill(picture, 300, 200, 340, 230, 5);
    Show_Picture(picture);
    EXPECT_EQ(getpixel(screen, LEFT + 2 * 600, TOP + 2 * 400), 1);
    putpixel(screen, LEFT + 2 * 600, TOP + 2 * 400, getpixel(picture, 600, 400));
    EXPECT_EQ(Screen_Fault(), "");
}

TEST_F(ScaledDisplay, AreasClearsAndTextGoToTheScaledScreenToo)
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
    ASSERT_TRUE(Display_Start_On_Screen(1));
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
