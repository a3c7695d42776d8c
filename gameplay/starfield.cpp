/*
 * Scatters a fixed array of stars with rand, drops each by its own speed every frame, wrapping
 * bottom to top, and plots each as one pixel.
 */
#include "gameplay/starfield.h"

#include <cstdlib>

STAR_TYPE stars[NUM_STARS] = {};

void Init_Stars()
{
    for (STAR_TYPE& star : stars) {
        star.x = std::rand() % SCREEN_WIDTH;
        star.y = std::rand() % SCREEN_HEIGHT;
        star.vel = std::rand() % 16 + 1;
    }
}

void Move_Stars()
{
    for (STAR_TYPE& star : stars) {
        star.y += star.vel;
        if (star.y > SCREEN_HEIGHT - 1) star.y -= SCREEN_HEIGHT;
    }
}

void Draw_Stars(BITMAP* buffer)
{
    for (const STAR_TYPE& star : stars) putpixel(buffer, star.x, star.y, 15);
}
