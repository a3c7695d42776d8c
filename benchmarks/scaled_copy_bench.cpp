// The copy of a frame of play to a 3x screen, and to a 1366x768 one at fit: finding what
// changed since the last frame and writing it through the palette and the scale into a
// 32-bit surface, as the window's surface takes it.
#include <cstdlib>

#include <allegro.h>
#include <benchmark/benchmark.h>

#include "gameplay/starfield.h"
#include "platform/screen/display.h"

namespace {

void Copy_Play_Frames(benchmark::State& state, int screen_width, int screen_height, int picture_width,
                      int picture_height)
{
    Display_Start_Headless(640, 480);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, screen_width, screen_height, 32, SDL_PIXELFORMAT_RGB888);
    BITMAP* picture = create_bitmap_ex(8, 640, 480);
    if (!surface || !picture || !Display_Start_On_Surface(640, 480, surface, picture_width, picture_height)) {
        state.SkipWithError("no memory for the screen");
        return;
    }
    Init_Stars();
    int frame = 0;
    // Five ships and the plane move a little each frame; the stars fall.
    auto draw = [&] {
        clear(picture);
        Move_Stars();
        Draw_Stars(picture);
        for (int ship = 0; ship < 5; ++ship)
            rectfill(picture, 40 + 110 * ship + frame % 40, 60 + 40 * ship + frame % 30, 100 + 110 * ship + frame % 40,
                     110 + 40 * ship + frame % 30, 20 + ship);
        rectfill(picture, 300 + frame % 50, 380, 360 + frame % 50, 440, 40);
        textprintf_ex(picture, font, 0, 462, 15, 0, "Score: %d", frame);
        ++frame;
    };
    draw();
    Show_Picture(picture);
    for (auto _ : state) {
        state.PauseTiming();
        draw();
        state.ResumeTiming();
        Show_Picture(picture);
    }
    Display_Stop();
    destroy_bitmap(picture);
    SDL_FreeSurface(surface);
    Display_Start_Headless(640, 480);
}

void BM_ScaledCopyOfAPlayFrame(benchmark::State& state)
{
    Copy_Play_Frames(state, 1920, 1440, 1920, 1440);
}
BENCHMARK(BM_ScaledCopyOfAPlayFrame)->Unit(benchmark::kMillisecond);

void BM_FittedCopyOfAPlayFrame(benchmark::State& state)
{
    Copy_Play_Frames(state, 1366, 768, 1024, 768);
}
BENCHMARK(BM_FittedCopyOfAPlayFrame)->Unit(benchmark::kMillisecond);

} // namespace
