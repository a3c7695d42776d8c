#include "platform/screen/changed_areas.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

static_assert(TILE_WIDTH == sizeof(std::uint64_t), "a whole tile is compared as one word");

// A tile compared as one word rather than by a call of memcmp: play changes a few pixels
// in most rows, so most of a frame's comparison is tiles.
bool Tile_Differs(const unsigned char* now, const unsigned char* before, int span)
{
    if (span != TILE_WIDTH) return std::memcmp(now, before, span) != 0;
    std::uint64_t a, b;
    std::memcpy(&a, now, sizeof a);
    std::memcpy(&b, before, sizeof b);
    return a != b;
}

} // namespace

std::vector<PictureAreaTYPE> Changed_Areas(BITMAP* now, BITMAP* before)
{
    std::vector<PictureAreaTYPE> areas;
    const int width = now->w, height = now->h;
    // Areas that reach down to the row above, by position in `areas`, left to right.
    std::vector<size_t> open, still_open;
    for (int y = 0; y < height; ++y) {
        const unsigned char* row_now = now->line[y];
        const unsigned char* row_before = before->line[y];
        still_open.clear();
        if (std::memcmp(row_now, row_before, width) != 0) {
            size_t above = 0;  // next candidate in `open`
            for (int left = 0; left < width;) {
                int span = std::min(TILE_WIDTH, width - left);
                if (!Tile_Differs(row_now + left, row_before + left, span)) {
                    left += span;
                    continue;
                }
                // A run of differing tiles in this row.
                int right = left + span;
                while (right < width) {
                    span = std::min(TILE_WIDTH, width - right);
                    if (!Tile_Differs(row_now + right, row_before + right, span)) break;
                    right += span;
                }
                // The same columns as an area ending just above: that area grows a row.
                while (above < open.size() && areas[open[above]].x < left) ++above;
                if (above < open.size() && areas[open[above]].x == left && areas[open[above]].w == right - left) {
                    ++areas[open[above]].h;
                    still_open.push_back(open[above]);
                } else {
                    areas.push_back({left, y, right - left, 1});
                    still_open.push_back(areas.size() - 1);
                }
                left = right;
            }
        }
        open.swap(still_open);
    }
    return areas;
}

PictureAreaTYPE Changed_Bounds(BITMAP* now, BITMAP* before)
{
    const int width = now->w, height = now->h;
    int left = width, right = 0, top = -1, bottom = -1;  // right and bottom: past the last
    for (int y = 0; y < height; ++y) {
        const unsigned char* row_now = now->line[y];
        const unsigned char* row_before = before->line[y];
        if (std::memcmp(row_now, row_before, width) == 0) continue;
        if (top < 0) top = y;
        bottom = y + 1;
        // Only the row's ends are looked for, and only where they could widen the rectangle.
        int first = 0;
        while (first < left && first + TILE_WIDTH <= width && !Tile_Differs(row_now + first, row_before + first, TILE_WIDTH))
            first += TILE_WIDTH;
        while (first < left && row_now[first] == row_before[first]) ++first;
        left = std::min(left, first);
        int last = width;
        while (last > right && last - TILE_WIDTH >= 0 &&
               !Tile_Differs(row_now + last - TILE_WIDTH, row_before + last - TILE_WIDTH, TILE_WIDTH))
            last -= TILE_WIDTH;
        while (last > right && row_now[last - 1] == row_before[last - 1]) --last;
        right = std::max(right, last);
    }
    if (top < 0) return {0, 0, 0, 0};
    return {left, top, right - left, bottom - top};
}
