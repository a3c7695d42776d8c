/*
 * Draws the front end's title banner and the button columns of the options and high-score screens.
 * Column turns each screen-space hot rectangle from core/screen_layout.h into picture space by
 * subtracting the column's place, and centres a button in it from top to bottom. Option_Columns
 * and Score_Columns call it once per lit state: picture 0 has nothing lit and picture i + 1 lights
 * button i. Title_Banner builds a panel, the centred logo text, dithered speed stripes on both
 * sides and two rendered jets banked opposite ways.
 */
#include "tools/content/pictures/screen_pictures.h"

#include <cmath>
#include <string>

#include "core/screen_layout.h"

#include "tools/content/drawing/aircraft.h"
#include "tools/content/drawing/draw.h"
#include "tools/content/drawing/font.h"
#include "tools/content/drawing/palette.h"
#include "tools/content/drawing/render3d.h"
#include "tools/content/pictures/ui_kit.h"

namespace content {
namespace {

constexpr int COLUMN_X = BUTTON_COLUMN_PLACE.x, COLUMN_Y = BUTTON_COLUMN_PLACE.y;

// A column panel with a button of `button_height` in each of `areas` (the screen's hot
// rectangles), centred in it from top to bottom.
template <std::size_t N>
Canvas Column(int width, int height, const ButtonAreaTYPE (&areas)[N], int button_height,
              const char* const (&labels)[N], int lit)
{
    Canvas c(width, height, NEAR_BLACK);
    // Adding the width gives the 248-wide options column and the 184-wide score column different
    // star fields.
    Draw_Panel(c, 0, 0, width, height, 0xB77Full + static_cast<uint64_t>(width));
    for (std::size_t i = 0; i < N; ++i) {
        const ButtonAreaTYPE& a = areas[i];
        // The area spans bottom - top + 1 rows. For an area from 240 to 269 (30 rows) and a
        // 26-pixel button, top = 240 + 4 / 2 = 242.
        const int top = a.top + (a.bottom - a.top + 1 - button_height) / 2;
        Draw_Button(c, a.left - COLUMN_X + 2, top - COLUMN_Y, a.right - a.left - 3, button_height, labels[i],
                    lit == static_cast<int>(i) + 1);
    }
    return c;
}

}

Canvas Title_Banner(const char* text)
{
    const int w = 596, h = 62;
    Canvas c(w, h, NEAR_BLACK);
    // The first letter of the text is added to the seed, so banners that start with different
    // letters get different stars.
    Draw_Panel(c, 0, 0, w, h, 0x717Eull + text[0]);
    Text_Style logo = Logo_Style();
    int tw = Text_Width(text, logo);
    Draw_Text_Centred(c, w / 2, h / 2, text, logo);

    // Speed stripes leading out from the title to a small jet at each end.
    for (int side = -1; side <= 1; side += 2) {
        // Stripes start 16 pixels beyond the title's half width and end 58 pixels from the edge,
        // just past the jets at x 12 to 55 and w - 56 to w - 13.
        int from = w / 2 + side * (tw / 2 + 16);
        int to = side < 0 ? 58 : w - 58;
        for (int row = 0; row < 3; ++row) {
            int yy = h / 2 - 6 + row * 6;
            for (int x = std::min(from, to); x <= std::max(from, to); ++x) {
                // t runs from 0 at the title to 1 at the jet. The threshold 1 - 0.85t lets fewer
                // Bayer cells through further out, so the stripes break up towards the jets.
                double t = std::fabs(static_cast<double>(x - from)) / std::abs(to - from);
                if (Bayer(x, yy) < 1.0 - t * 0.85)
                    c.Set(x, yy, row == 1 ? Dithered_Shade(GOLD, 13 - t * 6, x, yy) : Dithered_Shade(FIRE, 11 - t * 5, x, yy));
            }
        }
    }
    Model jet = Player_Jet();
    View v = Fit_View(jet, 44, 44, false, 1, true);
    for (int side = -1; side <= 1; side += 2) {
        // Opposite rolls make the two jets mirror each other.
        v.roll = side * 0.3;
        Canvas icon = Render_Model(jet, 44, 44, v);
        c.Draw_Over(icon, side < 0 ? 12 : w - 56, (h - 44) / 2);
    }
    return c;
}

std::vector<Canvas> Option_Columns()
{
    const char* const labels[] = {"EFFECTS VOLUME", "MUSIC VOLUME", "DEFAULTS", "BACK"};
    std::vector<Canvas> columns;
    for (int lit = 0; lit <= 4; ++lit) columns.push_back(Column(248, 153, OPTIONS_BUTTON_AREAS, 26, labels, lit));
    return columns;
}

std::vector<Canvas> Score_Columns()
{
    const char* const labels[] = {"RESET SCORES", "BACK"};
    std::vector<Canvas> columns;
    for (int lit = 0; lit <= 2; ++lit) columns.push_back(Column(184, 86, HIGH_SCORE_BUTTON_AREAS, 28, labels, lit));
    return columns;
}

}
