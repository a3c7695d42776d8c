// Keys bound in the player's settings file, on the real game: with fire bound to Space,
// holding Space fires, on the screen and in the sound the game plays; a weapon bound to a
// letter shows the file was read.

#include "tests/e2e/harness.h"

using namespace layout;

namespace {

using BoundKeys = PlayedGame;

} // namespace

TEST_F(BoundKeys, FireBoundToSpaceShootsWithItsSound)
{
    Use_Quiet_Levels();
    Write_File(Game_Folder() + "/stratofire.cfg", "# fire with the thumb\n[keys]\nfire = KEY_SPACE\nminigun = KEY_M\n");
    const ImageBank plane_bank = Load_Bank(Game_Folder(), "images/plane.dat");
    const Sprite minigun_shot = Load_Bank(Game_Folder(), "images/bullets.dat").images.at(1);

    Start_Game();
    ASSERT_TRUE(Wait_For_Window(20000ms)) << Game_Output();
    ASSERT_TRUE(Wait_For_Menu(1)) << Describe_Menu(Last(), 1);

    // The music off first, so that the sound in play is the game's effects alone.
    ASSERT_NO_FATAL_FAILURE(Set_Volume_From_The_Menu(true, "0"));

    ASSERT_NO_FATAL_FAILURE(Choose_Menu_Item(1));
    ASSERT_TRUE(Wait_For(
        [&](const Screenshot& shot) {
            return Shows_Text(shot, 485, INFO_Y, "Weapon:") && Shows_Text(shot, 549, INFO_Y, "laser");
        },
        20000ms))
        << "no play after the count-down";
    ASSERT_TRUE(Hold_Key("m", [&](const Screenshot& shot) { return Shows_Text(shot, 549, INFO_Y, "minigun"); }))
        << "M, bound to the minigun, did not choose it";

    // Silence once the count-down's last sound has ended: the latest half second is quiet.
    const long quiet_mark = Wait_For_Quiet();
    ASSERT_GE(quiet_mark, 0) << "no quiet half second in play with the music off";
    const int rate = sound_->Rate();

    // Space fires: a minigun shot flies up from the plane's nose column, and it sounds.
    Found shot_found;
    EXPECT_TRUE(Hold_Key("space",
                         [&](const Screenshot& shot) {
                             shot_found = Find_Exact(shot, minigun_shot, plane_bank.palette,
                                                     Rect{PLANE_X + SHOT_DX, 0, 1, PLANE_Y + SHOT_DY});
                             return shot_found.fraction == 1.0;
                         }))
        << "no minigun shot above the plane while Space is held";
    ASSERT_TRUE(Wait_For([&](const Screenshot&) { return sound_->Mark() >= quiet_mark + rate; }, 10000ms));
    EXPECT_GE(sound_->First_Sound(quiet_mark), 0) << "no shot sound in the capture after Space";
    EXPECT_TRUE(Game().Running());
    EXPECT_EQ(Game_Output().find("stratofire: "), std::string::npos) << "the settings file was complained about";
}
