/*
 * Compares two frames of one byte per pixel, band by band, and returns rectangles covering every
 * changed pixel. Within a band of TILE_HEIGHT rows, each differing row marks the tiles whose bytes
 * differ, skipping tiles already marked. Then each run of marked tiles becomes one rectangle as
 * tall as the band: with width 100 there are 4 tiles, and dirty tiles 1 and 2 give x 32, width 64.
 */
#include "platform/changed_areas.h"

#include <algorithm>
#include <cstring>

std::vector<PictureAreaTYPE> Changed_Areas(BITMAP* now, BITMAP* before)
{
    std::vector<PictureAreaTYPE> areas;
    const int width = now->w, height = now->h;
    // Rounded up, so a partial tile at the right edge counts: width 100 gives 4.
    const int tiles_across = (width + TILE_WIDTH - 1) / TILE_WIDTH;
    std::vector<char> dirty(tiles_across);
    for (int band_top = 0; band_top < height; band_top += TILE_HEIGHT) {
        // The last band may be shorter: height 100 leaves rows 96 to 99, height 4.
        const int band_bottom = std::min(height, band_top + TILE_HEIGHT);
        std::fill(dirty.begin(), dirty.end(), 0);
        bool any = false;
        for (int y = band_top; y < band_bottom; ++y) {
            const unsigned char* row_now = now->line[y];
            const unsigned char* row_before = before->line[y];
            if (std::memcmp(row_now, row_before, width) == 0) continue;
            for (int tile = 0; tile < tiles_across; ++tile) {
                if (dirty[tile]) continue;
                const int left = tile * TILE_WIDTH, span = std::min(TILE_WIDTH, width - left);
                if (std::memcmp(row_now + left, row_before + left, span) != 0) dirty[tile] = any = true;
            }
        }
        if (!any) continue;
        for (int tile = 0; tile < tiles_across;) {
            if (!dirty[tile]) {
                ++tile;
                continue;
            }
            int end = tile;
            while (end < tiles_across && dirty[end]) ++end;
            // Clipped at the picture's width, so a run ending on the narrow last tile stays inside
            // it.
            const int left = tile * TILE_WIDTH, right = std::min(width, end * TILE_WIDTH);
            areas.push_back({left, band_top, right - left, band_bottom - band_top});
            tile = end;
        }
    }
    return areas;
}
