#ifndef STRATOFIRE_TESTS_SUPPORT_SCORES_NOT_SAVED_H
#define STRATOFIRE_TESTS_SUPPORT_SCORES_NOT_SAVED_H

// The high-score entry played over a scores file the test has made unwritable: a score of
// 10, the name "a", Enter, the notice's Enter, then Esc from the table.

#include <allegro.h>
#include <gtest/gtest.h>

#include "frontend/high_score_screens.h"
#include "gameplay/globals.h"
#include "objects/plane.h"
#include "tests/support/screen_text.h"
#include "tests/support/scripted_player.h"

// True when the player was told "Scores not saved!".
inline bool Entry_Says_Scores_Not_Saved()
{
    plane_object.SetScore(10);
    bool notice_shown = false;
    ScriptedPlayer player;
    player.Idle(1).Type(KEY_A, 'a').Press(KEY_ENTER).Release(KEY_ENTER);
    player.Then([&] { notice_shown = Shows_Text(screen, "Scores not saved!", 320 - 68, 210); });
    player.Press(KEY_ENTER).Release(KEY_ENTER).Idle(1).Press(KEY_ESC);
    player.Start();
    Get_High_Score();
    EXPECT_EQ(player.Passes(), player.Steps());
    return notice_shown;
}

#endif
