/*
 * Rectangle fills, one-pixel outlines and transparent copies onto a Canvas, all done through Set,
 * so any part outside the canvas is simply dropped pixel by pixel.
 */
#include "tools/content/drawing/canvas.h"

namespace content {

void Canvas::Fill_Rect(int x, int y, int w, int h, uint8_t c)
{
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) Set(i, j, c);
}

void Canvas::Frame(int x, int y, int w, int h, uint8_t c)
{
    for (int i = x; i < x + w; ++i) {
        Set(i, y, c);
        // With h equal to 1, the top and bottom rows are the same row, drawn twice.
        Set(i, y + h - 1, c);
    }
    for (int j = y; j < y + h; ++j) {
        Set(x, j, c);
        Set(x + w - 1, j, c);
    }
}

void Canvas::Draw_Over(const Canvas& src, int x, int y)
{
    for (int j = 0; j < src.Height(); ++j)
        for (int i = 0; i < src.Width(); ++i) {
            uint8_t c = src.At(i, j);
            // Colour 0 counts as transparent and leaves the destination pixel unchanged.
            if (c != 0) Set(x + i, y + j, c);
        }
}

}
