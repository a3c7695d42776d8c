// A whole game recorded through the game's own seams and played back from its replay:
// the same outcome, frame for frame the same pictures and sounds, whatever the keys held
// and the random sequence at playback. A replay that no longer fits the game says so.
// A pad unplugged in play leaves for the menu in the replay too; its hits rumble only
// while it is played, never while it is watched.

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/game_loop.h"
#include "replay/commands/replay_run.h"
#include "replay/fnv_hash.h"
#include "platform/input/pads.h"
#include "replay/replay_recorder.h"
#include "tests/support/game_fixture.h"
#include "tests/support/stand_in_pad.h"

namespace {

// Levels on which a steering pilot loses lives and reaches the fourth level.
const std::vector<std::string> LEVELS = {"3 0 0 0 0 1 0", "4 1 0 1 0 0 0 2 0", "4 2 0 2 0 3 0 0 0",
                                         "5 3 0 1 0 1 0 2 0 0 0", "6 0 0 1 0 2 0 3 0 0 0 1 0",
                                         "6 3 0 3 0 2 0 2 0 1 0 1 0"};
const int ESC_FRAME = 300;          // the player leaves for the menu here, and comes back
const int UNPLUG_FRAME = 700;       // a pad is unplugged here, which leaves for the menu too
const int SHOWN_FRAMES[] = {1, 150, 299, 301, 640, 1000};

std::uint64_t Screen_Digest()
{
    std::uint64_t digest = FNV_START;
    for (int y = 0; y < SCREEN_HEIGHT; ++y) digest = Fnv_Hash(screen->line[y], SCREEN_WIDTH, digest);
    return digest;
}

// Steers under the first attacker, fires without pause, and changes weapon as it goes:
// minigun, then plasma, then the torpedo. "Game Over" waits for a key.
void Steer(int frame)
{
    for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
    if (!GAME_STARTED) {
        Input_Queue_Key((KEY_SPACE << 8) | ' ');
        return;
    }
    if (frame == ESC_FRAME) key[KEY_ESC] = 1;
    if (frame == UNPLUG_FRAME && Pads_In_Use()) StandInPad::Unplug();
    key[frame < 200 ? KEY_2 : frame < 600 ? KEY_3 : KEY_4] = frame % 50 < 5;
    key[frame % 3 ? KEY_LCONTROL : KEY_SPACE] = 1;
    for (EnemyNodeTYPE* enemy = enemies->GetEnemyList(); enemy; enemy = enemy->next) {
        if (!enemy->attacking || enemy->ypos + EnemyHeights[enemy->TypeOfEnemy] <= 0) continue;
        int shot_centre = plane_object.GetXPos() + 19;
        int enemy_centre = enemy->xpos + EnemyWidths[enemy->TypeOfEnemy] / 2;
        if (shot_centre < enemy_centre - 4) key[KEY_RIGHT] = 1;
        if (shot_centre > enemy_centre + 4) key[KEY_LEFT] = 1;
        break;
    }
}

// The sounds from the count-down's "go" on, timed from it: a later game of a run starts
// with the counter far on (and its count-down does not wait for the counter's first frame).
std::vector<SoundEvent> From_Go(std::vector<SoundEvent> sounds)
{
    while (!sounds.empty() && sounds.front().name != "go") sounds.erase(sounds.begin());
    const int start = sounds.empty() ? 0 : sounds.front().tick;
    for (SoundEvent& sound : sounds) sound.tick -= start;
    return sounds;
}

struct PlayedGame
{
    std::map<int, std::uint64_t> screens;  // at SHOWN_FRAMES and the last frame
    std::vector<SoundEvent> sounds;
    int frames = 0;
    int left = 0;  // times the game was left for the menu
};

class RecordedGame : public HeadlessGame
{
protected:
    void SetUp() override
    {
        HeadlessGame::SetUp();
        folder_->Write_Levels(LEVELS);
        Load_Level_List();
    }

    void Note_Screen(PlayedGame& game, bool last)
    {
        for (int frame : SHOWN_FRAMES)
            if (frame == game.frames) game.screens[frame] = Screen_Digest();
        if (last) game.screens[game.frames] = Screen_Digest();
    }

    // Plays a game as the menu does, resuming it after Esc, until it is over.
    PlayedGame Play_And_Record()
    {
        PlayedGame game;
        Set_Input_Script([&game](long) { Steer(game.frames); });
        FrameOutcome outcome;
        do {
            GameLoopTYPE loop;
            Game_Loop_Enter(loop);
            do {
                outcome = Game_Frame(loop);
                ++game.frames;
                Note_Screen(game, outcome != FrameOutcome::play_on);
            } while (outcome == FrameOutcome::play_on);
            if (outcome == FrameOutcome::left) ++game.left;
            Game_Loop_Leave(loop);
        } while (outcome == FrameOutcome::left);
        Clear_Input_Script();
        game.sounds = sounds_;
        return game;
    }

    // The replay as it comes back from its file's bytes.
    static ReplayTYPE Through_The_File(const ReplayTYPE& replay)
    {
        ReplayTYPE read;
        EXPECT_EQ(Decode_Replay(Encode_Replay(replay), read).refusal, ReplayRefusalEnum::none);
        return read;
    }

    // Plays the replay back as a fresh run would, with other keys held all along and
    // another random sequence than the recording's.
    PlayedGame Play_Back(const ReplayTYPE& replay, ReplayOutcomeTYPE& outcome, const PlayedGame* recorded = nullptr)
    {
        Reset_Game_State();
        sounds_.clear();
        std::srand(4242);
        Set_Input_Script([](long) {
            for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
            key[KEY_LEFT] = key[KEY_ESC] = key[KEY_1] = 1;  // the viewer's keys play no part
        });
        PlayedGame game;
        outcome = Play_Back_Replay(replay, [&game, recorded] {
            ++game.frames;
            if (recorded && recorded->screens.count(game.frames)) game.screens[game.frames] = Screen_Digest();
            return true;
        });
        Clear_Input_Script();
        game.sounds = sounds_;
        return game;
    }
};

} // namespace

TEST_F(RecordedGame, PlaysBackFrameForFrameWithTheSamePicturesSoundsAndOutcome)
{
    const int rumbles_before = Pad_Rumbles().asked;
    PlayedGame recorded;
    {
        const StandInPad pad;
        recorded = Play_And_Record();
    }
    EXPECT_EQ(recorded.left, 2) << "Esc and the pad unplugged";
    const int rumbles_played = Pad_Rumbles().asked;
    EXPECT_GT(rumbles_played, rumbles_before) << "the plane was hit";
    ASSERT_TRUE(Recorder_Game_Complete());
    const ReplayTYPE replay = Through_The_File(Recorded_Replay());
    EXPECT_EQ(replay.footer.frames, static_cast<std::uint32_t>(recorded.frames));
    EXPECT_EQ(replay.footer.score, plane_object.GetScore());
    EXPECT_EQ(replay.footer.level, level_index + 1);
    EXPECT_EQ(replay.footer.lives, 0);
    EXPECT_EQ(replay.footer.end, ReplayEndEnum::lost);
    ASSERT_GT(replay.footer.level, 2) << "the game should see a few levels";
    ASSERT_GT(recorded.frames, 1000);

    // Pictures at chosen frames are compared as the frames are shown.
    ReplayOutcomeTYPE outcome;
    const PlayedGame played = Play_Back(replay, outcome, &recorded);
    EXPECT_TRUE(Replay_Matches(replay, outcome)) << Replay_Verdict(replay, outcome);
    EXPECT_EQ(played.screens, recorded.screens);
    EXPECT_EQ(played.sounds, recorded.sounds);
    EXPECT_EQ(Pad_Rumbles().asked, rumbles_played) << "a replay watched rumbles";
    EXPECT_EQ(Replay_Verdict(replay, outcome),
              "replay: score " + std::to_string(replay.footer.score) + ", level " + std::to_string(replay.footer.level) +
                  ", lives 0, frames " + std::to_string(recorded.frames) + ": matches");
}

TEST_F(RecordedGame, ALaterGameOfTheRunPlaysBackFromItsOwnRandomState)
{
    Play_And_Record();  // the first game of the run draws from the unseeded sequence
    sounds_.clear();
    const PlayedGame recorded = Play_And_Record();
    const ReplayTYPE replay = Through_The_File(Recorded_Replay());

    ReplayOutcomeTYPE outcome;
    const PlayedGame played = Play_Back(replay, outcome);
    EXPECT_TRUE(Replay_Matches(replay, outcome)) << Replay_Verdict(replay, outcome);
    EXPECT_EQ(From_Go(played.sounds), From_Go(recorded.sounds));
}

TEST_F(RecordedGame, AGameThatGoesItsOwnWayIsToldPlainly)
{
    Play_And_Record();
    ReplayTYPE replay = Through_The_File(Recorded_Replay());
    const std::int32_t score = replay.footer.score;

    // A recording that ended otherwise.
    replay.footer.score = score + 20;
    ReplayOutcomeTYPE outcome;
    Play_Back(replay, outcome);
    EXPECT_FALSE(Replay_Matches(replay, outcome));
    EXPECT_EQ(Replay_Verdict(replay, outcome),
              "replay: score " + std::to_string(score) + ", level " + std::to_string(replay.footer.level) +
                  ", lives 0, frames " + std::to_string(replay.footer.frames) +
                  ": differs from the recording (score " + std::to_string(score + 20) + ")");

    // Other levels: the game goes elsewhere, and a replay is refused before that.
    replay.footer.score = score;
    folder_->Write_Levels({"3 1 0 1 0 1 0", "1 0 0", "1 0 0", "1 0 0", "1 0 0", "1 0 0"});
    EXPECT_NE(Replay_Data_Problem(replay), "");
    const PlayedGame played = Play_Back(replay, outcome);
    EXPECT_FALSE(Replay_Matches(replay, outcome));
    EXPECT_TRUE(outcome.out_of_step) << Replay_Verdict(replay, outcome);
}

TEST_F(RecordedGame, TheLevelsAndPicturesItWasRecordedWithAreItsOwn)
{
    Play_And_Record();
    const ReplayTYPE replay = Recorded_Replay();
    EXPECT_EQ(Replay_Data_Problem(replay), "");
    // A picture that decides hits, changed by a pixel.
    BITMAP* shot = create_bitmap_ex(8, 4, 10);
    clear_to_color(shot, F_SHOT_COLOUR);
    putpixel(shot, 0, 0, 0);
    PALETTE pal;
    get_palette(pal);
    ASSERT_EQ(save_bmp("images/bullets_0.bmp", shot, pal), 0);
    destroy_bitmap(shot);
    EXPECT_NE(Replay_Data_Problem(replay), "");
}

TEST_F(RecordedGame, AGameTheProgramEndsInIsRecordedUnfinishedAndPlaysBackToWhereItStopped)
{
    // Left with Esc and never resumed: the program ends in the menu.
    Set_Input_Script([](long) {
        for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
        key[KEY_LCONTROL] = 1;
    });
    GameLoopTYPE loop;
    Game_Loop_Enter(loop);
    for (int frame = 1; frame < 400; ++frame) ASSERT_EQ(Game_Frame(loop), FrameOutcome::play_on);
    Set_Input_Script([](long) { key[KEY_ESC] = 1; });
    ASSERT_EQ(Game_Frame(loop), FrameOutcome::left);
    Game_Loop_Leave(loop);
    Clear_Input_Script();
    ASSERT_TRUE(Recorder_Game_Open());
    End_Game_Recording();  // as the program's shutdown does
    ASSERT_TRUE(Recorder_Game_Complete());
    const ReplayTYPE replay = Through_The_File(Recorded_Replay());
    EXPECT_EQ(replay.footer.end, ReplayEndEnum::unfinished);
    EXPECT_EQ(replay.footer.frames, 400u);
    EXPECT_EQ(replay.footer.lives, 3);

    ReplayOutcomeTYPE outcome;
    Play_Back(replay, outcome);
    EXPECT_TRUE(Replay_Matches(replay, outcome)) << Replay_Verdict(replay, outcome);
    EXPECT_TRUE(GAME_STARTED);
}

// Two games whose start the replay must hold, or a fresh run plays another game: one after a
// won game, which starts with the health that game ended with (a new game does not give it
// back), and a practice game from the fourth level.
TEST_F(RecordedGame, AGameAfterAWonOneAndAPracticeGamePlayBackFromTheirOwnStart)
{
    // Won over empty levels, with 37 health left.
    folder_->Write_Levels({"0", "0", "0", "0", "0", "0"});
    Load_Level_List();
    Set_Input_Script([](long) {
        if (GAME_STARTED && plane_object.GetHealth() == DEFAULT_HEALTH) plane_object.SetHealth(37);
    });
    GameLoopTYPE won;
    Game_Loop_Enter(won);
    while (Game_Frame(won) == FrameOutcome::play_on) {
    }
    Game_Loop_Leave(won);
    Clear_Input_Script();
    ASSERT_EQ(Recorded_Replay().footer.end, ReplayEndEnum::won);
    folder_->Write_Levels(LEVELS);
    Load_Level_List();

    for (int practice : {0, 4}) {
        SCOPED_TRACE(practice ? "practice from level 4" : "after a won game");
        if (practice) Ask_Practice(practice);
        sounds_.clear();
        const PlayedGame recorded = Play_And_Record();
        const ReplayTYPE replay = Through_The_File(Recorded_Replay());
        EXPECT_EQ(replay.header.start.level, practice ? 4 : 1);
        EXPECT_EQ(replay.header.start.health, practice ? DEFAULT_HEALTH : 37);
        EXPECT_EQ(replay.header.start.practice, practice != 0);
        EXPECT_GE(replay.footer.level, practice ? 4 : 1);

        ReplayOutcomeTYPE outcome;
        const PlayedGame played = Play_Back(replay, outcome, &recorded);
        EXPECT_TRUE(Replay_Matches(replay, outcome)) << Replay_Verdict(replay, outcome);
        EXPECT_EQ(played.screens, recorded.screens);
        EXPECT_EQ(From_Go(played.sounds), From_Go(recorded.sounds));
    }
}

// --verify counts frames, which is for checking; the screen tells players the minutes and
// seconds of play they make, at 16 ms a frame, to the nearest second.
TEST(ReplayLength, FramesForCheckingAndMinutesAndSecondsForPlayers)
{
    struct Case
    {
        std::uint32_t frames;
        const char* play_time;
    };
    const Case cases[] = {{0, "0 s"},       {31, "0 s"},          {32, "1 s"},          {2750, "44 s"},
                          {3750, "1 min 0 s"}, {9816, "2 min 37 s"}, {4000000000u, "1066666 min 40 s"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Length_Text(c.frames, LengthToldEnum::play_time), c.play_time) << c.frames;
        EXPECT_EQ(Length_Text(c.frames, LengthToldEnum::frames), "frames " + std::to_string(c.frames));
    }
}
