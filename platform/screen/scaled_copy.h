#ifndef STRATOFIRE_PLATFORM_SCREEN_SCALED_COPY_H
#define STRATOFIRE_PLATFORM_SCREEN_SCALED_COPY_H

#include <allegro.h>

#include "platform/screen/changed_areas.h"

// Where pixel `at` of a line `size` pixels long starts once the line is stretched to
// `scaled_size` (at least `size`): pixel x covers [Scaled_Start(x), Scaled_Start(x + 1)),
// so the blocks are as even as a fractional scale allows, and exactly x * n at a whole n.
inline int Scaled_Start(int at, int size, int scaled_size)
{
    return static_cast<int>(static_cast<long>(at) * scaled_size / size);
}

// Copies `area` of the 8-bit memory bitmap `from` into `to`, which is as large or larger
// by any factor, every pixel becoming its block (Scaled_Start across and down): nearest
// neighbour, nothing blended.
void Scale_Area(BITMAP* from, BITMAP* to, const PictureAreaTYPE& area);

#endif
