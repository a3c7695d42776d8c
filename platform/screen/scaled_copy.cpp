#include "platform/screen/scaled_copy.h"

#include <cstring>

void Scale_Area(BITMAP* from, BITMAP* to, int scale, const PictureAreaTYPE& area)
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
