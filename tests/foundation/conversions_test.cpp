/*
 * Checks the conversions between numbers, enumerations and text used when reading and showing
 * level data: NumToString for scores, WeaponToString for weapon names, and IntToWeapon, IntToEnemy
 * and IntToState, which map codes from level files to enumerations and fall back to a default for
 * any code out of range.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/conversions.h"

namespace {

TEST(ConversionsTest, NumToString)
{
    struct Case { std::int32_t value; const char* text; };
    // Zero is the one value padded, with six spaces to length 7; every negative value, INT32_MIN
    // included, gives empty text.
    const Case cases[] = {
        {0, "0      "}, {7, "7"},   {10, "10"},     {1000, "1000"},     {90210, "90210"},
        {2147483647, "2147483647"}, {-5, ""},       {INT32_MIN, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::string(NumToString(c.value).c_str()), c.text) << c.value;
    }
    EXPECT_EQ(NumToString(0).length(), 7);
}

TEST(ConversionsTest, WeaponToString)
{
    struct Case { int code; const char* name; };
    const Case cases[] = {
        {0, "laser"}, {1, "minigun"}, {2, "plasma"}, {3, "torpedo"}, {4, "unknown"}, {-1, "unknown"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(WeaponToString(static_cast<WeaponEnum>(c.code)).c_str(), c.name) << c.code;
    }
}

// A bad code in a level file gives a laser-armed scout in the first attack state.
TEST(ConversionsTest, IntegerCodesToEnumerations)
{
    struct Case { int code; WeaponEnum weapon; EnemyEnum enemy; StateEnum state; };
    const Case cases[] = {
        {0, laser, scout, ATTACKING_1},      {1, minigun, fighter, ATTACKING_2},
        {2, plasma, bomber, ATTACKING_3},    {3, torpedo, destroyer, ATTACKING_4},
        {4, laser, scout, ATTACKING_5},      {5, laser, scout, ATTACKING_6},
        {6, laser, scout, ATTACKING_1},      {7, laser, scout, ATTACKING_1},
        {-1, laser, scout, ATTACKING_1},     {INT32_MIN, laser, scout, ATTACKING_1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IntToWeapon(c.code), c.weapon) << c.code;
        EXPECT_EQ(IntToEnemy(c.code), c.enemy) << c.code;
        EXPECT_EQ(IntToState(c.code), c.state) << c.code;
    }
}

} // namespace
