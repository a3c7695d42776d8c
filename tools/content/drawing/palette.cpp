/*
 * Builds the 256-entry master palette once: sixteen fixed colours in entries 0 to 15, then each
 * ramp interpolated between a few 8-bit design stops and converted to the 6-bit values the palette
 * stores. Master_Palette hands out the single cached copy.
 */
#include "tools/content/drawing/palette.h"

#include <cmath>
#include <vector>

namespace content {
namespace {

struct Stop {
    int position;  // 0..15 along the ramp
    int r, g, b;   // 8-bit design values
};

Rgb To_Vga(double r, double g, double b)
{
    auto cvt = [](double v) {
        // Rounds to the nearest of 64 levels and clamps; e.g. 128 becomes 128 / 255 × 63 ≈ 31.6,
        // stored as 32, and 255 becomes 63.
        int q = static_cast<int>(std::lround(v / 255.0 * 63.0));
        return static_cast<uint8_t>(q < 0 ? 0 : (q > 63 ? 63 : q));
    };
    return Rgb{cvt(r), cvt(g), cvt(b)};
}

void Fill_Ramp(Palette& pal, Ramp ramp, const std::vector<Stop>& stops)
{
    for (int s = 0; s < 16; ++s) {
        size_t k = 0;
        while (k + 2 < stops.size() && s > stops[k + 1].position) ++k;
        const Stop& a = stops[k];
        const Stop& b = stops[k + 1];
        double t = b.position == a.position ? 0.0
                                            : static_cast<double>(s - a.position) / (b.position - a.position);
        // Clamping makes shades before the first stop or after the last one copy the end colour.
        if (t < 0) t = 0;
        if (t > 1) t = 1;
        // Ramp r occupies entries r × 16 to r × 16 + 15; e.g. GREY shade 4 lies halfway between
        // its first two stops, so red is 14 + 98 × 0.5 = 63, which To_Vga turns into 16.
        pal[ramp * 16 + s] = To_Vga(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t);
    }
}

Palette Build()
{
    Palette pal{};
    const int fixed[16][3] = {
        {0, 0, 0},       {12, 12, 20},   {40, 40, 48},   {16, 24, 72},
        {40, 80, 200},   {80, 220, 255}, {60, 200, 80},  {180, 180, 190},
        {110, 110, 120}, {220, 40, 40},  {250, 140, 30}, {255, 230, 60},
        {120, 10, 20},   {220, 60, 200}, {190, 250, 255}, {255, 255, 255},
    };
    for (int i = 0; i < 16; ++i) pal[i] = To_Vga(fixed[i][0], fixed[i][1], fixed[i][2]);

    Fill_Ramp(pal, GREY, {{0, 14, 14, 18}, {8, 112, 112, 120}, {15, 240, 240, 246}});
    Fill_Ramp(pal, STEEL, {{0, 10, 14, 26}, {7, 70, 90, 122}, {12, 150, 170, 202}, {15, 232, 240, 252}});
    Fill_Ramp(pal, ICE, {{0, 0, 20, 32}, {7, 0, 120, 172}, {12, 90, 222, 255}, {15, 232, 255, 255}});
    Fill_Ramp(pal, RED, {{0, 28, 2, 6}, {7, 152, 18, 26}, {11, 236, 62, 52}, {15, 255, 192, 172}});
    Fill_Ramp(pal, FIRE, {{0, 24, 2, 0}, {4, 124, 12, 0}, {8, 222, 62, 0}, {11, 255, 150, 20},
                          {13, 255, 230, 92}, {15, 255, 255, 232}});
    Fill_Ramp(pal, GOLD, {{0, 32, 18, 2}, {7, 152, 100, 12}, {11, 242, 192, 42}, {15, 255, 246, 192}});
    Fill_Ramp(pal, GREEN, {{0, 2, 20, 8}, {7, 30, 112, 42}, {11, 112, 202, 82}, {15, 222, 255, 192}});
    Fill_Ramp(pal, OLIVE, {{0, 22, 22, 8}, {7, 112, 102, 52}, {11, 192, 176, 112}, {15, 246, 240, 206}});
    Fill_Ramp(pal, VIOLET, {{0, 16, 8, 28}, {7, 92, 62, 142}, {11, 162, 132, 212}, {15, 236, 226, 255}});
    Fill_Ramp(pal, MAGENTA, {{0, 28, 2, 24}, {7, 172, 22, 152}, {11, 255, 92, 222}, {15, 255, 222, 250}});
    Fill_Ramp(pal, RUST, {{0, 22, 10, 4}, {7, 122, 62, 26}, {11, 202, 122, 62}, {15, 250, 216, 172}});
    Fill_Ramp(pal, NAVY, {{0, 8, 10, 20}, {5, 18, 26, 62}, {10, 42, 62, 132}, {15, 122, 152, 222}});
    Fill_Ramp(pal, TEAL, {{0, 2, 22, 22}, {7, 12, 112, 112}, {11, 62, 202, 182}, {15, 202, 255, 242}});
    Fill_Ramp(pal, AZURE, {{0, 6, 18, 42}, {7, 32, 92, 182}, {11, 102, 172, 250}, {15, 222, 240, 255}});
    Fill_Ramp(pal, SUNSET, {{0, 22, 6, 42}, {4, 92, 22, 102}, {7, 202, 42, 102}, {10, 250, 112, 62},
                            {13, 255, 192, 82}, {15, 255, 246, 202}});
    return pal;
}

}

const Palette& Master_Palette()
{
    // A function-local static is built on the first call with thread-safe initialisation, and the
    // reference stays valid for the rest of the program.
    static const Palette pal = Build();
    return pal;
}

}
