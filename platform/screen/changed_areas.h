#ifndef STRATOFIRE_PLATFORM_SCREEN_CHANGED_AREAS_H
#define STRATOFIRE_PLATFORM_SCREEN_CHANGED_AREAS_H

// What changed between two frames of the picture, in rectangles that cover every differing
// pixel. Stars are single pixels all over the picture, so the rectangles are kept tight:
// each row is cut into tiles TILE_WIDTH pixels wide (an equal row is passed over with one
// memcmp), tiles next to each other that differ become one run, and a run with the same
// columns as one in the row above extends that rectangle down. Copying fewer pixels wins
// over copying fewer rectangles here: the scaled copy costs by the pixel.

#include <allegro.h>
#include <vector>

struct PictureAreaTYPE
{
    int x, y, w, h;
};

constexpr int TILE_WIDTH = 8;

// `now` and `before`: 8-bit memory bitmaps of the same size.
std::vector<PictureAreaTYPE> Changed_Areas(BITMAP* now, BITMAP* before);

// The one rectangle round every differing pixel, empty (w 0) when none differs: where a
// copy costs more by its rectangles than by its pixels.
PictureAreaTYPE Changed_Bounds(BITMAP* now, BITMAP* before);

#endif
