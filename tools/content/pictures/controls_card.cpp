#include "tools/content/pictures/controls_card.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "core/constants.h"
#include "tools/content/drawing/palette.h"
#include "tools/content/pictures/shots.h"
#include "tools/content/pictures/ui_kit.h"

namespace content {
namespace {

const char* const WEAPON_NAMES[NUM_WEAPONS] = {"LASER", "MINIGUN", "PLASMA", "TORPEDO"};
constexpr int DAMAGE_BAR_W = 56, DAMAGE_BAR_H = 3;

// A gauge filled in proportion to the damage, full for the heaviest weapon.
void Draw_Damage_Bar(Canvas& c, int x, int y, int damage)
{
    const int heaviest = *std::max_element(DamageValues, DamageValues + NUM_WEAPONS);
    const int filled = std::max(2, DAMAGE_BAR_W * damage / heaviest);
    for (int j = 0; j < DAMAGE_BAR_H; ++j)
        for (int i = 0; i < DAMAGE_BAR_W; ++i)
            c.Set(x + i, y + j, i < filled ? Shade(FIRE, 12 - j * 2) : Shade(NAVY, 7 - j));
}

// The smallest part of the picture that holds all its opaque pixels.
Canvas Opaque_Part(const Canvas& picture)
{
    int left = picture.Width(), right = -1, top = picture.Height(), bottom = -1;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.At(x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return Canvas(0, 0);
    Canvas part(right - left + 1, bottom - top + 1);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) part.Set(x - left, y - top, picture.At(x, y));
    return part;
}

// The four arrow keys as one cap, the size of a letter's: arrowheads on a cross.
const char* const ARROWS_ICON[] = {
    ".....#.....", "....###....", "...#####...", "..#..#..#..", ".##..#..##.", "###########",
    ".##..#..##.", "..#..#..#..", "...#####...", "....###....", ".....#.....",
};
const int ARROWS_ICON_SIZE = 11;

int Arrows_Cap_Width()
{
    return ARROWS_ICON_SIZE + 8;
}

// As Draw_Key_Cap draws a key's name.
int Draw_Arrows_Cap(Canvas& c, int x, int y)
{
    const int w = Arrows_Cap_Width(), h = Text_Height(Caption_Style(WHITE)) + 6;
    c.Fill_Rect(x - 4, y - 3, w, h, Shade(NAVY, 2));
    c.Frame(x - 4, y - 3, w, h, Shade(NAVY, 9));
    for (int row = 0; row < ARROWS_ICON_SIZE; ++row)
        for (int col = 0; col < ARROWS_ICON_SIZE; ++col)
            if (ARROWS_ICON[row][col] == '#') c.Set(x + col, y + row, Shade(GOLD, 13));
    return w;
}

// The keys that fly, fire and leave, spread over one row; fire has two.
void Draw_Flight_Keys(Canvas& c, int left, int right, int y)
{
    const char* const ARROWS = "";  // the arrow keys' cap bears no name
    struct Group {
        std::vector<std::string> keys;
        const char* action;
    };
    const Group groups[3] = {{{ARROWS}, "FLY"}, {{"CTRL", "SPACE"}, "FIRE"}, {{"ESC"}, "MENU"}};
    const int KEY_GAP = 3, ACTION_GAP = 6;
    const Text_Style action = Caption_Style(Shade(GREY, 13));
    auto cap_width = [](const std::string& key) { return key.empty() ? Arrows_Cap_Width() : Key_Cap_Width(key); };
    int widths[3], total = 0;
    for (int i = 0; i < 3; ++i) {
        widths[i] = Text_Width(groups[i].action, action) + ACTION_GAP - KEY_GAP;
        for (const std::string& key : groups[i].keys) widths[i] += cap_width(key) + KEY_GAP;
        total += widths[i];
    }
    const int gap = (right - left - total) / 2;
    int x = left;
    for (int i = 0; i < 3; ++i) {
        int key_x = x;
        for (const std::string& key : groups[i].keys)
            key_x += (key.empty() ? Draw_Arrows_Cap(c, key_x + 4, y) : Draw_Key_Cap(c, key_x + 4, y, key)) + KEY_GAP;
        Draw_Text(c, key_x - KEY_GAP + ACTION_GAP, y, groups[i].action, action);
        x += widths[i] + gap;
    }
}

// The pad's standard layout on one line under the weapons: each button's name in gold
// beside what it does in grey, the pairs spread over the row as the keys above are. The
// stick flies, as the arrows do, and needs no word.
void Draw_Pad_Line(Canvas& c, int left, int right, int y)
{
    struct Pair {
        const char* button;
        const char* action;
    };
    const Pair pairs[] = {{"A", "FIRE"}, {"LB RB", "WEAPON"}, {"START", "MENU"}};
    const Text_Style button = Caption_Style(Shade(GOLD, 13)), action = Caption_Style(Shade(GREY, 13));
    const int PAIR_GAP = 6;
    auto pair_width = [&](const Pair& pair) {
        return Text_Width(pair.button, button) + PAIR_GAP + Text_Width(pair.action, action);
    };
    int total = 0;
    for (const Pair& pair : pairs) total += pair_width(pair);
    const int gap = (right - left - total) / (static_cast<int>(std::size(pairs)) - 1);
    int x = left;
    for (const Pair& pair : pairs) {
        Draw_Text(c, x, y, pair.button, button);
        Draw_Text(c, x + Text_Width(pair.button, button) + PAIR_GAP, y, pair.action, action);
        x += pair_width(pair) + gap;
    }
}

// One weapon's column: its key beside its shot, its name, and the damage of a hit, as a
// figure and as a bar against the heaviest.
void Draw_Weapon(Canvas& c, int centre_x, int y, int weapon, const Canvas& shot)
{
    const int shot_floor = y + 26;
    const std::string key = std::to_string(weapon + 1);
    const int key_w = Key_Cap_Width(key);
    const int group_x = centre_x - (key_w + 6 + shot.Width()) / 2;
    Draw_Key_Cap(c, group_x + 4, shot_floor - 16, key);
    c.Draw_Over(shot, group_x + key_w + 6, shot_floor - shot.Height());

    Draw_Text_Centred(c, centre_x, y + 37, WEAPON_NAMES[weapon], Caption_Style(Shade(GREY, 14)));
    std::string damage = std::to_string(DamageValues[weapon]);
    if (YBulletVelocities[weapon] == *std::min_element(YBulletVelocities, YBulletVelocities + NUM_WEAPONS))
        damage += " SLOW";
    Draw_Text_Centred(c, centre_x, y + 52, damage, Caption_Style(Shade(GOLD, 12)));

    Draw_Damage_Bar(c, centre_x - DAMAGE_BAR_W / 2, y + 62, DamageValues[weapon]);
}

}

Canvas Controls_Card(int w, int h)
{
    Canvas c(w, h, NEAR_BLACK);
    Draw_Panel(c, 0, 0, w, h, 0xC0DEull);
    const int below_heading = Draw_Heading(c, 16, 12, w - 32, "CONTROLS");
    // The legend of the weapons' gauges, at the heading's right.
    const char* legend = "DAMAGE PER HIT";
    const Text_Style legend_style = Caption_Style(Shade(GOLD, 12));
    Draw_Text(c, w - 16 - Text_Width(legend, legend_style), 16, legend, legend_style);
    Draw_Flight_Keys(c, 16, w - 16, below_heading + 8);

    std::vector<Canvas> shots = Player_Shot_Pictures();
    const int column_w = (w - 32) / NUM_WEAPONS;
    for (int weapon = 0; weapon < NUM_WEAPONS; ++weapon)
        Draw_Weapon(c, 16 + column_w * weapon + column_w / 2, below_heading + 22, weapon, Opaque_Part(shots[weapon]));
    Draw_Pad_Line(c, 20, w - 16, h - 21);
    return c;
}

}
