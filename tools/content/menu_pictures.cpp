/*
 * Draws the main menu's pictures: the menu in five lighting states and a small controls card. The
 * button rectangles in MENU_BUTTON_AREAS are screen coordinates. They are turned into picture
 * coordinates by subtracting MENU_PICTURE_PLACE, the screen point where the picture is shown.
 * Menu_Pictures returns the unlit menu first, then each item lit in turn, then the card, so index
 * k of the first five lights item k.
 */
#include "tools/content/menu_pictures.h"

#include "core/screen_layout.h"
#include "tools/content/draw.h"
#include "tools/content/font.h"
#include "tools/content/hero_art.h"
#include "tools/content/palette.h"
#include "tools/content/ui_kit.h"

namespace content {
namespace {

// The picture's screen origin. Subtracting it moves the screen-space button areas into the canvas.
constexpr int MENU_X = MENU_PICTURE_PLACE.x, MENU_Y = MENU_PICTURE_PLACE.y;
constexpr int WIDTH = 570, HEIGHT = 335;  // from (70, 0) to the right edge, above the card
const char* const LABELS[4] = {"PLAY", "OPTIONS", "HIGH SCORES", "QUIT"};
const char* const HINTS[4] = {"START OR RESUME A MISSION", "SOUND AND MUSIC VOLUMES", "THE TEN BEST PILOTS",
                              "LEAVE STRATOFIRE"};

// lit_item 0 lights nothing. Values 1 to 4 light LABELS[lit_item - 1] and its hint.
Canvas Menu_Picture(int lit_item)
{
    Canvas c(WIDTH, HEIGHT, NEAR_BLACK);
    Draw_Panel(c, 0, 0, WIDTH, HEIGHT, 0x3E7Aull);
    Draw_Text_Centred(c, WIDTH / 2, 30, "STRATOFIRE", Logo_Style());

    // Button column: evenly spaced, each button inside its item's rectangle.
    Draw_Inset(c, 12, 54, 258, 270);
    for (int i = 0; i < 4; ++i) {
        const ButtonAreaTYPE& r = MENU_BUTTON_AREAS[i];
        // Tops are spaced 63 px from the first area's top, not taken from each area. For i = 2 the
        // top is 126 px below the first button.
        int top = MENU_BUTTON_AREAS[0].top + 63 * i - MENU_Y;
        // Each button sits 3 px inside its area's left edge and is 5 px narrower. The height is
        // fixed at 26.
        Draw_Button(c, r.left - MENU_X + 3, top, r.right - r.left - 5, 26, LABELS[i], lit_item == i + 1);
        uint8_t hint_colour = lit_item == i + 1 ? Shade(GOLD, 13) : Shade(NAVY, 10);
        // The hint is centred under its button, 36 px below the button's top, which is 10 px below
        // its bottom edge.
        Draw_Text_Centred(c, (r.left + r.right) / 2 - MENU_X, top + 36, HINTS[i], Caption_Style(hint_colour));
    }

    // The hero scene fills the right part, x 284 to 556, level with the button inset.
    Draw_Hero_Scene(c, 284, 54, 272, 270);
    return c;
}

Canvas Controls_Card()
{
    const int w = 300, h = 132;
    Canvas c(w, h, NEAR_BLACK);
    Draw_Panel(c, 0, 0, w, h, 0xC0DEull);
    Draw_Text(c, 16, 12, "CONTROLS", Heading_Style());
    // A dithered rule 268 px long at y 31. Its ICE shade falls from 9 at the left to about 3 at
    // the right end.
    for (int i = 0; i < w - 32; ++i) c.Set(16 + i, 31, Dithered_Shade(ICE, 9 - i * 6.0 / (w - 32), 16 + i, 31, 2));
    const char* keys[4] = {"ARROWS", "CTRL", "1 2 3 4", "ESC"};
    const char* what[4] = {"FLY", "FIRE", "LASER TO TORPEDO", "BACK TO MENU"};
    for (int i = 0; i < 4; ++i) {
        // Rows are 21 px apart starting at y 42.
        int ty = 42 + i * 21;
        Draw_Text(c, 20, ty, keys[i], Caption_Style(Shade(GOLD, 13)));
        Text_Style s = Caption_Style(Shade(GREY, 13));
        Draw_Text(c, 110, ty, what[i], s);
        // Key caps: a small frame behind the key names.
        int kw = Text_Width(keys[i], Caption_Style(WHITE));
        // The frame starts 4 px left of the key text at x 20 and ends 5 px past it.
        c.Frame(16, ty - 4, kw + 9, 15, Shade(NAVY, 8));
    }
    return c;
}

}

std::vector<Canvas> Menu_Pictures()
{
    std::vector<Canvas> pictures;
    for (int lit = 0; lit <= 4; ++lit) pictures.push_back(Menu_Picture(lit));
    pictures.push_back(Controls_Card());
    return pictures;
}

}
