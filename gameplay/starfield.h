#ifndef STRATOFIRE_GAMEPLAY_STARFIELD_H
#define STRATOFIRE_GAMEPLAY_STARFIELD_H

#include <allegro.h>

#include "core/constants.h"

// One falling star: a fixed column, a row that grows, a speed of 1 to 16 pixels a frame.
struct STAR_TYPE
{
    int x;
    int y;
    int vel;
};
typedef STAR_TYPE STAR;
typedef STAR_TYPE* STAR_PTR;

extern STAR_TYPE stars[NUM_STARS];

// Places every star anew; draws three numbers from rand per star (x, y, speed).
void Init_Stars();
// One frame of falling; a star that passes the bottom comes back at the top with its overshoot.
void Move_Stars();
// One pixel of colour 15 per star.
void Draw_Stars(BITMAP* buffer);

#endif
