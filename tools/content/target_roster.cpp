/*
 * Draws the points card: a panel titled "POINTS", then one row per enemy type, each holding the
 * type's model drawn small, its name and its KillValues score.
 */
#include "tools/content/target_roster.h"

#include <algorithm>
#include <string>

#include "core/constants.h"
#include "tools/content/aircraft.h"
#include "tools/content/palette.h"
#include "tools/content/render3d.h"
#include "tools/content/ui_kit.h"

namespace content {
namespace {

const char* const TYPE_NAMES[NUM_ENEMY_TYPES] = {"SCOUT", "FIGHTER", "BOMBER", "DESTROYER"};

// The type's picture shrunk to fit the box, its proportions kept.
Canvas Small_Enemy(int type, int box_w, int box_h)
{
    // Taking the smaller ratio keeps the proportions. For example, a 100×60 box and a 50×40 enemy
    // give min(2, 1.5) = 1.5, which draws at 75×60.
    const double scale = std::min(static_cast<double>(box_w) / EnemyWidths[type],
                                  static_cast<double>(box_h) / EnemyHeights[type]);
    const int w = static_cast<int>(EnemyWidths[type] * scale), h = static_cast<int>(EnemyHeights[type] * scale);
    Model m = Enemy_Model(type);
    return Render_Model(m, w, h, Fit_View(m, w, h, true, 1, false));
}

}

Canvas Target_Roster(int w, int h)
{
    Canvas c(w, h, NEAR_BLACK);
    Draw_Panel(c, 0, 0, w, h, 0x7A46ull);
    const Text_Style title = Caption_Style(Shade(ICE, 13));
    Draw_Text_Centred(c, w / 2, 18, "POINTS", title);
    // The title sits above y = 32, and 6 pixels stay free at the bottom. With h = 400 and four
    // types, 362 / 4 gives rows 90 high.
    const int top = 32, row_h = (h - top - 6) / NUM_ENEMY_TYPES;
    for (int type = 0; type < NUM_ENEMY_TYPES; ++type) {
        const int row = top + row_h * type;
        // The bottom 34 pixels of each row hold the name and the score. The picture is centred in
        // the space above them, with 11 pixels kept on each side.
        Canvas enemy = Small_Enemy(type, w - 22, row_h - 34);
        c.Draw_Over(enemy, (w - enemy.Width()) / 2, row + (row_h - 34 - enemy.Height()) / 2);
        Draw_Text_Centred(c, w / 2, row + row_h - 28, TYPE_NAMES[type], Small_Style(Shade(GREY, 11)));
        Draw_Text_Centred(c, w / 2, row + row_h - 14, std::to_string(KillValues[type]), Caption_Style(Shade(GOLD, 13)));
    }
    return c;
}

}
