/*
 * Rasterising helpers for the content pictures: ordered dithering between the shades of a ramp,
 * scanline polygon fill, ellipse fill, lines, dithered vertical gradients and one-pixel outlines.
 * Every pixel goes through Canvas::Set, so shapes may run past the canvas edge without harm.
 */
#include "tools/content/drawing/draw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace content {

double Bayer(int x, int y)
{
    static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The +0.5 keeps every threshold strictly between 0 and 1, from 1/32 up to 31/32. For example,
    // (0,0) gives 0.03125 and (1,0) gives 0.53125.
    return (m[y & 3][x & 3] + 0.5) / 16.0;
}

uint8_t Dithered_Shade(Ramp ramp, double value, int x, int y, int lo, int hi)
{
    double base = std::floor(value);
    // For value 5.5, pixel (0,0) rounds up to shade 6 because 0.5 > 0.03125, while (1,0) stays at
    // 5 because 0.5 < 0.53125. About half of each 4x4 tile gets each shade, and the result is
    // clamped to lo..hi.
    int s = static_cast<int>(base) + ((value - base) > Bayer(x, y) ? 1 : 0);
    return Shade(ramp, std::clamp(s, lo, hi));
}

void Fill_Polygon(Canvas& canvas, const std::vector<Point>& points, uint8_t colour)
{
    if (points.size() < 3) return;
    double min_y = points[0].y, max_y = points[0].y;
    for (const Point& p : points) {
        min_y = std::min(min_y, p.y);
        max_y = std::max(max_y, p.y);
    }
    int y0 = std::max(0, static_cast<int>(std::floor(min_y)));
    // Rows are limited to the canvas, so an off-screen polygon costs no scanlines.
    int y1 = std::min(canvas.Height() - 1, static_cast<int>(std::ceil(max_y)));
    std::vector<double> xs;
    for (int y = y0; y <= y1; ++y) {
        double cy = y + 0.5;
        xs.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % points.size()];
            // Each row is sampled at its pixel centre. Edges are half-open in y, so a vertex lying
            // on the scanline is counted once, and a horizontal edge is never counted, which also
            // keeps b.y - a.y nonzero.
            if ((a.y <= cy && b.y > cy) || (b.y <= cy && a.y > cy))
                xs.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        // Sorted crossings pair up into inside spans (even-odd rule). A pixel is filled when its
        // centre x+0.5 lies in the span: crossings 2.3 and 5.8 give xa = ceil(1.8) = 2 and xb =
        // floor(5.3) = 5, so pixels 2 to 5 are filled.
        for (size_t k = 0; k + 1 < xs.size(); k += 2) {
            int xa = static_cast<int>(std::ceil(xs[k] - 0.5));
            int xb = static_cast<int>(std::floor(xs[k + 1] - 0.5));
            for (int x = xa; x <= xb; ++x) canvas.Set(x, y, colour);
        }
    }
}

void Fill_Ellipse(Canvas& canvas, double cx, double cy, double rx, double ry, uint8_t colour)
{
    int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
    int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // A pixel is filled when its centre lies within the ellipse, measured in units of the
            // radii.
            double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) canvas.Set(x, y, colour);
        }
}

void Draw_Line(Canvas& canvas, int x0, int y0, int x1, int y1, uint8_t colour)
{
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    // This is an integer error-term line walk. Both endpoints are drawn, and each step moves in x,
    // in y, or in both.
    int err = dx + dy;
    for (;;) {
        canvas.Set(x0, y0, colour);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Gradient_Rect(Canvas& canvas, int x, int y, int w, int h, Ramp ramp, double top, double bottom)
{
    for (int j = 0; j < h; ++j) {
        // t runs from 0 on the top row to 1 on the bottom row. A single row gets the top value
        // only.
        double t = h > 1 ? static_cast<double>(j) / (h - 1) : 0.0;
        double v = top + (bottom - top) * t;
        for (int i = 0; i < w; ++i) canvas.Set(x + i, y + j, Dithered_Shade(ramp, v, x + i, y + j));
    }
}

void Add_Outline(Canvas& canvas, const std::function<uint8_t(uint8_t)>& colour_of, bool diagonal)
{
    // Reading from a copy stops rim pixels added in this pass from counting as opaque neighbours;
    // otherwise the outline would keep growing across the row.
    Canvas source = canvas;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            if (source.At(x, y) != 0) continue;
            uint8_t found = 0;
            const int near[8][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
            int count = diagonal ? 8 : 4;
            // The first opaque neighbour found decides the rim colour, checked in the order up,
            // left, right, down and then the diagonals.
            for (int k = 0; k < count && !found; ++k) found = source.At(x + near[k][0], y + near[k][1]);
            if (found) canvas.Set(x, y, colour_of(found));
        }
}

uint8_t Rim_Of(uint8_t colour)
{
    if (colour < 16) return Shade(NAVY, 1);
    // A colour's high four bits pick its ramp and its low four bits the shade, so 0x57 becomes
    // 0x51. Indices below 16 are the fixed colours and all map to shade 1 of NAVY.
    return static_cast<uint8_t>((colour & 0xF0) | 1);
}

}
