#ifndef STRATOFIRE_PLATFORM_SCREEN_PICTURE_OUTPUT_H
#define STRATOFIRE_PLATFORM_SCREEN_PICTURE_OUTPUT_H

// Where the display's picture goes: one of the ways a picture reaches a screen, each
// taking the 8-bit picture through the palette and scaling it on the way. The display
// (display.h) decides what changed; an output only carries it.

#include <allegro.h>

#include "platform/screen/changed_areas.h"

// The picture of picture_width x picture_height pixels shown width x height from (left,
// top) of what the output fills: N x N blocks at a whole scale N, as even as can be else.
struct PicturePlaceTYPE
{
    int picture_width = 0, picture_height = 0;
    int left = 0, top = 0, width = 0, height = 0;
};

// Where pixel `at` of a line `size` pixels long starts once the line is stretched to
// `scaled_size`: pixel x covers [Scaled_Start(x), Scaled_Start(x + 1)), exactly x * n at a
// whole scale n.
inline int Scaled_Start(int at, int size, int scaled_size)
{
    return static_cast<int>(static_cast<long>(at) * scaled_size / size);
}

// Its inverse: the pixel whose block holds the screen pixel `screen_at` when the line's
// `size` pixels take `scaled_size` screen pixels from `start`; the nearest end outside it.
inline int Picture_Coordinate(int screen_at, int start, int scaled_size, int size)
{
    const long offset = screen_at - start;
    if (offset < 0) return 0;
    const long at = ((offset + 1) * size - 1) / scaled_size;
    return at < size ? static_cast<int>(at) : size - 1;
}

class PictureOutputTYPE
{
public:
    virtual ~PictureOutputTYPE() = default;
    // Whether a frame's changes are best sent tile by tile, or as one rectangle round them.
    virtual bool Takes_Tiles() const = 0;
    // The colours from now on; the display sends the whole picture after a change.
    virtual void Set_Palette(const RGB* palette) = 0;
    // `area` of `shown` (8-bit, of the picture's size), as it is now.
    virtual void Send(BITMAP* shown, const PictureAreaTYPE& area) = 0;
    // What was sent since the last call onto the screen; everything around the picture black.
    virtual void Present() = 0;
};

#endif
