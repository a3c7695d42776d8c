// The menu's demo played headless from demos recorded here with the fixture's levels: each
// in turn to its end with its mark, ended at once by a press, and no game of the player's
// touched; a demo that cannot be played is left out and named once.

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "core/data_files.h"
#include "gameplay/game_loop.h"
#include "gameplay/levels_reached.h"
#include "replay/random_state.h"
#include "replay/commands/attract_demo.h"
#include "replay/replay_file.h"
#include "replay/replay_recorder.h"
#include "tests/support/game_fixture.h"
#include "tests/support/screen_text.h"
#include "tests/support/stand_in_pad.h"

namespace {

// Six level lines written as the fixture's level list; the test for demos made with other levels
// swaps in six other lines so a demo recorded with these no longer fits.
const std::vector<std::string> DEMO_LEVELS = {"3 0 0 0 0 1 0", "4 1 0 1 0 0 0 2 0", "4 2 0 2 0 3 0 0 0",
                                              "5 3 0 1 0 1 0 2 0 0 0", "5 0 0 1 0 2 0 3 0 0 0",
                                              "5 3 0 3 0 2 0 2 0 1 0"};
// A recording stops after this many frames of play; the score reached by then is what a whole
// playback must reproduce.
constexpr int DEMO_PLAY_FRAMES = 200;
// An unusual health set before each demo, so a demo that leaves the plane's health changed shows
// up.
constexpr int HEALTH_BEFORE = 37;

class AttractDemo : public HeadlessGame
{
protected:
    void SetUp() override
    {
        HeadlessGame::SetUp();
        // The levels are written and then loaded before any recording, so the demos are made with
        // exactly these.
        folder_->Write_Levels(DEMO_LEVELS);
        Load_Level_List();
        Remember_Levels_Reached(1, "");
    }

    void TearDown() override
    {
        // The input scripts capture test locals by reference; clearing the script here keeps it
        // from running after those locals are gone.
        Clear_Input_Script();
        HeadlessGame::TearDown();
    }

    // A game recorded as the player plays one, fire held with the torpedo, cut after
    // DEMO_PLAY_FRAMES frames of play and kept as the demo `file`; its score is noted.
    void Record_Demo(const DemoFileTYPE& file)
    {
        Set_Input_Script([](long) {
            key[KEY_4] = 1;
            key[KEY_LCONTROL] = 1;
        });
        // Cleared first so that the check after the loop ends a recording only when this run
        // started a game.
        GAME_STARTED = false;
        if (file.start_level > 1) Ask_Practice(file.start_level);
        GameLoopTYPE loop;
        Game_Loop_Enter(loop);
        // Play stops after DEMO_PLAY_FRAMES frames, or earlier as soon as a frame returns anything
        // but play_on.
        for (int frame = 0; frame < DEMO_PLAY_FRAMES && Game_Frame(loop) == FrameOutcome::play_on; ++frame) {
        }
        Game_Loop_Leave(loop);
        if (GAME_STARTED) End_Game_Recording();
        Clear_Input_Script();
        // The script held keys down; releasing them keeps them from carrying into the next
        // recording or into the demo.
        ScriptedKeysUp();
        std::filesystem::create_directories(DEMO_FOLDER);
        std::error_code error;
        ASSERT_TRUE(Write_Replay_File(file.name, Recorded_Replay(), error)) << error.message();
        // Keyed by start level, the level a played demo is identified by afterwards.
        scores_[file.start_level] = Recorded_Replay().footer.score;
    }

    void Record_Every_Demo()
    {
        for (const DemoFileTYPE& file : DEMO_FILES) Record_Demo(file);
    }

    static void ScriptedKeysUp()
    {
        for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
        mouse_b = 0;
    }

    // What a game of the player's would start from or leave, as it stands before a demo.
    void Note_The_Run()
    {
        // A fixed seed makes the random state known before it is taken, so any change made by a
        // demo is caught by the later comparison.
        std::srand(7);
        random_ = Take_Random_State();
        plane_object.SetHealth(HEALTH_BEFORE);
        // Kept as encoded bytes so the comparison covers the whole recorded game, header, moves
        // and footer.
        last_game_ = Encode_Replay(Recorded_Replay());
        reached_ = Highest_Level_Reached();
        practice_ = Practice_Level();
    }

    void Expect_The_Run_As_It_Was(const std::string& what) const
    {
        EXPECT_FALSE(GAME_STARTED) << what;
        EXPECT_TRUE(Take_Random_State() == random_) << what;
        EXPECT_EQ(plane_object.GetHealth(), HEALTH_BEFORE) << what;
        EXPECT_EQ(Practice_Level(), practice_) << what;
        EXPECT_EQ(Encode_Replay(Recorded_Replay()), last_game_) << what << ": the player's last game was touched";
        EXPECT_EQ(Highest_Level_Reached(), reached_) << what;
        EXPECT_TRUE(Recorder_Game_Complete()) << what;
    }

    std::map<int, int> scores_;  // by start level

private:
    RandomStateTYPE random_{};
    std::string last_game_;
    int reached_ = 0;
    int practice_ = 0;
};

TEST_F(AttractDemo, PlaysEachDemoInTurnToItsEndWithItsMarkAndLeavesTheRunAsItWas)
{
    Record_Every_Demo();
    Note_The_Run();
    bool marked = false;
    // Checked on every poll, so seeing the mark at any moment of any demo is enough.
    Set_Input_Script([&marked](long) { marked = marked || Shows_Text(buffer, "DEMO", 8, 8); });
    int leaves = 0;
    std::set<int> starts;
    for (std::size_t turn = 0; turn < std::size(DEMO_FILES); ++turn) {
        ASSERT_TRUE(Play_Attract_Demo([&leaves] { ++leaves; }));
        // level_index counts from 0, so 1 is added to get the level the demo started in.
        const int start = level_index + 1;  // each demo is cut in its first level
        starts.insert(start);
        // A demo stopped early or played out of step would end with a score different from the one
        // noted when it was recorded.
        EXPECT_EQ(plane_object.GetScore(), scores_[start]) << "the demo from level " << start << " was not played whole";
        Expect_The_Run_As_It_Was("after the demo from level " + std::to_string(start));
    }
    EXPECT_EQ(leaves, static_cast<int>(std::size(DEMO_FILES)));
    // A set, so the demos are expected to start in levels 1 and 4 only.
    EXPECT_EQ(starts, (std::set<int>{1, 4}));
    EXPECT_TRUE(marked);
}

TEST_F(AttractDemo, AKeyClickOrPadButtonEndsItAtOnceInTheCountDownOrInPlay)
{
    Record_Every_Demo();
    const StandInPad pad;
    struct Case {
        const char* what;
        std::function<void()> press;
    };
    const std::vector<Case> presses = {
        {"a letter", [] {
             key[KEY_A] = 1;
             Input_Queue_Key((KEY_A << 8) | 'a');
         }},
        {"Shift alone", [] { key[KEY_LSHIFT] = 1; }},
        {"a click", [] { mouse_b = 1; }},
        {"a pad button", [] { StandInPad::Button(PadButtonEnum::a, true); }},
    };
    // One press lands early in the count-down; the other comes more than twice COUNT_DOWN_FRAMES
    // plus 300 polls in, after the count-down, during play.
    const long COUNT_DOWN_POLL = 40, PLAY_POLL = 2 * COUNT_DOWN_FRAMES + 300;
    for (const Case& c : presses)
        for (long press_poll : {COUNT_DOWN_POLL, PLAY_POLL}) {
            const std::string what = std::string(c.what) + " at poll " + std::to_string(press_poll);
            Note_The_Run();
            // Starts at -1 so the poll of the press itself makes it 0: at least 0 means the demo
            // was still running at the press, and at most 3 means it ended within three polls
            // after.
            long polls_after = -1;
            Set_Input_Script([&](long poll) {
                if (poll == press_poll) c.press();
                if (poll >= press_poll) ++polls_after;
            });
            ASSERT_TRUE(Play_Attract_Demo([] {})) << what;
            EXPECT_GE(polls_after, 0) << what << ": the demo ended before the press";
            EXPECT_LE(polls_after, 3) << what;
            Clear_Input_Script();
            ScriptedKeysUp();
            // The pad button is released so the next case starts with nothing pressed.
            StandInPad::Button(PadButtonEnum::a, false);
            Expect_The_Run_As_It_Was(what);
            EXPECT_FALSE(Input_Keypressed()) << what << ": the key typed is left for the menu";
        }
}

TEST_F(AttractDemo, ADemoMissingOrMadeForOtherLevelsIsLeftOutAndNamedOnce)
{
    // Only the level 4 demo is recorded with the first levels, and the level 1 demo is removed, so
    // one demo is missing and, once the levels change, the other does not fit.
    Record_Demo(DEMO_FILES[1]);
    std::filesystem::remove(DEMO_FILES[0].name);
    folder_->Write_Levels({"1 0 0", "1 0 0", "1 0 0", "1 0 0", "1 0 0", "1 0 0"});
    Load_Level_List();
    int leaves = 0;
    testing::internal::CaptureStderr();
    // Called twice, but the captured output must hold each demo's line only once, and neither call
    // may run the leave callback.
    EXPECT_FALSE(Play_Attract_Demo([&leaves] { ++leaves; }));
    EXPECT_FALSE(Play_Attract_Demo([&leaves] { ++leaves; }));
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(leaves, 0);
    EXPECT_EQ(told, std::string("stratofire: the demo demos/level1.sfr is missing; the menu leaves it out\n") +
                        "stratofire: the demo demos/level4.sfr was recorded with other levels or pictures than this "
                        "game has: it cannot be played with these; the menu leaves it out\n");

    // The one that fits plays.
    Record_Demo(DEMO_FILES[0]);
    // Recorded with the levels now loaded, the level 1 demo fits them and plays, running the
    // callback once.
    EXPECT_TRUE(Play_Attract_Demo([&leaves] { ++leaves; }));
    EXPECT_EQ(leaves, 1);
}

} // namespace
