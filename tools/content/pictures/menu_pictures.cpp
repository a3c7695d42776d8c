#include "tools/content/pictures/menu_pictures.h"

#include "core/screen_layout.h"
#include "tools/content/pictures/briefing_card.h"
#include "tools/content/pictures/controls_card.h"
#include "tools/content/drawing/font.h"
#include "tools/content/drawing/hero_art.h"
#include "tools/content/drawing/palette.h"
#include "tools/content/pictures/target_roster.h"
#include "tools/content/pictures/ui_kit.h"

namespace content {
namespace {

constexpr int MENU_X = MENU_PICTURE_PLACE.x, MENU_Y = MENU_PICTURE_PLACE.y;
constexpr int WIDTH = 570, HEIGHT = 335;  // from (70, 0) to the right edge, above the cards
// The controls card and the briefing fill the rest of the screen: the card to the screen's
// right and bottom edges, the briefing the column left of the menu and the row left of the
// card, with the menu's place left see-through.
constexpr int CARD_HEIGHT = SCREEN_HEIGHT - CONTROLS_CARD_PLACE.y;
constexpr int CONTROLS_WIDTH = SCREEN_WIDTH - CONTROLS_CARD_PLACE.x;
constexpr int BRIEFING_WIDTH = CONTROLS_CARD_PLACE.x - BRIEFING_PLACE.x;
constexpr int ROSTER_WIDTH = MENU_X - BRIEFING_PLACE.x, ROSTER_HEIGHT = HEIGHT;
const char* const LABELS[4] = {"PLAY", "OPTIONS", "HIGH SCORES", "QUIT"};
const char* const HINTS[4] = {"START OR RESUME A MISSION", "SOUND AND MUSIC VOLUMES", "THE TEN BEST PILOTS",
                              "LEAVE STRATOFIRE"};

Canvas Briefing()
{
    Canvas c(BRIEFING_WIDTH, SCREEN_HEIGHT - BRIEFING_PLACE.y, TRANSPARENT);
    c.Draw_Over(Target_Roster(ROSTER_WIDTH, ROSTER_HEIGHT), 0, 0);
    c.Draw_Over(Briefing_Card(BRIEFING_WIDTH, CARD_HEIGHT), 0, ROSTER_HEIGHT);
    return c;
}

Canvas Menu_Picture(int lit_item)
{
    Canvas c(WIDTH, HEIGHT, NEAR_BLACK);
    Draw_Panel(c, 0, 0, WIDTH, HEIGHT, 0x3E7Aull);
    Draw_Text_Centred(c, WIDTH / 2, 30, "STRATOFIRE", Logo_Style());

    // Button column: evenly spaced, each button inside its item's rectangle.
    Draw_Inset(c, 12, 54, 258, 270);
    for (int i = 0; i < 4; ++i) {
        const ButtonAreaTYPE& r = MENU_BUTTON_AREAS[i];
        int top = MENU_BUTTON_AREAS[0].top + 63 * i - MENU_Y;
        Draw_Button(c, r.left - MENU_X + 3, top, r.right - r.left - 5, 26, LABELS[i], lit_item == i + 1);
        uint8_t hint_colour = lit_item == i + 1 ? Shade(GOLD, 14) : Shade(STEEL, 12);
        Draw_Text_Centred(c, (r.left + r.right) / 2 - MENU_X, top + 38, HINTS[i], Caption_Style(hint_colour));
    }

    Draw_Hero_Scene(c, 284, 54, 272, 270);
    return c;
}

}

std::vector<Canvas> Menu_Pictures()
{
    std::vector<Canvas> pictures;
    for (int lit = 0; lit <= 4; ++lit) pictures.push_back(Menu_Picture(lit));
    pictures.push_back(Controls_Card(CONTROLS_WIDTH, CARD_HEIGHT));
    pictures.push_back(Briefing());
    return pictures;
}

}
