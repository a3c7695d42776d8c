#include "gameplay/info_bar.h"

#include <allegro.h>

#include "core/conversions.h"
#include "gameplay/globals.h"
#include "objects/plane.h"

namespace {

const int INFO_BAR_Y = 462;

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
    Draw_Field(200, "Lives:", 256, NumToString(plane_object.GetNumLives()));
    Draw_Field(330, "Health:", 394, NumToString(plane_object.GetHealth()));
    Draw_Field(485, "Weapon:", 549, WeaponToString(plane_object.GetWeapon()));
}
