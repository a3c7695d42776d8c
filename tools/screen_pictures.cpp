/*
 * Draws menu pictures as canvases: a title banner with fading speed stripes and a jet at each end,
 * and button columns for the options and score screens. Each column list holds one canvas with no
 * button lit, then one per button lit.
 */
#include "tools/screen_pictures.h"

#include <cmath>
#include <string>

#include "tools/aircraft.h"
#include "tools/draw.h"
#include "tools/font.h"
#include "tools/palette.h"
#include "tools/render3d.h"
#include "tools/ui_kit.h"

namespace content {
namespace {

// Screen place of a column's top-left corner; button screen coordinates minus these are canvas
// coordinates.
constexpr int COLUMN_X = 36, COLUMN_Y = 230;

struct Button_Place {
    int top, height;
    const char* label;
};

// A column panel with buttons spanning x from left to right (screen, inclusive).
Canvas Column(int width, int height, int left, int right, const std::vector<Button_Place>& buttons, int lit)
{
    Canvas c(width, height, NEAR_BLACK);
    Draw_Panel(c, 0, 0, width, height, 0xB77Full + static_cast<uint64_t>(width));
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Button_Place& b = buttons[i];
        // For the options column, left 38 gives canvas x 4 and width 279 - 38 - 3 = 238. Button i
        // is lit when lit equals i + 1, so lit 0 lights none.
        Draw_Button(c, left - COLUMN_X + 2, b.top - COLUMN_Y, right - left - 3, b.height, b.label,
                    lit == static_cast<int>(i) + 1);
    }
    return c;
}

}

Canvas Title_Banner(const char* text)
{
    const int w = 596, h = 62;
    Canvas c(w, h, NEAR_BLACK);
    Draw_Panel(c, 0, 0, w, h, 0x717Eull + text[0]);
    Text_Style logo = Logo_Style();
    int tw = Text_Width(text, logo);
    Draw_Text_Centred(c, w / 2, h / 2, text, logo);

    // Speed stripes leading out from the title to a small jet at each end.
    for (int side = -1; side <= 1; side += 2) {
        // Each stripe starts 16 pixels past the title's half-width and runs to 58 pixels from the
        // edge.
        int from = w / 2 + side * (tw / 2 + 16);
        int to = side < 0 ? 58 : w - 58;
        for (int row = 0; row < 3; ++row) {
            int yy = h / 2 - 6 + row * 6;
            for (int x = std::min(from, to); x <= std::max(from, to); ++x) {
                // t goes from 0 at the title to 1 at the outer end, so fewer dither cells pass as
                // t grows, down to 0.15 at the end.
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
        // Icons sit at x 12 and 540, with y (62 - 44) / 2 = 9.
        c.Draw_Over(icon, side < 0 ? 12 : w - 56, (h - 44) / 2);
    }
    return c;
}

std::vector<Canvas> Option_Columns()
{
    // Screen rows of the four buttons, each inside the rectangle the game tests:
    // 236-262, 275-300, 313-339, 350-377, all from x 38 to 279.
    std::vector<Button_Place> buttons = {
        {236, 26, "EFFECTS VOLUME"}, {275, 26, "MUSIC VOLUME"}, {313, 26, "DEFAULTS"}, {351, 26, "BACK"}};
    std::vector<Canvas> columns;
    // Five canvases: lit 0 to 4.
    for (int lit = 0; lit <= 4; ++lit) columns.push_back(Column(248, 153, 38, 279, buttons, lit));
    return columns;
}

std::vector<Canvas> Score_Columns()
{
    // Rows 233-265 and 273-313, from x 38 to 216.
    std::vector<Button_Place> buttons = {{235, 28, "RESET SCORES"}, {279, 28, "BACK"}};
    std::vector<Canvas> columns;
    // Three canvases: lit 0 to 2.
    for (int lit = 0; lit <= 2; ++lit) columns.push_back(Column(184, 86, 38, 216, buttons, lit));
    return columns;
}

}
