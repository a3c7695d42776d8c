/*
 * Draws the front end's shared pieces (panels, insets, buttons, headings and key caps) and defines
 * its text styles. Each drawer paints straight onto the given canvas at absolute coordinates, so
 * later calls overdraw earlier ones. Draw_Button and Draw_Key_Cap measure their text with the same
 * style they draw it in, so layout and drawing agree.
 */
#include "tools/content/pictures/ui_kit.h"

#include <cmath>

#include "tools/content/drawing/draw.h"
#include "tools/content/drawing/palette.h"
#include "tools/content/rng.h"

namespace content {

void Draw_Panel(Canvas& c, int x, int y, int w, int h, uint64_t star_seed)
{
    Gradient_Rect(c, x, y, w, h, NAVY, 0.2, 3.2);
    Rng rng(star_seed);
    // There is one star per 260 pixels: a 570x335 panel gets 734.
    int stars = w * h / 260;
    for (int i = 0; i < stars; ++i) {
        // The 4-pixel inset keeps stars off the bevel.
        int sx = x + 4 + rng.Below(w - 8), sy = y + 4 + rng.Below(h - 8);
        // About one star in ten is ice blue; the rest are dim greys.
        int kind = rng.Below(10);
        c.Set(sx, sy, kind == 0 ? Shade(ICE, 11) : Shade(GREY, 4 + rng.Below(5)));
    }
    // Bevel: light top and left, dark bottom and right, a dark line inside.
    for (int i = 0; i < w; ++i) {
        c.Set(x + i, y, Shade(STEEL, 12));
        c.Set(x + i, y + 1, Shade(STEEL, 8));
        c.Set(x + i, y + h - 2, Shade(STEEL, 4));
        c.Set(x + i, y + h - 1, Shade(STEEL, 2));
    }
    for (int j = 0; j < h; ++j) {
        c.Set(x, y + j, Shade(STEEL, 11));
        c.Set(x + 1, y + j, Shade(STEEL, 7));
        c.Set(x + w - 2, y + j, Shade(STEEL, 4));
        c.Set(x + w - 1, y + j, Shade(STEEL, 2));
    }
    // Where a light edge meets a dark one, the corner pixel gets a middle shade.
    c.Set(x + w - 1, y, Shade(STEEL, 6));
    c.Set(x, y + h - 1, Shade(STEEL, 6));
    // The dark line inside the bevel.
    c.Frame(x + 2, y + 2, w - 4, h - 4, NEAR_BLACK);
    // Rivets in the corners.
    const int corners[4][2] = {{6, 6}, {w - 8, 6}, {6, h - 8}, {w - 8, h - 8}};
    for (const auto& k : corners) {
        c.Set(x + k[0], y + k[1], Shade(STEEL, 12));
        c.Set(x + k[0] + 1, y + k[1], Shade(STEEL, 7));
        c.Set(x + k[0], y + k[1] + 1, Shade(STEEL, 7));
        c.Set(x + k[0] + 1, y + k[1] + 1, Shade(STEEL, 3));
    }
}

void Draw_Inset(Canvas& c, int x, int y, int w, int h)
{
    c.Fill_Rect(x, y, w, h, NEAR_BLACK);
    for (int i = 0; i < w; ++i) {
        c.Set(x + i, y, Shade(NAVY, 0));
        c.Set(x + i, y + h - 1, Shade(NAVY, 6));
    }
    for (int j = 0; j < h; ++j) {
        c.Set(x, y + j, Shade(NAVY, 0));
        c.Set(x + w - 1, y + j, Shade(NAVY, 6));
    }
}

void Draw_Button(Canvas& c, int x, int y, int w, int h, const std::string& label, bool lit)
{
    if (lit)
        Gradient_Rect(c, x, y, w, h, AZURE, 7.5, 3.0);
    else
        Gradient_Rect(c, x, y, w, h, NAVY, 6.0, 2.5);

    // Bevel.
    uint8_t top = lit ? Shade(ICE, 14) : Shade(NAVY, 10);
    uint8_t left = lit ? Shade(ICE, 12) : Shade(NAVY, 8);
    uint8_t bottom = lit ? Shade(AZURE, 2) : Shade(NAVY, 1);
    for (int i = 0; i < w; ++i) {
        c.Set(x + i, y, top);
        c.Set(x + i, y + h - 1, bottom);
    }
    for (int j = 0; j < h; ++j) {
        c.Set(x, y + j, left);
        c.Set(x + w - 1, y + j, bottom);
    }
    // The glow reaches one pixel outside (x, y, w, h), so a lit button needs that margin free.
    if (lit) {
        // A glow one pixel around the button.
        for (int i = -1; i <= w; ++i) {
            c.Set(x + i, y - 1, Shade(ICE, 8));
            c.Set(x + i, y + h, Shade(ICE, 7));
        }
        for (int j = 0; j < h; ++j) {
            c.Set(x - 1, y + j, Shade(ICE, 8));
            c.Set(x + w, y + j, Shade(ICE, 7));
        }
    }

    // Status lamp on the left.
    int lamp_y = y + h / 2 - 3;
    for (int j = 0; j < 6; ++j)
        for (int i = 0; i < 6; ++i) {
            bool corner = (i == 0 || i == 5) && (j == 0 || j == 5);
            if (corner) continue;
            // Lit, cells with i + j < 4 are white and the rest are gold that darkens towards the
            // bottom right.
            uint8_t col = lit ? (i + j < 4 ? WHITE : Shade(GOLD, 13 - (i + j) / 2)) : Shade(NAVY, 3 + (i + j < 5 ? 2 : 0));
            c.Set(x + 8 + i, lamp_y + j, col);
        }

    Text_Style style;
    style.doublings = 1;
    style.bold = true;
    style.fill = [lit](double row, int px, int py) {
        if (lit) return row < 0.5 ? WHITE : Dithered_Shade(ICE, 15 - (row - 0.5) * 5, px, py);
        return Dithered_Shade(ICE, 13 - row * 4, px, py);
    };
    style.shadow = lit ? Shade(AZURE, 1) : Shade(NAVY, 0);
    style.shadow_dx = 1;
    style.shadow_dy = 1;
    int text_w = Text_Width(label, style);
    // The label is centred 6 pixels right of the button's middle to clear the lamp.
    int text_x = x + w / 2 + 6 - text_w / 2;
    Draw_Text(c, text_x, y + h / 2 - Text_Height(style) / 2, label, style);

    // Gold chevrons pointing at the label from both sides, where there is room for them.
    int left_tip = text_x - 6, right_tip = text_x + text_w + 5;
    // Chevrons are drawn only if the left one clears the lamp (x + 16) and the right one stays 4
    // pixels inside the right edge.
    if (lit && left_tip - 6 > x + 16 && right_tip + 6 < x + w - 4) {
        for (int k = 0; k < 7; ++k) {
            int cy = y + h / 2 - 4 + k;
            // Reach runs 0,1,2,3,2,1,0 over the 7 rows, which forms each arrowhead.
            int reach = k < 4 ? k : 6 - k;
            for (int i = 0; i < 2; ++i) {
                c.Set(left_tip - 3 + reach - i, cy, Shade(GOLD, 14 - i * 3));
                c.Set(right_tip + 3 - reach + i, cy, Shade(GOLD, 14 - i * 3));
            }
        }
    }
}

int Draw_Heading(Canvas& c, int x, int y, int w, const std::string& text)
{
    Draw_Text(c, x, y, text, Heading_Style());
    const int rule_y = y + Text_Height(Heading_Style()) + 5;
    // The rule fades from shade 9 at the left to shade 3 at its right end.
    for (int i = 0; i < w; ++i) c.Set(x + i, rule_y, Dithered_Shade(ICE, 9 - i * 6.0 / w, x + i, rule_y, 2));
    return rule_y + 1;
}

int Key_Cap_Width(const std::string& key)
{
    // The 8 extra pixels are the 4-pixel margin on each side that Draw_Key_Cap's frame leaves
    // around the text.
    return Text_Width(key, Caption_Style(WHITE)) + 8;
}

int Draw_Key_Cap(Canvas& c, int x, int y, const std::string& key)
{
    Text_Style s = Caption_Style(Shade(GOLD, 13));
    // The frame starts 3 pixels above the text and is 6 taller than it.
    const int w = Key_Cap_Width(key), h = Text_Height(s) + 6;
    c.Fill_Rect(x - 4, y - 3, w, h, Shade(NAVY, 2));
    c.Frame(x - 4, y - 3, w, h, Shade(NAVY, 9));
    Draw_Text(c, x, y, key, s);
    return w;
}

Text_Style Logo_Style()
{
    Text_Style s;
    s.doublings = 2;
    s.bold = true;
    s.fill = [](double row, int x, int y) {
        // Gold above a bright horizon line, fire below it: a sunset in the letters.
        if (row < 0.46) return Dithered_Shade(GOLD, 15 - row * 9, x, y);
        if (row < 0.54) return WHITE;
        // At the bottom row (row 1) the shade is 13 - 0.46 * 13, about 7.
        return Dithered_Shade(FIRE, 13 - (row - 0.54) * 13, x, y);
    };
    s.outline = Shade(RED, 2);
    s.shadow = Shade(NAVY, 0);
    s.shadow_dx = 2;
    s.shadow_dy = 3;
    return s;
}

Text_Style Heading_Style()
{
    Text_Style s;
    s.doublings = 1;
    s.bold = true;
    s.fill = [](double row, int x, int y) { return Dithered_Shade(ICE, 15 - row * 5, x, y); };
    s.shadow = Shade(NAVY, 0);
    return s;
}

// A rim in the panels' darkest navy keeps their stars from touching the letters.
Text_Style Caption_Style(uint8_t colour)
{
    Text_Style s;
    s.medium = true;
    // Captions are flat: the colour ignores the row and pixel position.
    s.fill = [colour](double, int, int) { return colour; };
    s.outline = Shade(NAVY, 1);
    return s;
}

Text_Style Small_Style(uint8_t colour)
{
    Text_Style s;
    s.doublings = 0;
    s.fill = [colour](double, int, int) { return colour; };
    s.outline = Shade(NAVY, 1);
    return s;
}

}
