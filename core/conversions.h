#ifndef STRATOFIRE_CORE_CONVERSIONS_H
#define STRATOFIRE_CORE_CONVERSIONS_H

#include <cstdint>

#include "additional/apstring.h"
#include "core/constants.h"

// Decimal text of i: digits only for a positive number, "0      " (zero and six
// spaces, so a shrinking number overwrites the old one on screen) for 0, and the
// empty text for a negative number. Scores and volumes are 32-bit.
apstring NumToString(std::int32_t i);

// "laser", "minigun", "plasma", "torpedo", or "unknown" for any other value.
apstring WeaponToString(WeaponEnum weapon);

// Codes from the level files; anything unknown becomes the first enumerator.
WeaponEnum IntToWeapon(int i);
EnemyEnum IntToEnemy(int i);
StateEnum IntToState(int i);

#endif
