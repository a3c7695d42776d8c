#ifndef STRATOFIRE_CORE_COLLISION_MASK_H
#define STRATOFIRE_CORE_COLLISION_MASK_H

#include <cstdint>

#include <allegro.h>

#include "additional/apvector.h"
#include "core/constants.h"

// The opaque pixels (colour index > 0) of an image's top-left 128x64 area, packed
// 32 to a word, with a bounding box anchored at the image's top-left corner.
// Column 32z + b of a row is bit 31 - b of word z: the top bit is the leftmost pixel.
struct spr_mask
{
    int bb_height;  // largest row holding an opaque pixel, 0 when none
    int bb_width;   // largest column holding an opaque pixel, 0 when none
    int max_chunk;  // rightmost word holding an opaque pixel, 0 when none
    std::uint32_t sp_mask[NUM_Y][NUM_CHUNKS];
};

// Clears every mask of the list; mk_spr_mask expects a cleared mask.
void init_sp_bb(apvector<spr_mask>& mask_list);

// Adds the opaque pixels of s3 to a cleared mask. A missing image (null) leaves it empty.
void mk_spr_mask(BITMAP* s3, spr_mask& mask);

// 1 when the two sprites, drawn with their top-left corners at the given positions,
// share an opaque pixel; otherwise 0.
int check_ppcollision(const spr_mask& mask1, int spr1x, int spr1y,
                      const spr_mask& mask2, int spr2x, int spr2y);

#endif
