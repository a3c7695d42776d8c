// The menu left alone plays a demo, on the screen with the info bar and its mark; a key
// brings the menu back at once, and nothing of the player's was written.

#include <chrono>
#include <filesystem>
#include <set>
#include <string>

#include "tests/e2e/harness.h"

using namespace layout;

namespace {

// The demo's mark at the top left, over play with its info bar.
bool Demo_Shown(const Screenshot& shot)
{
    return Shows_Text(shot, 8, 8, "DEMO") && Shows_Text(shot, 45, INFO_Y, "Score:") &&
           Shows_Text(shot, 485, INFO_Y, "Weapon:");
}

} // namespace

TEST_F(PlayedGame, TheMenuLeftAloneShowsADemoThatAKeyEndsAtOnceWritingNothing)
{
    // The scenarios' game folders go without the demos; this one has the build's.
    std::filesystem::copy(std::filesystem::path(STRATOFIRE_GAME_DIR) / "demos", Game_Folder() + "/demos");
    // The wait is the player's to set: two seconds here instead of thirty.
    Write_File(Game_Folder() + "/stratofire.cfg", "[menu]\ndemo_after = 2\n");
    const ScoreTable table = {{"ace", 40}, {"bob", 30}, {"cy", 20}, {"dee", 10}, {"eve", 0},
                              {"fay", 0},  {"gus", 0},  {"hal", 0}, {"ivy", 0},  {"jo", 0}};
    Write_File(Scores_File(), Scores_Text(table));
    const std::string options = "sound_effects_volume 200\nmusic_volume 255\nlevel_reached 1\n";
    Write_File(Game_Folder() + "/options.dat", options);
    Start_Game();
    ASSERT_TRUE(Wait_For_Window(20000ms)) << Game_Output();
    ASSERT_TRUE(Wait_For_Menu(1)) << Describe_Menu(Last(), 1);
    const std::set<std::string> files_before = Files_Under(Game_Folder());

    ASSERT_TRUE(Wait_For(Demo_Shown, 20000ms)) << "no demo with its mark and the info bar\n" << Game_Output();
    Save_Screenshot(Last(), "demo.png");

    display_->Key("a", true);
    const auto pressed_at = std::chrono::steady_clock::now();
    const bool back = Wait_For([this](const Screenshot& shot) { return Menu_Shows(shot, 1); }, Scaled(1000ms));
    const auto took = std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now() - pressed_at);
    display_->Key("a", false);
    EXPECT_TRUE(back) << "the menu, Play lit as before, was not back within a second of the key: "
                      << Describe_Menu(Last(), 1);
    EXPECT_FALSE(Demo_Shown(Last()));
    std::printf("the menu was back %lld ms after the key\n", static_cast<long long>(took.count()));

    // Nothing the player keeps was written: no replay, the table and the options as they were.
    EXPECT_EQ(Files_Under(Game_Folder()), files_before);
    EXPECT_EQ(Read_File(Scores_File()), Scores_Text(table));
    EXPECT_EQ(Read_File(Game_Folder() + "/options.dat"), options);
}
