// Practice games and the highest level reached, headless: a practice game starts at its
// level with a fresh plane and says so on every frame; a game for the high scores starts
// as the design has it; reaching a new level is saved at once, beside the volumes.

#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "gameplay/game_loop.h"
#include "gameplay/levels_reached.h"
#include "replay/commands/replay_run.h"
#include "replay/replay_recorder.h"
#include "tests/support/game_fixture.h"
#include "tests/support/text_files.h"

namespace {

const std::string PRACTICE_MARK = "PRACTICE FROM LEVEL 4";
constexpr int PRACTICE_MARK_X = 632 - 21 * 8, PRACTICE_MARK_Y = 8;

class PracticeGame : public HeadlessGame
{
protected:
    void TearDown() override
    {
        Remember_Levels_Reached(1, "");
        HeadlessGame::TearDown();
    }

    // The plane as a won game may leave it: few lives, some health, a heavy weapon, points.
    static void Leave_Plane_As_After_A_Won_Game()
    {
        plane_object.SetHealth(37);
        plane_object.SetNumLives(1);
        plane_object.SetWeapon(torpedo);
        plane_object.SetScore(900);
    }

    // The count-down's frames and the first frame of play: the level shown, and the mark.
    // (A later game's first count-down frame waits for nothing, so it is not seen here.)
    void Open_Game(GameLoopTYPE& loop, const std::string& level_text, bool marked)
    {
        int frames = 0, with_level = 0, with_mark = 0;
        On_Frame_Shown([&] {
            ++frames;
            with_level += Text_Drawn_Exactly(screen, level_text, 300, 250);
            with_mark += Text_Drawn_Exactly(screen, PRACTICE_MARK, PRACTICE_MARK_X, PRACTICE_MARK_Y);
        });
        Game_Loop_Enter(loop);
        const int count_down_frames = frames;
        EXPECT_GE(count_down_frames, COUNT_DOWN_FRAMES - 1);
        EXPECT_EQ(with_level, count_down_frames);
        ASSERT_EQ(Game_Frame(loop), FrameOutcome::play_on);
        On_Frame_Shown([] {});
        EXPECT_EQ(frames, count_down_frames + 1);
        EXPECT_EQ(with_mark, marked ? frames : 0);
        // The design's info bar, as it always is.
        EXPECT_TRUE(Text_Drawn_Exactly(screen, "Score:", 45, 462));
        EXPECT_TRUE(Text_Drawn_Exactly(screen, "Weapon:", 485, 462));
    }
};

TEST_F(PracticeGame, StartsAtItsLevelWithAFreshPlaneAndSaysSoUntilAGameForTheScores)
{
    folder_->Write_Levels({"1 0 0", "1 0 0", "1 0 0", "2 1 0 1 0", "1 0 0", "1 0 0"});
    Load_Level_List();
    Leave_Plane_As_After_A_Won_Game();
    Ask_Practice(4);
    GameLoopTYPE practice;
    Open_Game(practice, "Level 4", true);
    EXPECT_EQ(Practice_Level(), 4);
    EXPECT_EQ(level_index, 3);
    EXPECT_EQ(enemies->GetNumEnemiesLeft(), 2);
    EXPECT_EQ(plane_object.GetHealth(), DEFAULT_HEALTH);
    EXPECT_EQ(plane_object.GetNumLives(), 3);
    EXPECT_EQ(plane_object.GetWeapon(), laser);
    EXPECT_EQ(plane_object.GetScore(), 0);
    key[KEY_ESC] = 1;
    ASSERT_EQ(Game_Frame(practice), FrameOutcome::left);
    key[KEY_ESC] = 0;
    Game_Loop_Leave(practice);

    // The ask was for that game alone. A game for the high scores keeps the health the last
    // one ended with, as the design's new game does.
    GAME_STARTED = false;
    Leave_Plane_As_After_A_Won_Game();
    GameLoopTYPE scored;
    Open_Game(scored, "Level 1", false);
    EXPECT_EQ(Practice_Level(), 0);
    EXPECT_EQ(level_index, 0);
    EXPECT_EQ(plane_object.GetHealth(), 37);
    EXPECT_EQ(plane_object.GetNumLives(), 3);
    Game_Loop_Leave(scored);
}

// The record rises the moment a level is reached and is saved with the volumes then; a
// replay played back reaches nothing.
TEST_F(PracticeGame, ANewLevelReachedIsSavedAtOnceAndAReplayReachesNothing)
{
    Load_Level_List();  // empty levels: each is won 151 frames after the one before
    sample_vol = 10;
    stream_vol = 20;
    Remember_Levels_Reached(1, "options.dat");
    GameLoopTYPE loop;
    Game_Loop_Enter(loop);
    int frames = 0;
    while (level_index == 0 && frames < 1000) {
        ASSERT_EQ(Game_Frame(loop), FrameOutcome::play_on);
        ++frames;
    }
    EXPECT_EQ(Highest_Level_Reached(), 2);
    EXPECT_EQ(Read_File("options.dat"), "sound_effects_volume 10\nmusic_volume 20\nlevel_reached 2\n");
    while (level_index < 2) ASSERT_EQ(Game_Frame(loop), FrameOutcome::play_on);
    EXPECT_EQ(Read_File("options.dat"), "sound_effects_volume 10\nmusic_volume 20\nlevel_reached 3\n");
    Game_Loop_Leave(loop);
    End_Game_Recording();  // the game ends here, as the program's shutdown ends one
    const ReplayTYPE replay = Recorded_Replay();

    Reset_Game_State();
    Remember_Levels_Reached(1, "options.dat");
    std::remove("options.dat");
    const ReplayOutcomeTYPE outcome = Play_Back_Replay(replay);
    EXPECT_TRUE(Replay_Matches(replay, outcome)) << Replay_Verdict(replay, outcome);
    EXPECT_EQ(outcome.level, 3);
    EXPECT_EQ(Highest_Level_Reached(), 1);
    EXPECT_FALSE(std::filesystem::exists("options.dat"));
}

// Written as the options are: a failed write leaves the old file whole and is said in one
// line; the level counts for the rest of the run all the same.
TEST_F(PracticeGame, ALevelReachedThatCannotBeSavedLeavesTheOldFileAndIsSaid)
{
    const std::string old_options = "sound_effects_volume 1\nmusic_volume 2\n";
    Write_File("options.dat", old_options);
    std::filesystem::create_directory("options.dat.tmp");  // where the new file would be written first
    Remember_Levels_Reached(1, "options.dat");
    testing::internal::CaptureStderr();
    Level_Reached(3);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.rfind("stratofire: cannot save the level reached in options.dat (", 0), 0u) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    EXPECT_EQ(Read_File("options.dat"), old_options);
    EXPECT_EQ(Highest_Level_Reached(), 3);
    EXPECT_FALSE(std::filesystem::exists("options.dat.tmp/options.dat"));
}

} // namespace
