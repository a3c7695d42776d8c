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
