#ifndef STRATOFIRE_PLATFORM_SCREEN_SCALED_COPY_H
#define STRATOFIRE_PLATFORM_SCREEN_SCALED_COPY_H

#include <allegro.h>

#include "platform/screen/changed_areas.h"

// Copies `area` of the 8-bit memory bitmap `from` into `to`, which is `scale` times its
// size, every pixel becoming an exact scale x scale block at (x * scale, y * scale):
// nearest neighbour, nothing blended.
void Scale_Area(BITMAP* from, BITMAP* to, int scale, const PictureAreaTYPE& area);

#endif
