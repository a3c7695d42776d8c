#ifndef STRATOFIRE_PLATFORM_CHANGED_AREAS_H
#define STRATOFIRE_PLATFORM_CHANGED_AREAS_H

// What changed between two frames of the picture, in rectangles that cover every differing
// pixel. The picture is cut into tiles (TILE_WIDTH x TILE_HEIGHT); rows that are equal are
// passed over with one memcmp, and dirty tiles next to each other in a tile row become one
// rectangle, so a frame of moving stars and small ships gives a few dozen rectangles.

#include <allegro.h>
#include <vector>

struct PictureAreaTYPE
{
    int x, y, w, h;
};

constexpr int TILE_WIDTH = 32;
constexpr int TILE_HEIGHT = 8;

// `now` and `before`: 8-bit memory bitmaps of the same size.
std::vector<PictureAreaTYPE> Changed_Areas(BITMAP* now, BITMAP* before);

#endif
