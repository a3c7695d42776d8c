/*
 * Paints the menu illustration into a rectangle of an existing canvas, back to front: dithered sky
 * and stars, a striped sun cut at the horizon, a violet base with six wavy cloud layers,
 * contrails, the rendered jet, three small enemies and a two-tone frame. Later steps overwrite
 * earlier ones. One Rng feeds both the stars and the cloud phases, so changing how many star draws
 * happen shifts every cloud layer.
 */
#include "tools/content/drawing/hero_art.h"

#include <algorithm>
#include <cmath>

#include "tools/content/drawing/aircraft.h"
#include "tools/content/drawing/draw.h"
#include "tools/content/drawing/palette.h"
#include "tools/content/drawing/render3d.h"
#include "tools/content/rng.h"

namespace content {
namespace {

// Draws src over dst at (x, y) but only inside the clip rectangle.
void Draw_Clipped(Canvas& dst, const Canvas& src, int x, int y, int cx, int cy, int cw, int ch)
{
    for (int j = 0; j < src.Height(); ++j)
        for (int i = 0; i < src.Width(); ++i) {
            int px = x + i, py = y + j;
            uint8_t col = src.At(i, j);
            // Colour 0 is skipped so the sprite's background lets the scene show through, and
            // nothing outside (cx, cy, cw, ch) is written.
            if (col == 0 || px < cx || py < cy || px >= cx + cw || py >= cy + ch) continue;
            dst.Set(px, py, col);
        }
}

}

void Draw_Hero_Scene(Canvas& c, int x, int y, int w, int h)
{
    const int horizon = y + h * 68 / 100;
    // Sky: deep violet at the top to glowing orange at the horizon.
    for (int j = y; j < horizon; ++j) {
        double t = static_cast<double>(j - y) / (horizon - y);
        // The power curve keeps the top dark for longer: shade is 0.6 at the top row, about 4.2
        // halfway down and about 11.6 just above the horizon.
        double shade = 0.6 + 11.0 * std::pow(t, 1.6);
        for (int i = x; i < x + w; ++i) c.Set(i, j, Dithered_Shade(SUNSET, shade, i, j, 0, 12));
    }
    Rng rng(0xA57E5ull);
    for (int k = 0; k < w * (horizon - y) / 300; ++k) {
        int sx = x + rng.Below(w), sy = y + rng.Below((horizon - y) / 2);
        c.Set(sx, sy, rng.Below(6) == 0 ? WHITE : Shade(VIOLET, 9 + rng.Below(4)));
    }

    // The striped sun sitting on the horizon.
    const double sun_x = x + w * 0.62, sun_y = horizon - 4, sun_r = h * 0.27;
    for (int j = static_cast<int>(sun_y - sun_r); j < horizon; ++j)
        for (int i = static_cast<int>(sun_x - sun_r); i <= static_cast<int>(sun_x + sun_r); ++i) {
            double dx = i + 0.5 - sun_x, dy = j + 0.5 - sun_y;
            if (dx * dx + dy * dy > sun_r * sun_r) continue;
            double t = (j - (sun_y - sun_r)) / sun_r;  // 0 top, ~1 horizon
            if (t > 0.45) {
                // Gaps widen towards the horizon.
                double band = std::fmod((j - (sun_y - sun_r)) * 1.0, 8.0);
                double gap = (t - 0.45) * 9.0;
                // Within each 8-row band the first gap rows are left out; e.g. at t = 0.65 gap is
                // 1.8, so rows 0 and 1 of each band are skipped, and near the horizon about five
                // rows in eight are.
                if (band < gap) continue;
            }
            c.Set(i, j, Dithered_Shade(SUNSET, 15.4 - t * 5.5, i, j, 9, 15));
        }

    // Cloud sea below the horizon: layered, lit from the sun on top, dark underneath.
    for (int j = horizon; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            double t = static_cast<double>(j - horizon) / (y + h - horizon);
            c.Set(i, j, Dithered_Shade(VIOLET, 3.5 - t * 2.5, i, j, 0, 15));
        }
    for (int layer = 0; layer < 6; ++layer) {
        double base = horizon + 3 + layer * (y + h - horizon) / 6.0;
        double phase = rng.Range(0, 6.28), phase2 = rng.Range(0, 6.28);
        for (int i = x; i < x + w; ++i) {
            double top = base - 4 - 3.0 * std::sin((i - x) * 0.045 + phase) - 2.0 * std::sin((i - x) * 0.13 + phase2);
            // A Gaussian bump around the sun's column: 1 directly below the sun, about 0.37 at 0.3
            // w to either side.
            double near_sun = std::exp(-std::pow((i - sun_x) / (w * 0.3), 2.0));
            for (int j = static_cast<int>(top); j < y + h && j < base + 10 + layer * 2; ++j) {
                if (j < horizon) continue;
                double depth = j - top;
                // Light fades to zero over six pixels below the top edge and is halved far from
                // the sun, so away from it light never passes 0.5 and the sunset colour (light >
                // 0.55) only appears on tops near the sun.
                double light = std::max(0.0, 1.0 - depth / 6.0) * (0.5 + 0.5 * near_sun);
                uint8_t col = light > 0.55 ? Dithered_Shade(SUNSET, 8 + light * 5, i, j, 6, 13)
                                           : Dithered_Shade(VIOLET, 2 + layer * 0.5 + light * 6, i, j, 1, 8);
                c.Set(i, j, col);
            }
        }
    }

    // Contrails from the jet's wingtips, fading down and away.
    Model jet = Player_Jet();
    const int jw = 116, jh = 116;
    // Fitted at roll 0 with a one-pixel margin and kept aspect; the roll set below only affects
    // the render.
    View v = Fit_View(jet, jw, jh, false, 1, true);
    v.roll = -0.3;
    Canvas jet_picture = Render_Model(jet, jw, jh, v);
    int jet_x = x + w * 28 / 100 - jw / 2, jet_y = y + h * 34 / 100 - jh / 2;
    for (int side = -1; side <= 1; side += 2) {
        double tip_x = jet_x + jw / 2 + side * 50 + 2, tip_y = jet_y + jh * 0.66;
        for (int j = static_cast<int>(tip_y); j < y + h; ++j) {
            double d = j - tip_y;
            // Strength falls linearly from 1 at the tip to 0 at a distance of 0.75 h, where the
            // trail stops; e.g. with h = 200 it ends 150 rows below the tip.
            double strength = 1.0 - d / (h * 0.75);
            if (strength <= 0) break;
            double cx = tip_x - d * 0.18 + side * d * 0.05;
            double spread = 1.0 + d * 0.03;
            for (int i = static_cast<int>(cx - spread); i <= static_cast<int>(cx + spread); ++i)
                if (Bayer(i, j) < strength * 0.9) c.Set(i, j, Shade(GREY, 9 + static_cast<int>(strength * 5)));
        }
    }
    // Pasted after the contrails so the jet covers their starting points.
    Draw_Clipped(c, jet_picture, jet_x, jet_y, x, y, w, h);

    // An enemy flight far away near the sun.
    Model scout = Enemy_Model(0);
    const int ew = 22, eh = 15;
    Canvas e = Render_Model(scout, ew, eh, Fit_View(scout, ew, eh, true, 1, false));
    for (int k = 0; k < 3; ++k)  // in a vee, the leader ahead
        Draw_Clipped(c, e, static_cast<int>(x + w * 0.70) + k * 20, y + h / 8 + (k == 1 ? -8 : 4), x, y, w, h);

    // Frame.
    c.Frame(x, y, w, h, Shade(STEEL, 3));
    c.Frame(x + 1, y + 1, w - 2, h - 2, Shade(STEEL, 9));
}

}
