/*
 * Turns numbers and level-file codes into text and enumerators. Any input outside the known codes
 * maps to a fixed default instead of failing.
 */
#include "core/conversions.h"

#include "additional/apvector.h"

apstring NumToString(std::int32_t i)
{
    apstring text;
    // Runs only for positive values, so 0 and negative numbers collect no digits.
    for (std::int32_t value = i; value > 0; value /= 10) {
        text += static_cast<char>('0' + value % 10);
    }
    // Digits were collected least significant first.
    for (int j = 0; j < text.length() / 2; ++j) {
        Swap(text[j], text[text.length() - 1 - j]);
    }
    if (i == 0) text += "0      ";
    return text;
}

apstring WeaponToString(WeaponEnum weapon)
{
    switch (weapon) {
    case laser: return "laser";
    case minigun: return "minigun";
    case plasma: return "plasma";
    case torpedo: return "torpedo";
    }
    // Reached only by a value outside the four enumerators.
    return "unknown";
}

WeaponEnum IntToWeapon(int i)
{
    switch (i) {
    case 1: return minigun;
    case 2: return plasma;
    case 3: return torpedo;
    default: return laser;
    }
}

EnemyEnum IntToEnemy(int i)
{
    switch (i) {
    case 1: return fighter;
    case 2: return bomber;
    case 3: return destroyer;
    default: return scout;
    }
}

StateEnum IntToState(int i)
{
    if (i >= 0 && i < TOTAL_NUM_STATES) return static_cast<StateEnum>(i);
    return ATTACKING_1;
}
