#include "gameplay/info_bar.h"

#include <allegro.h>
#include <algorithm>

#include "core/conversions.h"
#include "gameplay/globals.h"
#include "objects/plane.h"
#include "platform/screen/display.h"

namespace {

const int INFO_BAR_Y = 462;
const int LIVES_X = 256;

// Label and value share the row; the value starts one character cell after the label.
// Values are drawn whole from their own text, whatever their length.
void Draw_Field(int label_x, const char* label, int value_x, const apstring& value)
{
    textout_ex(buffer, font, label, label_x, INFO_BAR_Y, 15, 0);
    textout_ex(buffer, font, value.c_str(), value_x, INFO_BAR_Y, 15, 0);
}

} // namespace

void Display_Info_Bar()
{
    Draw_Field(45, "Score:", 101, NumToString(plane_object.GetScore()));
    Draw_Field(200, "Lives:", LIVES_X, NumToString(plane_object.GetNumLives()));
    // A heavy hit takes health below 0; the bar shows no less than none.
    Draw_Field(330, "Health:", 394, NumToString(std::max(plane_object.GetHealth(), 0)));
    Draw_Field(485, "Weapon:", 549, WeaponToString(plane_object.GetWeapon()));
}

void Show_Final_Lives(int lives_shown)
{
    apstring lives = NumToString(plane_object.GetNumLives());
    // Spaces, drawn on colour 0 as the text is, cover any longer value shown before.
    const int before = NumToString(lives_shown).length();
    while (lives.length() < before) lives += ' ';
    Show_Text(lives.c_str(), LIVES_X, INFO_BAR_Y, 15, 0);
}
