#include "platform/screen/scaled_copy.h"

#include <cstring>
#include <vector>

namespace {

// A whole scale: every block is scale x scale.
void Scale_Whole(BITMAP* from, BITMAP* to, int scale, const PictureAreaTYPE& area)
{
    const int scaled_left = area.x * scale, scaled_width = area.w * scale;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const unsigned char* source = from->line[y] + area.x;
        unsigned char* first = to->line[y * scale] + scaled_left;
        unsigned char* out = first;
        for (int x = 0; x < area.w; ++x) {
            std::memset(out, source[x], scale);
            out += scale;
        }
        // The other rows of the block are the same bytes.
        for (int copy = 1; copy < scale; ++copy)
            std::memcpy(to->line[y * scale + copy] + scaled_left, first, scaled_width);
    }
}

// Any other scale: the area's column blocks are worked out once, then each row is built
// once and repeated down its block.
void Scale_Fraction(BITMAP* from, BITMAP* to, const PictureAreaTYPE& area)
{
    thread_local std::vector<int> columns;  // kept: a frame brings many areas
    columns.resize(static_cast<size_t>(area.w) + 1);
    for (int x = 0; x <= area.w; ++x) columns[x] = Scaled_Start(area.x + x, from->w, to->w);
    const int scaled_left = columns[0], scaled_width = columns[area.w] - scaled_left;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const unsigned char* source = from->line[y] + area.x;
        const int top = Scaled_Start(y, from->h, to->h), bottom = Scaled_Start(y + 1, from->h, to->h);
        unsigned char* first = to->line[top];
        for (int x = 0; x < area.w; ++x)
            for (int column = columns[x]; column < columns[x + 1]; ++column) first[column] = source[x];
        for (int row = top + 1; row < bottom; ++row)
            std::memcpy(to->line[row] + scaled_left, first + scaled_left, scaled_width);
    }
}

} // namespace

void Scale_Area(BITMAP* from, BITMAP* to, const PictureAreaTYPE& area)
{
    const int scale = to->w / from->w;
    if (to->w == from->w * scale && to->h == from->h * scale) Scale_Whole(from, to, scale, area);
    else Scale_Fraction(from, to, area);
}
