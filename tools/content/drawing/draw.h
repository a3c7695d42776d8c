#ifndef STRATOFIRE_TOOLS_CONTENT_DRAWING_DRAW_H
#define STRATOFIRE_TOOLS_CONTENT_DRAWING_DRAW_H

#include <cstdint>
#include <functional>
#include <vector>

#include "tools/content/drawing/canvas.h"
#include "tools/content/drawing/palette.h"

namespace content {

struct Point {
    double x, y;
};

// 4x4 ordered-dither threshold in [0, 1): the checkered blend of retro pixel art.
double Bayer(int x, int y);

// A shade between two ramp entries, dithered by position: value is a fractional shade.
uint8_t Dithered_Shade(Ramp ramp, double value, int x, int y, int lo = 0, int hi = 15);

// Fills the polygon by pixel centres (any simple polygon, either winding).
void Fill_Polygon(Canvas& canvas, const std::vector<Point>& points, uint8_t colour);
void Fill_Ellipse(Canvas& canvas, double cx, double cy, double rx, double ry, uint8_t colour);
void Draw_Line(Canvas& canvas, int x0, int y0, int x1, int y1, uint8_t colour);

// Vertical dithered gradient over a rectangle, shades top to bottom along one ramp.
void Gradient_Rect(Canvas& canvas, int x, int y, int w, int h, Ramp ramp, double top, double bottom);

// Puts a one-pixel rim around every opaque pixel: colour_of(neighbour colour) picks the rim.
// diagonal adds the rim on the corners too.
void Add_Outline(Canvas& canvas, const std::function<uint8_t(uint8_t)>& colour_of, bool diagonal);

// The darkest-but-one shade of the ramp a colour belongs to (fixed colours go to navy).
uint8_t Rim_Of(uint8_t colour);

}

#endif
