/*
 * Draws the briefing card: a panel with a heading, then three rows, each pairing a 44 by 32
 * picture with two caption lines. The pictures are composed from the small enemy and jet sprites
 * with Draw_Over, plus a few hand-set pixels for a flash or a beam. Briefing_Card splits the
 * height left below the heading evenly between the rows and centres each picture and its text in
 * its row.
 */
#include "tools/content/pictures/briefing_card.h"

#include <cstdlib>
#include <vector>

#include "core/constants.h"
#include "tools/content/drawing/aircraft.h"
#include "tools/content/drawing/palette.h"
#include "tools/content/pictures/ui_kit.h"

namespace content {
namespace {

// All rule pictures share this size, so one offset centres any of them in its row.
constexpr int PICTURE_W = 44, PICTURE_H = 32;

// Three attackers in a vee: a squadron.
Canvas Squadron_Picture()
{
    Canvas p(PICTURE_W, PICTURE_H);
    // One 20 by 13 scout is stamped three times. The lead sits low in the middle at (12, 18) and
    // the wings high at (0, 3) and (24, 3). The right wing ends exactly at x 44.
    Canvas attacker = Small_Enemy_Picture(scout, 20, 13);
    p.Draw_Over(attacker, 12, 18);
    p.Draw_Over(attacker, 0, 3);
    p.Draw_Over(attacker, 24, 3);
    return p;
}

// The jet flying into an attacker, a flash where they meet.
Canvas Ramming_Picture()
{
    Canvas p(PICTURE_W, PICTURE_H);
    // The fighter spans x 9 to 35 and the jet, drawn over it, x 11 to 33. Both are centred on x
    // 22, where the flash goes.
    p.Draw_Over(Small_Enemy_Picture(fighter, 26, 15), 9, 0);
    p.Draw_Over(Small_Jet_Picture(22), 11, 10);
    const int cx = 22, cy = 13;
    for (int k = -4; k <= 4; ++k) {
        // The cross is 9 px per arm. It is white within one pixel of the centre, then gold fading
        // outward: at |k| = 4 the shade is 14 - 4 = 10.
        uint8_t col = std::abs(k) < 2 ? WHITE : Shade(GOLD, 14 - std::abs(k));
        p.Set(cx + k, cy, col);
        p.Set(cx, cy + k, col);
        // A smaller fire-coloured X of 5 px per diagonal. Its k = 0 step is drawn after the white,
        // so the centre pixel ends in fire.
        if (std::abs(k) < 3) {
            p.Set(cx + k, cy + k, Shade(FIRE, 13));
            p.Set(cx + k, cy - k, Shade(FIRE, 13));
        }
    }
    return p;
}

// A fresh jet firing the laser.
Canvas Laser_Picture()
{
    Canvas p(PICTURE_W, PICTURE_H);
    // The jet sits where it does in the ramming picture. The beam above it is 2 px wide and runs
    // from the top to y 10, where the jet begins.
    p.Draw_Over(Small_Jet_Picture(22), 11, 10);
    for (int y = 0; y < 11; ++y) {
        // The left column's ICE shade rises from 9 at the top to 14 at y 10. The right column is
        // white for its first 6 px, then ICE 13.
        p.Set(21, y, Shade(ICE, 9 + y / 2));
        p.Set(22, y, y < 6 ? WHITE : Shade(ICE, 13));
    }
    return p;
}

// One row of the card: its picture and its two caption lines.
struct Rule {
    Canvas picture;
    const char* first;
    const char* second;
};

}

Canvas Briefing_Card(int w, int h)
{
    Canvas c(w, h, NEAR_BLACK);
    Draw_Panel(c, 0, 0, w, h, 0xB41Eull);
    const int below_heading = Draw_Heading(c, 16, 12, w - 32, "HOW TO PLAY");

    const std::vector<Rule> rules = {
        {Squadron_Picture(), "DESTROY EACH SQUADRON", "CLEAR ALL SIX LEVELS TO WIN"},
        {Ramming_Picture(), "RAMMING AN ATTACKER", "COSTS ONE OF YOUR THREE LIVES"},
        {Laser_Picture(), "EACH NEW LIFE STARTS WITH", "THE LASER, THE WEAKEST WEAPON"},
    };
    // For example, h = 200 with the heading ending at 40 leaves 152 / 3 = 50 px per row. The
    // remainder is dropped.
    const int row_h = (h - below_heading - 8) / static_cast<int>(rules.size());
    for (size_t i = 0; i < rules.size(); ++i) {
        const int top = below_heading + 4 + row_h * static_cast<int>(i);
        // The picture is centred vertically in its row. A row shorter than 32 px gives a negative
        // offset.
        c.Draw_Over(rules[i].picture, 14, top + (row_h - PICTURE_H) / 2);
        // The two lines straddle the row's middle: the first starts 12 px above it, the second 2
        // px below.
        Draw_Text(c, 66, top + row_h / 2 - 12, rules[i].first, Caption_Style(Shade(GREY, 14)));
        Draw_Text(c, 66, top + row_h / 2 + 2, rules[i].second, Caption_Style(Shade(STEEL, 11)));
    }
    return c;
}

}
