// Pixel-perfect collision: the mask test against a direct getpixel comparison.
#include <algorithm>
#include <cstdlib>

#include <allegro.h>
#include <benchmark/benchmark.h>

#include "core/collision_mask.h"
#include "platform/screen/display.h"

namespace {

// Two 128x64 sprites whose boxes are full but whose opaque pixels interleave like
// the squares of a chessboard, and their masks.
struct Boards
{
    BITMAP* even = nullptr;
    BITMAP* odd = nullptr;
    apvector<spr_mask> masks;

    Boards() : masks(2)
    {
        Display_Start_Headless(640, 480);
        even = create_bitmap_ex(8, 128, 64);
        odd = create_bitmap_ex(8, 128, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 128; ++x) {
                putpixel(even, x, y, (x + y) % 2 == 0 ? 1 : 0);
                putpixel(odd, x, y, (x + y) % 2 == 1 ? 1 : 0);
            }
        init_sp_bb(masks);
        mk_spr_mask(even, masks[0]);
        mk_spr_mask(odd, masks[1]);
    }
};

const Boards& Get_Boards()
{
    static Boards boards;
    return boards;
}

// The even board at (100, 50) and the odd one two columns to the right: the boxes
// overlap in 126 x 64 pixels, no pixel is shared, and with a shift of 2 the walk
// compares seven pairs of words in every row.
constexpr int X1 = 100, Y1 = 50, X2 = 102, Y2 = 50;

// Positions are read through volatiles so that no call can be hoisted out of the loop.
volatile int far_x = X1 + 200;
volatile int near_x = X2;

int Direct_Collision(BITMAP* s1, int x1, int y1, BITMAP* s2, int x2, int y2)
{
    int left = std::max(x1, x2), right = std::min(x1 + s1->w, x2 + s2->w);
    int top = std::max(y1, y2), bottom = std::min(y1 + s1->h, y2 + s2->h);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (getpixel(s1, x - x1, y - y1) > 0 && getpixel(s2, x - x2, y - y2) > 0) return 1;
    return 0;
}

void BM_MaskTest_WorstCase(benchmark::State& state)
{
    const Boards& b = Get_Boards();
    if (check_ppcollision(b.masks[0], X1, Y1, b.masks[1], X2, Y2) != 0) state.SkipWithError("boards collide");
    for (auto _ : state) {
        benchmark::DoNotOptimize(check_ppcollision(b.masks[0], X1, Y1, b.masks[1], near_x, Y2));
    }
}
BENCHMARK(BM_MaskTest_WorstCase);

void BM_MaskTest_BoundingBoxRejection(benchmark::State& state)
{
    const Boards& b = Get_Boards();
    for (auto _ : state) {
        benchmark::DoNotOptimize(check_ppcollision(b.masks[0], X1, Y1, b.masks[1], far_x, Y2));
    }
}
BENCHMARK(BM_MaskTest_BoundingBoxRejection);

void BM_DirectGetpixel_WorstCase(benchmark::State& state)
{
    const Boards& b = Get_Boards();
    if (Direct_Collision(b.even, X1, Y1, b.odd, X2, Y2) != 0) state.SkipWithError("boards collide");
    for (auto _ : state) {
        benchmark::DoNotOptimize(Direct_Collision(b.even, X1, Y1, b.odd, near_x, Y2));
    }
}
BENCHMARK(BM_DirectGetpixel_WorstCase);

} // namespace
