// The wait that ends "Game Over" and a watched replay: a key held when it starts (fire, an
// arrow, Right for fast-forward) repeats into the keyboard buffer; neither those repeats,
// nor those still in the buffer once it is let go, end the wait. A fresh press does.

#include <allegro.h>

#include <gtest/gtest.h>

#include "gameplay/game_loop.h"
#include "platform/input/input_seam.h"
#include "tests/support/headless_allegro.h"

TEST(WaitForKey, RepeatsOfAKeyHeldAtTheStartAreNoPressEvenOnceItIsLetGo)
{
    Start_Headless_Allegro();
    for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
    key[KEY_RIGHT] = 1;
    long ended_at = -1;
    Set_Input_Script([&ended_at](long poll) {
        ended_at = poll;
        if (poll < 3) Input_Queue_Key(KEY_RIGHT << 8);  // repeats while held
        if (poll == 3) {
            // A repeat lands in the buffer just before the key is let go in the same poll.
            Input_Queue_Key(KEY_RIGHT << 8);
            key[KEY_RIGHT] = 0;
        }
        if (poll == 6) Input_Queue_Key((KEY_SPACE << 8) | ' ');
    });
    Wait_For_Key();
    Clear_Input_Script();
    EXPECT_EQ(ended_at, 6);
}

// A click ends the wait as a key does, but not the button held since before it began.
TEST(WaitForKey, AClickEndsItButNotAButtonHeldAtTheStart)
{
    Start_Headless_Allegro();
    for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
    mouse_b = 1;
    long ended_at = -1;
    Set_Input_Script([&ended_at](long poll) {
        ended_at = poll;
        if (poll == 3) mouse_b = 0;
        if (poll == 5) mouse_b = 1;
    });
    Wait_For_Key();
    Clear_Input_Script();
    mouse_b = 0;
    EXPECT_EQ(ended_at, 5);
}
