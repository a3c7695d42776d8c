// The victory banner: when the sixth squadron falls, "All six levels cleared" and the final
// score (or, for a practice game, what it cleared and its score) stand over the last frame
// for three seconds. What is pressed or held in its first second cannot end it; a fresh
// press after that does. A replay shows it and goes on.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "gameplay/game_loop.h"
#include "replay/commands/replay_run.h"
#include "replay/replay_recorder.h"
#include "tests/support/game_fixture.h"
#include "tests/support/screen_text.h"

namespace {

// The player's keys at each frame of the banner, counted from 0 (the frame that won).
using BannerKeys = std::function<void(int frame)>;

// A key pressed now: held, and in the keyboard buffer.
void Press_Key(int scancode)
{
    key[scancode] = 1;
    Input_Queue_Key(scancode << 8);
}

class Victory : public HeadlessGame
{
protected:
    // A practice game from the sixth level, empty, which its first frame of play wins.
    // Returns the frames the banner stood.
    int Banner_Frames(const BannerKeys& keys)
    {
        Load_Level_List();
        Ask_Practice(6);
        GameLoopTYPE loop;
        Game_Loop_Enter(loop);
        const int won_at = timer.load();
        Set_Input_Script([&keys, won_at](long) { keys((timer.load() - won_at) / 16); });
        EXPECT_EQ(Game_Frame(loop), FrameOutcome::won);
        const int frames = (timer.load() - won_at) / 16;
        Game_Loop_Leave(loop);
        Clear_Input_Script();
        EXPECT_FALSE(GAME_STARTED);
        return frames;
    }

    // The banner's two lines, each centred on x 320.
    static bool Banner_Shown(const std::string& first, const std::string& second)
    {
        return Text_Drawn_Exactly(screen, first, 320 - text_length(font, first.c_str()) / 2, 232) &&
               Text_Drawn_Exactly(screen, second, 320 - text_length(font, second.c_str()) / 2, 248);
    }
};

TEST_F(Victory, StandsThreeSecondsAndOnlyAFreshPressAfterItsFirstSecondEndsItSooner)
{
    const int AFTER_THE_FIRST_SECOND = VICTORY_UNSKIPPED_FRAMES + 20;
    struct Case
    {
        const char* what;
        BannerKeys keys;
        int frames;
    };
    const Case cases[] = {
        {"nothing pressed", [](int) {}, VICTORY_FRAMES},
        {"fire held through the win, repeating", [](int) { Press_Key(KEY_SPACE); }, VICTORY_FRAMES},
        {"a key pressed and let go in the first second",
         [](int frame) {
             if (frame == 10) Press_Key(KEY_ENTER);
             if (frame == 12) key[KEY_ENTER] = 0;
         },
         VICTORY_FRAMES},
        {"a key pressed in the first second and held on",
         [](int frame) {
             if (frame >= 30) Press_Key(KEY_ENTER);
         },
         VICTORY_FRAMES},
        {"a key pressed after the first second",
         [&](int frame) {
             if (frame == AFTER_THE_FIRST_SECOND) Press_Key(KEY_ENTER);
         },
         AFTER_THE_FIRST_SECOND},
        {"fire held through the win, let go and pressed again",
         [&](int frame) {
             if (frame < AFTER_THE_FIRST_SECOND - 5 || frame >= AFTER_THE_FIRST_SECOND) Press_Key(KEY_SPACE);
             else key[KEY_SPACE] = 0;
         },
         AFTER_THE_FIRST_SECOND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Game_State();
        EXPECT_EQ(Banner_Frames(c.keys), c.frames);
        EXPECT_TRUE(Banner_Shown("Practice from level 6 cleared", "Score: 0"));
    }
}

// The banner comes after the game's last frame: the replay of a won game still matches,
// and played back it shows the banner without waiting for anybody.
TEST_F(Victory, AReplayOfAWonGameMatchesAndShowsTheBannerWithoutWaiting)
{
    Banner_Frames([](int frame) {
        if (frame == 80) Press_Key(KEY_ENTER);
    });
    ASSERT_TRUE(Recorder_Game_Complete());
    const ReplayTYPE replay = Recorded_Replay();
    EXPECT_EQ(replay.footer.end, ReplayEndEnum::won);

    Reset_Game_State();
    clear(screen);
    const ReplayOutcomeTYPE outcome = Play_Back_Replay(replay);
    EXPECT_TRUE(Replay_Matches(replay, outcome)) << Replay_Verdict(replay, outcome);
    EXPECT_EQ(timer.load(), PLAY_START_TICK);  // the count-down, then no frame waited
    EXPECT_TRUE(Banner_Shown("Practice from level 6 cleared", "Score: 0"));
}

// A won game says all six levels were cleared with its final score; a practice game, which
// may have played one level, what it cleared and the score it made. A shot frozen across
// the banner does not touch its words: they stand on a black band.
TEST_F(Victory, AWonGameSaysAllSixLevelsAndAPracticeWinWhatItCleared)
{
    struct Case
    {
        int practice;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {0, "All six levels cleared", "Final score: 1234"},
        {4, "Practice from level 4 cleared", "Score: 1234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        Reset_Game_State();
        Load_Level_List();  // empty levels: each is won 151 frames after the one before
        if (c.practice) Ask_Practice(c.practice);
        GameLoopTYPE loop;
        Game_Loop_Enter(loop);
        plane_object.SetScore(1234);
        // A shot of the plane's that stands still from the band's top edge up.
        plane_object.GetBullets()->Fire(320 - 17, 218 - 5, 0, 0, torpedo);
        FrameOutcome outcome = FrameOutcome::play_on;
        for (int frame = 0; frame < 1000 && outcome == FrameOutcome::play_on; ++frame) outcome = Game_Frame(loop);
        Game_Loop_Leave(loop);
        ASSERT_EQ(outcome, FrameOutcome::won);
        EXPECT_TRUE(Banner_Shown(c.first, c.second));
        // The band: a line above and below the words, two characters beyond the longer.
        const int half_width = (static_cast<int>(std::string(c.first).size()) + 4) * 4;
        EXPECT_TRUE(Is_Blank(screen, 320 - half_width, 224, 320 + half_width - 1, 231));
        EXPECT_TRUE(Is_Blank(screen, 320 - half_width, 240, 320 + half_width - 1, 247));
        EXPECT_EQ(getpixel(screen, 321, 223), F_SHOT_COLOUR + torpedo) << "the shot is not across the banner";
    }
}

} // namespace
