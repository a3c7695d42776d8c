/*
 * Draws a panel titled POINTS, then splits the height below y 32 (less 6 at the bottom) into one
 * equal row per enemy type. Each row centres a small enemy picture above a 34-pixel band, which
 * holds the type's name and its KillValues score.
 */
#include "tools/content/pictures/target_roster.h"

#include <string>

#include "core/constants.h"
#include "tools/content/drawing/aircraft.h"
#include "tools/content/drawing/palette.h"
#include "tools/content/pictures/ui_kit.h"

namespace content {
namespace {

const char* const TYPE_NAMES[NUM_ENEMY_TYPES] = {"SCOUT", "FIGHTER", "BOMBER", "DESTROYER"};
constexpr int LABELS_H = 34;  // the name and the points under each picture

}

Canvas Target_Roster(int w, int h)
{
    Canvas c(w, h, NEAR_BLACK);
    Draw_Panel(c, 0, 0, w, h, 0x7A46ull);
    const Text_Style title = Caption_Style(Shade(ICE, 13));
    Draw_Text_Centred(c, w / 2, 18, "POINTS", title);
    // Integer division drops the remainder. With h = 335: (335 - 32 - 6) / 4 = 74 rows each, so 1
    // pixel is left unused.
    const int top = 32, row_h = (h - top - 6) / NUM_ENEMY_TYPES;
    for (int type = 0; type < NUM_ENEMY_TYPES; ++type) {
        const int row = top + row_h * type;
        Canvas enemy = Small_Enemy_Picture(type, w - 22, row_h - LABELS_H);
        c.Draw_Over(enemy, (w - enemy.Width()) / 2, row + (row_h - LABELS_H - enemy.Height()) / 2);
        Draw_Text_Centred(c, w / 2, row + row_h - 28, TYPE_NAMES[type], Small_Style(Shade(GREY, 11)));
        Draw_Text_Centred(c, w / 2, row + row_h - 14, std::to_string(KillValues[type]), Caption_Style(Shade(GOLD, 13)));
    }
    return c;
}

}
