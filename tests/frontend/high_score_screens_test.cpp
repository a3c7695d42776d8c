// The high-score screen and the high-score entry, with stand-in data in a scratch folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/high_score_screens.h"
#include "replay/random_state.h"
#include "replay/replay_places.h"
#include "replay/replay_recorder.h"
#include "tests/support/front_end_data.h"
#include "tests/support/scores_not_saved.h"
#include "tests/support/screen_text.h"

namespace {

// Screen points inside the reset and leave buttons, used by Reset and Leave_By_Button.
constexpr int SCORES_RESET_X = 100, SCORES_RESET_Y = 250, SCORES_LEAVE_X = 100, SCORES_LEAVE_Y = 290;

using HighScoreTest = FrontEndData;

std::string Table_Of(const std::string& name, int score)
{
    // Ten rows with the same name and score, in the file format Score_Lines builds.
    return FrontEndData::Score_Lines(std::vector<std::pair<std::string, int>>(10, {name, score}));
}

// Click reset, then answer the box by clicking "Yes" or "No".
void Reset(ScriptedPlayer& player, bool yes)
{
    // In the confirmation box "Yes" is at (280, 264) and "No" at (360, 264).
    player.Idle(1).Click(SCORES_RESET_X, SCORES_RESET_Y).Idle(1).Click(yes ? 280 : 360, 264).Idle(1);
}

void Leave_By_Button(ScriptedPlayer& player)
{
    // The button is left down; the test that needs a release sends it itself.
    player.Point(SCORES_LEAVE_X, SCORES_LEAVE_Y).Button(true);
}

TEST_F(HighScoreTest, HighlightsTheButtonUnderThePointer)
{
    struct Case {
        int x, y, button;
    };
    const std::vector<Case> cases = {
        {37, 240, 0},  {38, 233, 1},  {216, 265, 1}, {217, 240, 0}, {100, 232, 0},
        {100, 266, 0}, {100, 272, 0}, {100, 273, 2}, {216, 313, 2}, {100, 314, 0},
    };
    std::vector<int> shown(cases.size(), -1);
    ScriptedPlayer player;
    player.Idle(1);
    for (size_t i = 0; i < cases.size(); ++i) {
        player.Point(cases[i].x, cases[i].y).Idle(1);
        player.Then([&shown, i] { shown[i] = getpixel(screen, 40, 235) - SCORES_COLOUR; });
    }
    player.Press(KEY_ESC);
    player.Start();
    Display_High_Scores();
    // Equal counts mean the screen took every scripted step before it returned.
    EXPECT_EQ(player.Passes(), player.Steps());
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(shown[i], cases[i].button) << "pointer at " << cases[i].x << "," << cases[i].y;
    EXPECT_FALSE(Exists("scores.dat"));  // nothing was reset, so nothing is written
}

TEST_F(HighScoreTest, WritesTheFileOnLeavingOnlyAfterAConfirmedReset)
{
    struct Case {
        const char* what;
        bool reset, yes, by_esc;
    };
    const std::vector<Case> cases = {
        {"no reset, leave button", false, false, false},
        {"no reset, Esc", false, false, true},
        {"reset refused", true, false, false},
        {"reset, leave button", true, true, false},
        {"reset, Esc", true, true, true},
    };
    // Not in the order the game writes, LF line ends: an untouched file keeps every byte.
    const std::string original = "ace 300\nbob 200\ncat 100\n";
    for (const Case& c : cases) {
        // Each case starts from the same file, and Release_All drops any key or button the
        // previous case left down.
        Write_File("scores.dat", original);
        ScriptedPlayer::Release_All();
        std::string during_visit;
        ScriptedPlayer player;
        if (c.reset) Reset(player, c.yes);
        // The file read during the visit shows a confirmed reset is not written until the screen
        // is left.
        player.Idle(1).Then([&during_visit] { during_visit = Read_File("scores.dat"); });
        if (c.by_esc) player.Press(KEY_ESC);
        else Leave_By_Button(player);
        player.Start();
        Display_High_Scores();
        EXPECT_EQ(player.Passes(), player.Steps()) << c.what;
        EXPECT_EQ(during_visit, original) << c.what;
        EXPECT_EQ(Read_File("scores.dat"), c.reset && c.yes ? Default_Scores() : original) << c.what;
    }
}

TEST_F(HighScoreTest, AResetTableIsShownWithoutCharactersOfTheOldOne)
{
    Write_File("scores.dat", Table_Of("abcdefghij", 123456789));
    bool old_shown = false, new_shown = false;
    ScriptedPlayer player;
    player.Idle(1).Then([&] {
        // The old ten-letter name and nine-digit score, in row 1 before the reset.
        old_shown = Shows_Text(screen, "abcdefghij", 328, 170) && Shows_Text(screen, "123456789", 430, 170);
    });
    Reset(player, true);
    player.Idle(1).Then([&] {
        // Rows 1 and 10: the name, blank up to the score column, a lone 0 and blank after it
        // where the old score's digits were.
        new_shown = true;
        for (int y : {170, 350})
            new_shown = new_shown && Shows_Text(screen, "anonymous", 328, y) && Is_Blank(screen, 400, y, 429, y + 7) &&
                        Shows_Text(screen, "0", 430, y) && Is_Blank(screen, 438, y, 510, y + 7);
    });
    Leave_By_Button(player);
    player.Start();
    Display_High_Scores();
    EXPECT_EQ(player.Passes(), player.Steps());
    EXPECT_TRUE(old_shown);
    EXPECT_TRUE(new_shown);
}

TEST_F(HighScoreTest, AnEscThatAnswersTheBoxDoesNotAlsoLeaveTheScreen)
{
    Write_File("scores.dat", Table_Of("ace", 50));
    ScriptedPlayer player;
    // Esc is held for five idle steps while the box is open; if that press also left the screen,
    // the leave click would go untaken and the step count would not match.
    player.Idle(1).Click(SCORES_RESET_X, SCORES_RESET_Y).Idle(1).Press(KEY_ESC).Idle(5).Release(KEY_ESC).Idle(1);
    Leave_By_Button(player);
    player.Start();
    Display_High_Scores();
    EXPECT_EQ(player.Passes(), player.Steps());
    EXPECT_EQ(Read_File("scores.dat"), Table_Of("ace", 50));
}

// A folder in the file's place: the scores cannot be written there.
void Block_The_Scores_File()
{
    // A folder holding a file cannot be replaced by writing scores.dat.
    std::filesystem::create_directory("scores.dat");
    Write_File("scores.dat/keep", "x");
}

TEST_F(HighScoreTest, TellsThePlayerWhenTheResetCannotBeSaved)
{
    Block_The_Scores_File();
    bool notice_shown = false;
    ScriptedPlayer player;
    Reset(player, true);
    Leave_By_Button(player);
    // "Scores not saved!" is looked for at x 320 - 68.
    player.Idle(2).Then([&] { notice_shown = Shows_Text(screen, "Scores not saved!", 320 - 68, 210); });
    // The button is released, then Enter dismisses the notice.
    player.Button(false).Idle(1).Press(KEY_ENTER);
    player.Start();
    Display_High_Scores();
    EXPECT_EQ(player.Passes(), player.Steps());
    EXPECT_TRUE(notice_shown);
}

TEST_F(HighScoreTest, EntryReturnsAtOnceForAScoreBelowTheTable)
{
    Write_File("scores.dat", Table_Of("ace", 100));
    // 99 is below every score in the table, the lowest being 100.
    plane_object.SetScore(99);
    // The screen is filled with colour 9 first so that its clearing to 0 can be seen even though
    // the entry takes no input.
    clear_to_color(screen, 9);
    ScriptedPlayer player;
    player.Start();
    Get_High_Score();
    EXPECT_EQ(player.Passes(), 0);
    EXPECT_EQ(getpixel(screen, 320, 240), 0);
    EXPECT_EQ(Read_File("scores.dat"), Table_Of("ace", 100));
}

TEST_F(HighScoreTest, EntryStoresTheNamedScoreAndShowsTheTable)
{
    struct Case {
        const char* what;
        bool enter_held_from_game_over;
        const char* typed;
        int score;
        const char* first_line;
    };
    const std::vector<Case> cases = {
        {"equal to the lowest", false, "bob", 100, "bob 100\r\n"},
        {"empty name", false, "", 150, "anonymous 150\r\n"},
        {"Enter still held from Game Over", true, "zed", 150, "zed 150\r\n"},
        {"length limit", false, "abcdefghijkl", 150, "abcdefghij 150\r\n"},
    };
    for (const Case& c : cases) {
        Write_File("scores.dat", Table_Of("ace", 100));
        ScriptedPlayer::Release_All();
        // Setting the key array directly makes Enter already down when the entry starts.
        if (c.enter_held_from_game_over) key[KEY_ENTER] = 1;
        plane_object.SetScore(c.score);
        bool table_shown = false;
        ScriptedPlayer player;
        player.Idle(3).Release(KEY_ENTER);
        // The key code is found from KEY_A by the letter's offset, so the typed names use the
        // lowercase letters a to z only.
        for (const char* p = c.typed; *p; ++p) player.Type(KEY_A + (*p - 'a'), *p);
        player.Press(KEY_ENTER).Release(KEY_ENTER).Idle(1);
        std::string name = std::string(c.typed[0] ? c.typed : "anonymous").substr(0, 10);
        player.Then([&] { table_shown = Shows_Text(screen, name.c_str(), 328, 170); });
        player.Press(KEY_ESC);
        player.Start();
        Get_High_Score();
        EXPECT_EQ(player.Passes(), player.Steps()) << c.what;
        EXPECT_TRUE(table_shown) << c.what;
        std::string stored = Read_File("scores.dat");
        // The new entry is the first line, with CRLF line ends; a table of ten "ace 100" rows
        // still ends with one after the new row is added.
        EXPECT_EQ(stored.substr(0, std::string(c.first_line).size()), c.first_line) << c.what;
        EXPECT_EQ(stored.substr(stored.size() - 9), "ace 100\r\n") << c.what;
    }
}

// After a name is entered, the table marks the row just added, above every entry with a
// score not above it, until the table is reset.
TEST_F(HighScoreTest, TheTableMarksTheRowJustAddedUntilItIsReset)
{
    const std::string table = Score_Lines({{"ace", 900}, {"bob", 700}, {"cy", 500}, {"dee", 500}, {"ed", 300},
                                           {"flo", 100}, {"gil", 100}, {"hal", 50}, {"ian", 20}, {"jo", 10}});
    struct Case {
        int score, rank;
    };
    // 1000 beats every row, so it is rank 1; 500 ties cy and dee and goes above both, rank 3; 10
    // ties jo and goes above it, rank 10.
    for (const Case& c : {Case{1000, 1}, Case{500, 3}, Case{10, 10}}) {
        SCOPED_TRACE(c.score);
        Write_File("scores.dat", table);
        ScriptedPlayer::Release_All();
        plane_object.SetScore(c.score);
        std::vector<int> marked_rows, marked_after_reset;
        bool name_in_its_row = false;
        auto marked = [](std::vector<int>& rows) {
            for (int rank = 1; rank <= 10; ++rank)
                if (Shows_Text(screen, "<- NEW", 528, 150 + 20 * rank)) rows.push_back(rank);
        };
        ScriptedPlayer player;
        player.Idle(1).Type(KEY_Z, 'z').Press(KEY_ENTER).Release(KEY_ENTER).Idle(1);
        player.Then([&] {
            marked(marked_rows);
            name_in_its_row = Shows_Text(screen, "z ", 328, 150 + 20 * c.rank);
        });
        Reset(player, true);
        // After a confirmed reset no row carries the mark.
        player.Then([&] { marked(marked_after_reset); });
        player.Press(KEY_ESC);
        player.Start();
        Get_High_Score();
        EXPECT_EQ(player.Passes(), player.Steps());
        EXPECT_TRUE(name_in_its_row);
        EXPECT_EQ(marked_rows, std::vector<int>{c.rank});
        EXPECT_TRUE(marked_after_reset.empty());
    }

    // The table opened from the menu marks nothing.
    std::vector<int> rows;
    ScriptedPlayer player;
    player.Idle(1).Then([&] {
        for (int rank = 1; rank <= 10; ++rank)
            if (!Is_Blank(screen, 528, 150 + 20 * rank, 575, 157 + 20 * rank)) rows.push_back(rank);
    });
    player.Press(KEY_ESC);
    player.Start();
    Display_High_Scores();
    EXPECT_TRUE(rows.empty());
}

// The game just ended kept as the replay of its entry, or, when that cannot be written,
// a line under the table saying so.
TEST_F(HighScoreTest, TheTableSaysSoWhenTheEntrysReplayIsLost)
{
    Enter_Replays_Folder("scores.dat");
    for (bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "a folder in place of the replay's temporary file" : "written");
        Write_File("scores.dat", Table_Of("ace", 100));
        std::filesystem::remove_all("replays");
        std::filesystem::create_directory("replays");
        // A folder in place of the replay's temporary file keeps the replay from being written.
        if (blocked) std::filesystem::create_directories("replays/01-bob.sfr.tmp/inside");
        ReplayHeaderTYPE header;
        header.random_state = Take_Random_State();
        Recorder_New_Game(header);
        // A recorded game that ended with a score of 500, enough to enter the table with the name
        // typed below.
        Recorder_Game_Ends(500, 1, 0, ReplayEndEnum::lost);
        plane_object.SetScore(500);
        ScriptedPlayer::Release_All();
        bool line_shown = true;
        ScriptedPlayer player;
        player.Idle(1).Type(KEY_B, 'b').Type(KEY_O, 'o').Type(KEY_B, 'b').Press(KEY_ENTER).Release(KEY_ENTER).Idle(1);
        player.Then([&] { line_shown = Shows_Text(screen, "Replay not saved!", 300, 380); });
        player.Press(KEY_ESC);
        player.Start();
        ::testing::internal::CaptureStderr();
        Get_High_Score();
        const std::string told = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(player.Passes(), player.Steps());
        EXPECT_EQ(line_shown, blocked);
        EXPECT_EQ(told.empty(), !blocked) << told;
        EXPECT_EQ(std::filesystem::is_regular_file("replays/01-bob.sfr"), !blocked);
    }
    // The replays folder is reset before the next test.
    Enter_Replays_Folder("");
}

TEST_F(HighScoreTest, EntryTellsThePlayerWhenTheScoreCannotBeSaved)
{
    Block_The_Scores_File();
    // A folder blocks the file, and the entry must show that the score was not saved.
    EXPECT_TRUE(Entry_Says_Scores_Not_Saved());
}

} // namespace
