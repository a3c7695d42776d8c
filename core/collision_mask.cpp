#include "core/collision_mask.h"

void init_sp_bb(apvector<spr_mask>& mask_list)
{
    for (int i = 0; i < mask_list.length(); ++i) {
        spr_mask& mask = mask_list[i];
        mask.bb_height = 0;
        mask.bb_width = 0;
        mask.max_chunk = 0;
        for (int y = 0; y < NUM_Y; ++y) {
            for (int z = 0; z < NUM_CHUNKS; ++z) mask.sp_mask[y][z] = 0;
        }
    }
}

void mk_spr_mask(BITMAP* s3, spr_mask& mask)
{
    // An image that failed to load collides with nothing rather than crashing the load.
    if (!s3) return;

    int largestRow = 0;
    int largestColumn = 0;
    for (int y1 = 0; y1 < NUM_Y; ++y1) {
        for (int z = 0; z < NUM_CHUNKS; ++z) {
            for (int x1 = 32 * z; x1 < 32 * z + 32; ++x1) {
                // getpixel gives -1 outside the bitmap: transparent, like colour 0.
                if (getpixel(s3, x1, y1) > 0) {
                    if (z > mask.max_chunk) mask.max_chunk = z;
                    if (y1 > largestRow) largestRow = y1;
                    if (x1 > largestColumn) largestColumn = x1;
                    mask.sp_mask[y1][z] |= std::uint32_t(1) << (31 - (x1 - 32 * z));
                }
            }
        }
    }
    mask.bb_height = largestRow;
    mask.bb_width = largestColumn;
}

int check_ppcollision(const spr_mask& mask1, int spr1x, int spr1y,
                      const spr_mask& mask2, int spr2x, int spr2y)
{
    // Bounding boxes first: most pairs in a frame are far apart.
    if (spr1x > spr2x + mask2.bb_width || spr2x > spr1x + mask1.bb_width ||
        spr1y > spr2y + mask2.bb_height || spr2y > spr1y + mask1.bb_height) {
        return 0;
    }

    // Offsets into each mask where the overlap begins; one of each pair is 0.
    int dx1, dx2, dy1, dy2;
    if (spr1x > spr2x) { dx1 = 0; dx2 = spr1x - spr2x; }
    else               { dx1 = spr2x - spr1x; dx2 = 0; }
    if (spr1y > spr2y) { dy1 = 0; dy2 = spr1y - spr2y; }
    else               { dy1 = spr2y - spr1y; dy2 = 0; }

    int spr1_chunk = dx1 / 32;
    int dx1_chunk = dx1 % 32;
    int spr2_chunk = dx2 / 32;
    int dx2_chunk = dx2 % 32;

    // Each pass lines up one word of each mask at the same screen column; the walk
    // advances whichever mask reaches a word border first, so every common column
    // is compared exactly once.
    while (spr1_chunk <= mask1.max_chunk && spr2_chunk <= mask2.max_chunk) {
        for (int ddy1 = dy1, ddy2 = dy2; ddy1 <= mask1.bb_height && ddy2 <= mask2.bb_height;
             ++ddy1, ++ddy2) {
            if (((mask1.sp_mask[ddy1][spr1_chunk] << dx1_chunk) &
                 (mask2.sp_mask[ddy2][spr2_chunk] << dx2_chunk)) != 0) {
                return 1;
            }
        }
        if (dx1_chunk == 0 && dx2_chunk == 0) {
            ++spr1_chunk;
            ++spr2_chunk;
        } else if (dx1_chunk == 0) {
            ++spr2_chunk;
            dx1_chunk = 32 - dx2_chunk;
            dx2_chunk = 0;
        } else {
            ++spr1_chunk;
            dx2_chunk = 32 - dx1_chunk;
            dx1_chunk = 0;
        }
    }
    return 0;
}
