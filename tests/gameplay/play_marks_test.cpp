// The marks of the top right corner: the level being played, from the count-down on and
// through every level, under the practice mark in a practice game, and over the ships and
// shots that pass there.

#include <string>

#include <gtest/gtest.h>

#include "gameplay/game_loop.h"
#include "tests/support/game_fixture.h"

namespace {

constexpr int MARKS_RIGHT = 632;

bool Mark_Shown(const std::string& mark, int y)
{
    return Text_Drawn_Exactly(screen, mark, MARKS_RIGHT - 8 * static_cast<int>(mark.size()), y);
}

using PlayMarks = HeadlessGame;

TEST_F(PlayMarks, TheLevelShowsAtTheTopRightUnderThePracticeMarkAndOverTheShotsThere)
{
    struct Case
    {
        const char* what;
        int practice;      // 0: a game for the high scores
        int level;         // the level it starts at
        int level_mark_y;
    };
    const Case cases[] = {
        {"a game for the high scores", 0, 1, 8},
        {"practice from level 4", 4, 4, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Game_State();
        Load_Level_List();  // empty levels: each is won 151 frames after the one before
        if (c.practice) Ask_Practice(c.practice);
        const std::string practice_mark = c.practice ? "PRACTICE FROM LEVEL " + std::to_string(c.practice) : "";
        const std::string first_mark = "LEVEL " + std::to_string(c.level);
        int frames = 0, marked = 0;
        On_Frame_Shown([&] {
            ++frames;
            marked += Mark_Shown(first_mark, c.level_mark_y) && (!c.practice || Mark_Shown(practice_mark, 8));
        });
        GameLoopTYPE loop;
        Game_Loop_Enter(loop);
        // Two shots that stand still across both lines of marks.
        enemies->GetBullets()->Fire(600 - 17, 4 - 5, 0, 0, torpedo);
        enemies->GetBullets()->Fire(600 - 17, 14 - 5, 0, 0, torpedo);
        for (int frame = 0; frame < 100; ++frame) ASSERT_EQ(Game_Frame(loop), FrameOutcome::play_on);
        On_Frame_Shown([] {});
        EXPECT_EQ(marked, frames) << "of the count-down's frames and the first 100 of play";
        EXPECT_EQ(getpixel(screen, 601, 4), F_ENEMY_SHOT_COLOUR + torpedo) << "the shots are not there";

        // The next level's banner, then its squadron: the mark follows.
        const std::string next_mark = "LEVEL " + std::to_string(c.level + 1);
        while (level_index + 1 == c.level) ASSERT_EQ(Game_Frame(loop), FrameOutcome::play_on);
        ASSERT_EQ(Game_Frame(loop), FrameOutcome::play_on);
        EXPECT_TRUE(Mark_Shown(next_mark, c.level_mark_y));
        EXPECT_TRUE(!c.practice || Mark_Shown(practice_mark, 8));
        // The info bar, as it always is.
        EXPECT_TRUE(Text_Drawn_Exactly(screen, "Score:", 45, 462));
        Game_Loop_Leave(loop);
    }
}

} // namespace
