// The starfield: placement from rand, falling with wrap-around, one pixel per star.

#include <cstdlib>

#include <gtest/gtest.h>

#include "gameplay/starfield.h"
#include "tests/support/headless_allegro.h"

// Tests the starfield routines on the shared global stars array: placement from three rand draws
// per star, falling by each star's speed with a wrap that keeps the overshoot, and drawing one
// colour-15 pixel per star. Each test sets the stars or reseeds rand itself, because the array
// keeps its values from test to test.
TEST(Starfield, PlacesEachStarFromThreeDrawsInOrderXYSpeed)
{
    std::srand(1);
    Init_Stars();
    // Reseeding with 1 replays the sequence that Init_Stars just used, so the draws below must
    // match it star by star.
    std::srand(1);
    for (int i = 0; i < NUM_STARS; ++i) {
        int x = std::rand() % 640, y = std::rand() % 480, vel = std::rand() % 16 + 1;
        ASSERT_EQ(stars[i].x, x) << i;
        ASSERT_EQ(stars[i].y, y) << i;
        ASSERT_EQ(stars[i].vel, vel) << i;
    }
    // The same unseeded sequence places the same field on every run.
    std::srand(1);
    Init_Stars();
    EXPECT_EQ(stars[0].x, 1804289383 % 640);
}

TEST(Starfield, FallsByItsSpeedAndWrapsKeepingTheOvershoot)
{
    // Worked wraps: 470+16 is 486, which becomes 486-480 = 6; 463+16 is 479, still on screen, so
    // it stays 479.
    struct Case { int y, vel, after; } cases[] = {
        {479, 16, 15}, {470, 16, 6}, {463, 16, 479}, {464, 16, 0}, {0, 1, 1}, {479, 1, 0},
    };
    for (const Case& c : cases) {
        stars[0] = {123, c.y, c.vel};
        Move_Stars();
        EXPECT_EQ(stars[0].y, c.after) << c.y << "+" << c.vel;
        EXPECT_EQ(stars[0].x, 123);
        EXPECT_EQ(stars[0].vel, c.vel);
    }
}

TEST(Starfield, EveryStarStaysOnScreenAndReturnsAfterACrossing)
{
    std::srand(1);
    Init_Stars();
    STAR_TYPE start[NUM_STARS];
    for (int i = 0; i < NUM_STARS; ++i) start[i] = stars[i];
    // 480 frames bring every star back to its row, whatever its speed.
    for (int frame = 0; frame < 480; ++frame) {
        Move_Stars();
        for (const STAR_TYPE& star : stars) {
            ASSERT_GE(star.y, 0);
            ASSERT_LE(star.y, 479);
            ASSERT_GE(star.x, 0);
            ASSERT_LE(star.x, 639);
        }
    }
    for (int i = 0; i < NUM_STARS; ++i) EXPECT_EQ(stars[i].y, start[i].y) << i;

    // A fast star crosses in 30 frames.
    stars[0] = {5, 0, 16};
    // 29 steps of 16 bring y from 0 to 464; the 30th reaches 480, which wraps to 0.
    for (int frame = 0; frame < 29; ++frame) Move_Stars();
    EXPECT_EQ(stars[0].y, 464);
    Move_Stars();
    EXPECT_EQ(stars[0].y, 0);
}

TEST(Starfield, DrawsOnePixelOfColour15PerStarOverWhatIsThere)
{
    Start_Headless_Allegro();
    BITMAP* surface = create_bitmap(640, 480);
    clear_to_color(surface, 3);
    for (int i = 0; i < NUM_STARS; ++i) stars[i] = {i * 2, (i * 7) % 480, 1};
    stars[1] = stars[0];  // two stars may share a pixel
    Draw_Stars(surface);
    int lit = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (getpixel(surface, x, y) == 15) ++lit;
            else ASSERT_EQ(getpixel(surface, x, y), 3);
    // Stars 0 and 1 share a pixel, so one fewer pixel is lit than there are stars.
    EXPECT_EQ(lit, NUM_STARS - 1);
    EXPECT_EQ(getpixel(surface, stars[200].x, stars[200].y), 15);
    destroy_bitmap(surface);
}
