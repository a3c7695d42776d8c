// The menu left alone plays its demo: when, what puts it off, and the menu as it was after.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frontend/main_menu.h"
#include "tests/support/front_end_data.h"
#include "tests/support/stand_in_pad.h"

namespace {

constexpr int DEMO_MS = 30000;  // the default of [menu] demo_after

// The stand-in demo: notes the clock at each call and leaves the menu, then does what
// the test asks (a press that ends it, held on into the menu).
std::vector<long long> demos_at;
std::function<void()> press_ending_the_demo;
int games_left = 0;

bool Stand_In_Demo(const std::function<void()>& leave_menu)
{
    demos_at.push_back(Clock_Ms());
    leave_menu();
    if (press_ending_the_demo) press_ending_the_demo();
    return true;
}

void Game_Left_For_The_Menu()
{
    ++games_left;
    GAME_STARTED = true;  // left with Esc: it waits to be resumed
}

class MenuDemoTest : public FrontEndData
{
protected:
    void SetUp() override
    {
        FrontEndData::SetUp();
        demos_at.clear();
        press_ending_the_demo = nullptr;
        games_left = 0;
        Set_Menu_Demo(Stand_In_Demo);
        Set_Menu_Game(Game_Left_For_The_Menu);
    }
    void TearDown() override
    {
        Set_Menu_Demo(nullptr);
        Set_Menu_Game(nullptr);
        GAME_STARTED = false;
        FrontEndData::TearDown();
    }

    // Runs the menu through `script`, then quits it.
    static void Run(ScriptedPlayer& player)
    {
        player.Click(200, 260).Idle(1).Press(KEY_ENTER);
        player.Start();
        Active_Menu();
    }
};

TEST_F(MenuDemoTest, ThirtySecondsLeftAloneBringTheDemoAndAnyInputMeanwhileStartsTheWaitAgain)
{
    struct Case {
        const char* what;
        std::function<void()> start, stop;
    };
    const StandInPad pad;
    const std::vector<Case> cases = {
        {"pointer moved", [] { mouse_x = 500; }, [] {}},
        {"key held", [] { key[KEY_LSHIFT] = 1; }, [] { key[KEY_LSHIFT] = 0; }},
        {"mouse button held", [] { mouse_b = 2; }, [] { mouse_b = 0; }},
        {"pad button held", [] { StandInPad::Button(PadButtonEnum::y, true); },
         [] { StandInPad::Button(PadButtonEnum::y, false); }},
        {"pad button held by number", [] { StandInPad::Numbered(12, true); }, [] { StandInPad::Numbered(12, false); }},
        {"stick pushed", [] { StandInPad::Lean(1, 0); }, [] { StandInPad::Lean(0, 0); }},
        {"trigger pulled", [] { StandInPad::Push(PadAxisEnum::righttrigger, 1); },
         [] { StandInPad::Push(PadAxisEnum::righttrigger, 0); }},
    };
    for (const Case& c : cases) {
        demos_at.clear();
        ScriptedPlayer::Release_All();
        mouse_x = mouse_y = 450;  // over no item
        ScriptedPlayer player;
        // The input is seen in one pass only, at 29.999 s; the demo comes 30 s after it.
        player.Wait(DEMO_MS - 1).Then(c.start).Then(c.stop).Wait(DEMO_MS - 1).Wait(1).Idle(1);
        Run(player);
        ASSERT_EQ(demos_at.size(), 1u) << c.what;
        EXPECT_EQ(demos_at[0], 2LL * DEMO_MS - 1) << c.what;
    }
}

TEST_F(MenuDemoTest, NoDemoPlaysWhileAGameWaitsToBeResumed)
{
    ScriptedPlayer player;
    player.Click(200, 70).Idle(1);  // play, then Esc
    player.Point(450, 450).Wait(3 * DEMO_MS).Idle(2);
    Run(player);
    EXPECT_EQ(games_left, 1);
    EXPECT_TRUE(demos_at.empty());
}

TEST_F(MenuDemoTest, ThePressThatEndsTheDemoDoesNothingAtTheMenu)
{
    int lit_after = -1;
    press_ending_the_demo = [] {
        key[KEY_ENTER] = 1;
        key[KEY_DOWN] = 1;
        mouse_b = 1;
    };
    ScriptedPlayer player;  // Play lit from the start
    player.Wait(DEMO_MS).Idle(3);
    player.Then([&lit_after] { lit_after = getpixel(menu_buffer, 75, 5) - MENU_COLOUR; });
    player.Then([] { ScriptedPlayer::Release_All(); }).Idle(2);
    Run(player);
    EXPECT_EQ(demos_at.size(), 1u);
    EXPECT_EQ(games_left, 0);
    EXPECT_EQ(lit_after, 1) << "the arrow held moved the highlight";
    EXPECT_EQ(player.Passes(), player.Steps());
}

} // namespace
