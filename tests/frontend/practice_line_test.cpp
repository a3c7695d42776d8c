// The menu's practice line: shown once a level beyond the first was reached and no game
// waits to be resumed, lit and worked by the pointer, the keys and the pad beside the four
// items (which stay as they are), and a practice game kept out of the high scores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/main_menu.h"
#include "gameplay/game_start.h"
#include "gameplay/input_actions.h"
#include "gameplay/levels_reached.h"
#include "settings/settings_file.h"
#include "tests/support/front_end_data.h"
#include "tests/support/stand_in_pad.h"

namespace {

constexpr int WORDS_X = 210, LINE_Y = 308, BACK_ARROW_X = 100, ON_ARROW_X = 320;

// Each game the stand-in plays: the practice level it began with (0: for the high scores).
std::vector<int> practice_games;
bool practice_left_with_esc = false;

// A game that ends at once with a score that would enter the table, or is left with Esc.
void Stand_In_Practice_Game()
{
    if (!GAME_STARTED) Take_Practice_Ask();  // a new game, as Game_Init takes the ask
    practice_games.push_back(Practice_Level());
    GAME_STARTED = practice_left_with_esc;
    plane_object.SetScore(5000);
}

// Whether the practice line is drawn on the menu's surface: any pixel of its words.
bool Line_Drawn()
{
    for (int x = 120; x < 300; ++x)
        for (int y = LINE_Y - 3; y < LINE_Y + 5; ++y)
            if (getpixel(menu_buffer, x, y) != 0) return true;
    return false;
}

class PracticeLine : public FrontEndData
{
protected:
    void SetUp() override
    {
        FrontEndData::SetUp();
        Use_Input_Bindings(Default_Input_Bindings());
        practice_games.clear();
        practice_left_with_esc = false;
        Set_Menu_Game(Stand_In_Practice_Game);
        Write_File("scores.dat", Default_Scores());
    }
    void TearDown() override
    {
        Set_Menu_Game(nullptr);
        Remember_Levels_Reached(1, "");
        FrontEndData::TearDown();
    }

    static void Quit(ScriptedPlayer& player)
    {
        player.Click(200, 260).Idle(1).Press(KEY_ENTER);
    }
};

TEST_F(PracticeLine, OnlyLevel1ReachedShowsNoLineAndItsPlaceDoesNothing)
{
    bool drawn = true;
    ScriptedPlayer player;
    player.Idle(2).Then([&drawn] { drawn = Line_Drawn(); });
    player.Click(WORDS_X, LINE_Y).Idle(2);
    player.Tap(KEY_UP).Tap(KEY_ENTER);  // from nothing lit, Up lights Quit: there is no fifth stop
    player.Idle(1).Press(KEY_ENTER);     // Quit? Yes
    player.Start();
    Active_Menu();
    EXPECT_EQ(player.Passes(), player.Steps());
    EXPECT_FALSE(drawn);
    EXPECT_TRUE(practice_games.empty());
}

// The pointer: a click on the words starts practice at the level shown, the highest
// reached at first; the arrows step it within the levels reached, once a click.
TEST_F(PracticeLine, ThePointerStepsTheLevelWithTheArrowsAndStartsPracticeFromTheWords)
{
    Remember_Levels_Reached(4, "");
    bool drawn = false;
    ScriptedPlayer player;
    player.Idle(2).Then([&drawn] { drawn = Line_Drawn(); });
    player.Click(WORDS_X, LINE_Y).Idle(2);                          // level 4
    player.Click(ON_ARROW_X, LINE_Y).Idle(1);                       // no level 5 yet
    player.Point(BACK_ARROW_X, LINE_Y).Button(true).Idle(3).Button(false);  // held: one step
    player.Click(BACK_ARROW_X, LINE_Y).Idle(1).Click(WORDS_X, LINE_Y).Idle(2);  // level 2
    for (int i = 0; i < 3; ++i) player.Click(BACK_ARROW_X, LINE_Y).Idle(1);     // not below 1
    player.Click(WORDS_X, LINE_Y).Idle(2);
    player.Click(200, 70).Idle(2);                                  // Play: for the high scores
    player.Type(KEY_A, 'a').Press(KEY_ENTER).Release(KEY_ENTER).Click(100, 290).Idle(2);
    Quit(player);
    player.Start();
    Active_Menu();
    EXPECT_EQ(player.Passes(), player.Steps());
    EXPECT_TRUE(drawn);
    EXPECT_EQ(practice_games, (std::vector<int>{4, 2, 1, 0}));
    // Only the game for the high scores entered the table.
    EXPECT_EQ(Read_File("scores.dat").substr(0, 8), "a 5000\r\n");
    EXPECT_EQ(Read_File("scores.dat").substr(8), Default_Scores().substr(0, Default_Scores().size() - 13));
}

// The keys and the pad reach the line as a stop after Quit; there Left and Right step the
// level and choosing starts it.
TEST_F(PracticeLine, KeysAndThePadLightTheLineStepItsLevelAndStartIt)
{
    Remember_Levels_Reached(5, "");
    StandInPad pad;
    ScriptedPlayer player;
    player.Idle(1).Tap(KEY_UP);                       // from nothing lit, back round to the line
    player.Tap(KEY_LEFT).Tap(KEY_LEFT).Tap(KEY_RIGHT);  // level 4
    player.Tap(KEY_ENTER).Idle(2);
    player.Tap(KEY_DOWN).Tap(KEY_DOWN).Tap(KEY_DOWN).Tap(KEY_DOWN).Tap(KEY_DOWN);  // play... quit, the line
    player.Then([] { StandInPad::Dpad(-1, 0); });
    player.Then([] { StandInPad::Dpad(0, 0); });  // level 3
    player.Then([] { StandInPad::Button(PadButtonEnum::a, true); });
    player.Then([] { StandInPad::Button(PadButtonEnum::a, false); }).Idle(2);
    Quit(player);
    player.Start();
    Active_Menu();
    EXPECT_EQ(player.Passes(), player.Steps());
    EXPECT_EQ(practice_games, (std::vector<int>{4, 3}));
}

// A practice game left with Esc waits to be resumed: the line goes, and Play resumes it.
// Ended, it enters no high score whatever its score.
TEST_F(PracticeLine, APracticeGameLeftWithEscHidesTheLineUntilPlayEndsIt)
{
    Remember_Levels_Reached(3, "");
    bool drawn_while_left = true;
    ScriptedPlayer player;
    player.Idle(1).Then([] { practice_left_with_esc = true; });
    player.Click(WORDS_X, LINE_Y).Idle(3).Then([&drawn_while_left] { drawn_while_left = Line_Drawn(); });
    player.Click(WORDS_X, LINE_Y).Idle(2);  // no line there now
    player.Then([] { practice_left_with_esc = false; });
    player.Click(200, 70).Idle(3);          // Play resumes the practice game, which ends
    Quit(player);
    player.Start();
    Active_Menu();
    EXPECT_EQ(player.Passes(), player.Steps());
    EXPECT_FALSE(drawn_while_left);
    EXPECT_EQ(practice_games, (std::vector<int>{3, 3}));
    EXPECT_EQ(Read_File("scores.dat"), Default_Scores());
}

// --level: the practice game comes first, then the menu.
TEST_F(PracticeLine, APracticeGameAskedForOnTheCommandLineIsPlayedBeforeTheMenu)
{
    Remember_Levels_Reached(2, "");
    ScriptedPlayer player;
    player.Idle(1);
    Quit(player);
    player.Start();
    Active_Menu(2);
    EXPECT_EQ(player.Passes(), player.Steps());
    EXPECT_EQ(practice_games, (std::vector<int>{2}));
    EXPECT_EQ(Read_File("scores.dat"), Default_Scores());
}

} // namespace
