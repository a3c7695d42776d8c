// The replay: a simple pilot plays whole games, six levels, headless and frame by frame.
// The outcome (how the game ended, after how many frames, with what score and lives)
// depends on every rule of play: pacing, release of attackers, patterns, hits, scoring,
// lives and level advance. Any change to them changes these numbers.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/game_loop.h"
#include "tests/support/game_fixture.h"

namespace {

// Steers under the first attacker on the screen and fires plasma without pause; at
// "Game Over" it presses a key.
void Pilot(long)
{
    if (!GAME_STARTED) {
        Input_Queue_Key((KEY_SPACE << 8) | ' ');
        return;
    }
    for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
    key[KEY_3] = 1;
    key[KEY_LCONTROL] = 1;
    for (EnemyNodeTYPE* enemy = enemies->GetEnemyList(); enemy; enemy = enemy->next) {
        if (!enemy->attacking || enemy->ypos + EnemyHeights[enemy->TypeOfEnemy] <= 0) continue;
        int shot_centre = plane_object.GetXPos() + 17 + 2;
        int enemy_centre = enemy->xpos + EnemyWidths[enemy->TypeOfEnemy] / 2;
        if (shot_centre < enemy_centre - 4) key[KEY_RIGHT] = 1;
        if (shot_centre > enemy_centre + 4) key[KEY_LEFT] = 1;
        break;
    }
}

struct Replay
{
    FrameOutcome outcome;
    int frames;
    int score;
    int lives;
    int level;
    int tick;
    std::vector<int> level_frames;  // the frame at which each later level was loaded
    std::vector<int> life_frames;   // the frames at which a life was lost
};

class ReplayGame : public HeadlessGame
{
protected:
    Replay Play_Whole_Game()
    {
        Load_Level_List();
        Set_Input_Script(Pilot);
        GameLoopTYPE loop;
        Game_Loop_Enter(loop);
        Replay replay{FrameOutcome::play_on, 0, 0, 0, 0, 0, {}, {}};
        while (replay.outcome == FrameOutcome::play_on && replay.frames < 100000) {
            int level = level_index, lives = plane_object.GetNumLives();
            replay.outcome = Game_Frame(loop);
            ++replay.frames;
            if (level_index != level) replay.level_frames.push_back(replay.frames);
            if (plane_object.GetNumLives() != lives) replay.life_frames.push_back(replay.frames);
        }
        Game_Loop_Leave(loop);
        Clear_Input_Script();
        replay.score = plane_object.GetScore();
        replay.lives = plane_object.GetNumLives();
        replay.level = level_index;
        replay.tick = timer.load();
        return replay;
    }
};

} // namespace

TEST_F(ReplayGame, PilotLosesItsLastLifeInTheFourthLevel)
{
    folder_->Write_Levels({"3 0 0 0 0 1 0", "4 1 0 1 0 0 0 2 0", "4 2 0 2 0 3 0 0 0",
                           "5 3 0 1 0 1 0 2 0 0 0", "6 0 0 1 0 2 0 3 0 0 0 1 0", "6 3 0 3 0 2 0 2 0 1 0 1 0"});
    Replay replay = Play_Whole_Game();
    EXPECT_EQ(replay.outcome, FrameOutcome::lost);
    EXPECT_EQ(replay.frames, 1712);
    EXPECT_EQ(replay.score, 730);
    EXPECT_EQ(replay.lives, 0);
    EXPECT_EQ(replay.level, 3);
    // The last frame ends before its wait; "Game Over" then holds for 94 frames.
    EXPECT_EQ(replay.tick, 1712 + 1711 * 16 + 94 * 16);
    EXPECT_EQ(replay.level_frames, (std::vector<int>{509, 1003, 1563}));
    EXPECT_EQ(replay.life_frames, (std::vector<int>{1142, 1261, 1712}));
    EXPECT_FALSE(GAME_STARTED);
}

TEST_F(ReplayGame, PilotWinsAgainstScoutsAndFighters)
{
    // Ten scouts (20 points each) and three fighters (50), one fighter rammed (twice 50).
    folder_->Write_Levels({"1 0 0", "2 0 0 0 0", "2 0 0 1 0", "3 0 0 0 0 0 0", "2 1 0 0 0", "3 0 0 1 0 0 0"});
    Replay replay = Play_Whole_Game();
    EXPECT_EQ(replay.outcome, FrameOutcome::won);
    EXPECT_EQ(replay.frames, 2436);
    EXPECT_EQ(replay.score, 400);
    EXPECT_EQ(replay.lives, 1);
    EXPECT_EQ(replay.level, 5);
    // The victory banner's first second, then the pilot's key ends it.
    EXPECT_EQ(replay.tick, 1712 + 2435 * 16 + VICTORY_UNSKIPPED_FRAMES * 16);
    EXPECT_EQ(replay.level_frames, (std::vector<int>{365, 888, 1324, 1709, 2289}));
    EXPECT_EQ(replay.life_frames, (std::vector<int>{2375, 2411}));
    EXPECT_FALSE(GAME_STARTED);
}
