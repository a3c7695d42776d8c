// The info bar: four labelled values on row 462, opaque text, values drawn whole.

#include <string>

#include <gtest/gtest.h>

#include "gameplay/info_bar.h"
#include "tests/support/game_fixture.h"

namespace {

class InfoBar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Start_Headless_Allegro();
        if (!buffer) buffer = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
        clear_to_color(buffer, 7);  // stars, the plane: whatever lies under the bar
    }
    void TearDown() override
    {
        plane_object.SetScore(0);
        plane_object.SetNumLives(MAX_NUM_LIVES);
        plane_object.SetHealth(DEFAULT_HEALTH);
        plane_object.SetWeapon(laser);
    }
};

struct BarCase
{
    std::int32_t score;
    int lives;
    int health;
    WeaponEnum weapon;
    const char* score_text;
    const char* lives_text;
    const char* health_text;  // "" draws nothing: what the number conversion gives below 0
    const char* weapon_text;
};

} // namespace

TEST_F(InfoBar, DrawsLabelsAndValuesAtTheirColumns)
{
    const BarCase cases[] = {
        {0, 3, 100, laser, "0      ", "3", "100", "laser"},
        {12345, 2, 55, minigun, "12345", "2", "55", "minigun"},
        {999999999, 1, 0, plasma, "999999999", "1", "0      ", "plasma"},
        // Ten digits and more: drawn whole, nothing cut and nothing overrun. Health below 0
        // (a heavy hit on the last life, frozen under "Game Over") shows as 0.
        {2147483647, 0, -35, torpedo, "2147483647", "0      ", "0      ", "torpedo"},
        {1000000000, 3, 5, laser, "1000000000", "3", "5", "laser"},
    };
    for (const BarCase& c : cases) {
        clear_to_color(buffer, 7);
        plane_object.SetScore(c.score);
        plane_object.SetNumLives(c.lives);
        plane_object.SetHealth(c.health);
        plane_object.SetWeapon(c.weapon);
        Display_Info_Bar();
        SCOPED_TRACE(c.score_text);
        EXPECT_TRUE(Text_Drawn_Exactly(buffer, "Score:", 45, 462));
        EXPECT_TRUE(Text_Drawn_Exactly(buffer, c.score_text, 101, 462));
        EXPECT_TRUE(Text_Drawn_Exactly(buffer, "Lives:", 200, 462));
        EXPECT_TRUE(Text_Drawn_Exactly(buffer, c.lives_text, 256, 462));
        EXPECT_TRUE(Text_Drawn_Exactly(buffer, "Health:", 330, 462));
        EXPECT_TRUE(Text_Drawn_Exactly(buffer, c.health_text, 394, 462));
        EXPECT_TRUE(Text_Drawn_Exactly(buffer, "Weapon:", 485, 462));
        EXPECT_TRUE(Text_Drawn_Exactly(buffer, c.weapon_text, 549, 462));

        // Nothing else is touched: the bar covers only the cells of its texts.
        int covered = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (getpixel(buffer, x, y) != 7) ++covered;
        int cells = 0;
        for (const char* text : {"Score:", c.score_text, "Lives:", c.lives_text, "Health:", c.health_text,
                                 "Weapon:", c.weapon_text})
            cells += static_cast<int>(std::string(text).size());
        EXPECT_EQ(covered, cells * 64);
    }
}
