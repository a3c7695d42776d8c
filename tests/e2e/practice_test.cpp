// A practice game as a player meets it: chosen on the menu's practice line at a level
// reached, marked as practice while it plays, its win shown by the victory banner through a
// key held over the last kill, the high-score table untouched, and its replay verified by
// a fresh run of the program.

#include <chrono>

#include "tests/e2e/harness.h"

using namespace layout;

namespace {

// The menu's practice line: its words centred on x 211 at y 305, its arrows' parts at the
// ends; clicked under the words, so that the pointer leaves them to be read.
const int LINE_CENTRE_X = 211, LINE_TEXT_Y = 305, LINE_CLICK_Y = 314, LINE_WORDS_X = 211, LINE_BACK_ARROW_X = 100;
// The marks of a practice game at the top right, and the victory banner's two lines.
const int MARK_RIGHT = 632, MARK_Y = 8;
const int BANNER_FIRST_Y = 232, BANNER_SECOND_Y = 248;

bool Line_Shows(const Screenshot& shot, int level)
{
    const std::string words = "PRACTICE FROM LEVEL " + std::to_string(level);
    return Shows_Text(shot, Centred_Left(LINE_CENTRE_X, words), LINE_TEXT_Y, words);
}

// The practice mark, and under it the level being played.
bool Practice_Marked(const Screenshot& shot, int level, int playing)
{
    const std::string mark = "PRACTICE FROM LEVEL " + std::to_string(level);
    const std::string level_mark = "LEVEL " + std::to_string(playing);
    return Shows_Text(shot, MARK_RIGHT - Text_Width(mark), MARK_Y, mark) &&
           Shows_Text(shot, MARK_RIGHT - Text_Width(level_mark), MARK_Y + 12, level_mark) &&
           Shows_Text(shot, 45, INFO_Y, "Score:") && Shows_Text(shot, 485, INFO_Y, "Weapon:");
}

// A practice win says what it cleared and its score, not a whole game's.
bool Victory_Shown(const Screenshot& shot)
{
    const std::string cleared = "Practice from level 5 cleared", score = "Score: 0";
    return Shows_Text(shot, Centred_Left(320, cleared), BANNER_FIRST_Y, cleared) &&
           Shows_Text(shot, Centred_Left(320, score), BANNER_SECOND_Y, score);
}

} // namespace

TEST_F(PlayedGame, APracticeGameSaysSoLeavesTheTableAndItsWinShowsTheBannerThroughAHeldKey)
{
    // Levels 5 and 6 empty: a practice from level 5 clears it at once, shows the banner of
    // level 6 for 2.4 s of play, then clears that too.
    Use_Quiet_Levels();
    const ScoreTable table = {{"ace", 40}, {"bob", 30}, {"cy", 20}, {"dee", 10}, {"eve", 0},
                              {"fay", 0},  {"gus", 0},  {"hal", 0}, {"ivy", 0},  {"jo", 0}};
    Write_File(Scores_File(), Scores_Text(table));
    Write_File(Game_Folder() + "/options.dat", "sound_effects_volume 200\nmusic_volume 255\nlevel_reached 6\n");
    Start_Game();
    ASSERT_TRUE(Wait_For_Window(20000ms)) << Game_Output();
    Move_Mouse(500, 420);
    ASSERT_TRUE(Wait_For([](const Screenshot& shot) { return Line_Shows(shot, 6); }, 20000ms))
        << "no practice line at the highest level reached";
    Save_Screenshot(Last(), "practice-menu.png");
    ASSERT_TRUE(Click(LINE_BACK_ARROW_X, LINE_CLICK_Y, [](const Screenshot& shot) { return Line_Shows(shot, 5); }))
        << "the line's back arrow did not step to level 5";

    // Chosen: the count-down and the play that follows say it is practice. Space (fire) is
    // held from then on, through the win.
    ASSERT_TRUE(Click(LINE_WORDS_X, LINE_CLICK_Y, [](const Screenshot& shot) { return !Line_Shows(shot, 5); }))
        << "a click on the practice line's words did not leave the menu";
    ASSERT_TRUE(Wait_For([](const Screenshot& shot) { return Shows_Text(shot, 300, 250, "Level 5"); }, 20000ms))
        << "no count-down of level 5";
    display_->Key("space", true);
    ASSERT_TRUE(Wait_For([](const Screenshot& shot) { return Practice_Marked(shot, 5, 5); }, 20000ms))
        << "the practice game does not say so, and its level, beside the info bar";
    Save_Screenshot(Last(), "practice-play.png");
    ASSERT_TRUE(Wait_For([](const Screenshot& shot) { return Practice_Marked(shot, 5, 6); }, 20000ms))
        << "the level mark does not follow the game to level 6";

    ASSERT_TRUE(Wait_For(Victory_Shown, 20000ms)) << "no victory banner after the sixth level";
    const auto shown_at = std::chrono::steady_clock::now();
    Save_Screenshot(Last(), "victory.png");
    // The key held through the last kill does not take the banner away: it stands its
    // first second and beyond (three seconds in all), fire held all along.
    bool stood = true;
    while (std::chrono::steady_clock::now() < shown_at + 1500ms) stood = stood && Victory_Shown(Capture());
    display_->Key("space", false);
    EXPECT_TRUE(stood) << "the victory banner went within 1.5 s with fire held through the win";

    // Then the menu, without the high-score entry, the table as it was.
    ASSERT_TRUE(Wait_For([](const Screenshot& shot) { return Line_Shows(shot, 5); }, 20000ms))
        << "the menu did not come back after the practice game";
    EXPECT_FALSE(Box_Shows(Last(), "High Score!"));
    EXPECT_EQ(Read_File(Scores_File()), Scores_Text(table));

    // Its replay is kept as the last game alone, and a fresh run plays it to the same end.
    GameLaunch verify;
    verify.arguments = {"--replay", Game_Folder() + "/replays/last.sfr", "--verify"};
    verify.exit_checked = true;
    ProcessOptions options = Launch_Options(verify, "verify.log");
    const ExitStatus status = Run_To_End(options, Scaled(60000ms));
    const std::string said = Read_File(options.output_file);
    EXPECT_TRUE(status.exited && status.code == 0) << status.Describe() << "\n" << said;
    EXPECT_NE(said.find("level 6, lives 3"), std::string::npos) << said;
    EXPECT_NE(said.find(": matches\n"), std::string::npos) << said;
    EXPECT_EQ(Files_Under(Game_Folder() + "/replays"), (std::set<std::string>{"last.sfr"}));
    GameLaunch list;
    list.arguments = {"--replays"};
    list.exit_checked = true;
    options = Launch_Options(list, "list.log");
    EXPECT_TRUE(Run_To_End(options, Scaled(60000ms)).exited);
    EXPECT_NE(Read_File(options.output_file).find("/last.sfr (practice from level 5, score 0, level 6, "),
              std::string::npos)
        << Read_File(options.output_file);
}
