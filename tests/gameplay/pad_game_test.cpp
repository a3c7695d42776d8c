// Games played with a stand-in pad and with keys bound in a settings file: the stick and
// the direction pad steer as the arrows do, A fires, the shoulder buttons step through the
// weapons one per press, Start or B leaves for the menu; the other stick and the triggers
// never move the plane; a pad unplugged in play leaves for the menu as Esc does, and one
// unplugged at the menu changes nothing; a hit rumbles the pad.

#include <fstream>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/felt_hits.h"
#include "gameplay/game_loop.h"
#include "gameplay/input_actions.h"
#include "platform/input/pads.h"
#include "settings/game_places.h"
#include "settings/input_bindings.h"
#include "settings/pad_settings.h"
#include "settings/settings_places.h"
#include "tests/support/game_fixture.h"
#include "tests/support/stand_in_pad.h"

namespace {

constexpr int START_X = 287, START_Y = 380, STEP = 9;
using B = PadButtonEnum;

class PadGame : public HeadlessGame
{
protected:
    void SetUp() override
    {
        HeadlessGame::SetUp();
        Use_Input_Bindings(Default_Input_Bindings());
    }
    void TearDown() override
    {
        if (entered_) Game_Loop_Leave(loop_);
        pad_.reset();
        Use_Input_Bindings(Default_Input_Bindings());
        Use_Rumble_Percent(DEFAULT_RUMBLE_PERCENT);
        HeadlessGame::TearDown();
    }

    void Plug_In() { pad_ = std::make_unique<StandInPad>(); }
    void Start_New_Game()
    {
        Load_Level_List();
        Game_Loop_Enter(loop_);
        entered_ = true;
    }
    void Play(int n)
    {
        for (int i = 0; i < n; ++i) ASSERT_EQ(Game_Frame(loop_), FrameOutcome::play_on) << "frame " << i + 1;
    }
    // Where the plane is after `frames` more frames.
    std::pair<int, int> After(int frames)
    {
        Play(frames);
        return {plane_object.GetXPos(), plane_object.GetYPos()};
    }

    GameLoopTYPE loop_;
    std::unique_ptr<StandInPad> pad_;
    bool entered_ = false;
};

using Position = std::pair<int, int>;

TEST_F(PadGame, StickAndPadSteerAsTheArrowKeysDo)
{
    Plug_In();
    Start_New_Game();
    struct Lean { bool dpad; int x, y; Position moved; int image; } leans[] = {
        {false, -1, 0, {-2 * STEP, 0}, 0},
        {false, 1, 0, {2 * STEP, 0}, 4},
        {false, 0, -1, {0, -2 * STEP}, 2},
        {false, 0, 1, {0, 2 * STEP}, 2},
        {true, -1, 0, {-2 * STEP, 0}, 0},
        {true, 1, 0, {2 * STEP, 0}, 4},
        {true, 0, -1, {0, -2 * STEP}, 2},
        {true, 1, 1, {2 * STEP, 2 * STEP}, 4},
    };
    for (const Lean& lean : leans) {
        Play(3);  // let go: the plane levels out between the leans
        const Position before = {plane_object.GetXPos(), plane_object.GetYPos()};
        lean.dpad ? StandInPad::Dpad(lean.x, lean.y) : StandInPad::Lean(lean.x, lean.y);
        const Position after = After(2);
        StandInPad::Release_All();
        EXPECT_EQ(after, Position(before.first + lean.moved.first, before.second + lean.moved.second))
            << (lean.dpad ? "direction pad " : "stick ") << lean.x << ", " << lean.y;
        EXPECT_EQ(plane_object.GetImageIndex(), lean.image) << (lean.dpad ? "direction pad " : "stick ") << lean.x;
    }

    // Stick left with the Right key: neither wins, the plane holds its line and levels out.
    const Position before = {plane_object.GetXPos(), plane_object.GetYPos()};
    StandInPad::Lean(-1, 0);
    key[KEY_RIGHT] = 1;
    EXPECT_EQ(After(3), before);
    EXPECT_EQ(plane_object.GetImageIndex(), 2);
}

TEST_F(PadGame, TheRightStickAndTheTriggersDoNotMoveThePlane)
{
    Plug_In();
    Start_New_Game();
    for (PadAxisEnum axis : {PadAxisEnum::rightx, PadAxisEnum::righty})
        for (int sign : {-1, 1}) {
            StandInPad::Push(axis, sign);
            EXPECT_EQ(After(10), Position(START_X, START_Y)) << "right stick axis " << static_cast<int>(axis);
            StandInPad::Push(axis, 0);
        }
    StandInPad::Push(PadAxisEnum::lefttrigger, 1);
    StandInPad::Push(PadAxisEnum::righttrigger, 1);
    EXPECT_EQ(After(10), Position(START_X, START_Y));
    EXPECT_EQ(plane_object.GetImageIndex(), 2);
    EXPECT_TRUE(Sounds_Named("laser").empty());
}

TEST_F(PadGame, AFiresAtThePlanesPace)
{
    Plug_In();
    Start_New_Game();
    StandInPad::Button(B::a, true);
    Play(40);
    StandInPad::Button(B::a, false);
    Play(40);
    // One shot each 301 ticks, as with Ctrl: at the 1st, 20th and 39th frames.
    const std::vector<SoundEvent> shots = {
        {"laser", PLAY_START_TICK}, {"laser", PLAY_START_TICK + 19 * 16}, {"laser", PLAY_START_TICK + 38 * 16}};
    EXPECT_EQ(Sounds_Named("laser"), shots);
}

TEST_F(PadGame, ShoulderButtonsStepOnePerPressStoppingAtTheEnds)
{
    Plug_In();
    Start_New_Game();
    // Each press: held for a few frames, then let go for one.
    auto press = [&](B button) {
        StandInPad::Button(button, true);
        Play(5);
        StandInPad::Button(button, false);
        Play(1);
        return plane_object.GetWeapon();
    };
    EXPECT_EQ(press(B::rightshoulder), minigun);
    EXPECT_EQ(press(B::rightshoulder), plasma);
    EXPECT_EQ(press(B::y), torpedo);
    EXPECT_EQ(press(B::rightshoulder), torpedo);
    EXPECT_EQ(press(B::leftshoulder), plasma);
    EXPECT_EQ(press(B::x), minigun);
    EXPECT_EQ(press(B::leftshoulder), laser);
    EXPECT_EQ(press(B::leftshoulder), laser);

    // The step chooses the weapon as its key does: the shots sound like it.
    EXPECT_EQ(press(B::rightshoulder), minigun);
    sounds_.clear();
    StandInPad::Button(B::a, true);
    Play(19);  // one shot per 301 ticks
    ASSERT_EQ(sounds_.size(), 1u);
    EXPECT_EQ(sounds_[0].name, "minigun");
    StandInPad::Button(B::a, false);

    // A weapon key held in the frame of a step has the last word.
    StandInPad::Button(B::rightshoulder, true);
    key[KEY_1] = 1;
    Play(1);
    EXPECT_EQ(plane_object.GetWeapon(), laser);
}

TEST_F(PadGame, StartOrBLeavesTheGameAsEscDoes)
{
    Plug_In();
    for (B button : {B::start, B::b}) {
        Start_New_Game();
        StandInPad::Lean(-1, 0);
        const int x = plane_object.GetXPos();
        Play(3);
        StandInPad::Button(button, true);
        EXPECT_EQ(Game_Frame(loop_), FrameOutcome::left);
        EXPECT_TRUE(GAME_STARTED);
        EXPECT_EQ(plane_object.GetXPos(), x - 3 * STEP);  // the frame that leaves moves nothing
        Game_Loop_Leave(loop_);
        entered_ = false;
        StandInPad::Release_All();
    }
}

// A pad player ends "Game Over" with a button; fire, held from play, ends it only once let
// go and pressed again.
TEST_F(PadGame, GameOverWaitsForAFreshPadButton)
{
    Plug_In();
    Start_New_Game();
    plane_object.SetNumLives(1);
    plane_object.SetHealth(-20);
    StandInPad::Button(B::a, true);
    long polls_waiting = 0;
    Set_Input_Script([&](long) {
        if (GAME_STARTED) return;
        if (++polls_waiting == 6) StandInPad::Button(B::a, false);
        if (polls_waiting == 8) StandInPad::Button(B::a, true);
        if (polls_waiting > 50) Input_Queue_Key((KEY_SPACE << 8) | ' ');  // a failure, not a hang
    });
    EXPECT_EQ(Game_Frame(loop_), FrameOutcome::lost);
    Clear_Input_Script();
    EXPECT_EQ(polls_waiting, 8);
}

// Unplugged in play, the pad leaves the game for the menu at the next frame, as Esc would,
// and the game resumes where it was; unplugged while no game is played (at the menu), it
// does nothing when play begins. The keyboard plays on beside no pad at all.
TEST_F(PadGame, APadUnpluggedInPlayLeavesForTheMenuAndOneUnpluggedBeforeDoesNot)
{
    Plug_In();
    StandInPad::Unplug();  // at the menu
    Start_New_Game();
    Play(2);
    StandInPad::Lean(-1, 0);
    StandInPad::Button(B::a, true);
    EXPECT_EQ(After(2), Position(START_X - 2 * STEP, START_Y));

    // Its poll sees it gone while the stick leans and A is down: nothing it held is read.
    Set_Input_Script([](long) { StandInPad::Unplug(); });
    EXPECT_EQ(Game_Frame(loop_), FrameOutcome::left);
    Clear_Input_Script();
    EXPECT_TRUE(GAME_STARTED);
    EXPECT_TRUE(Last_Frame_Actions().Held(ActionEnum::menu));
    EXPECT_FALSE(Last_Frame_Actions().Held(ActionEnum::left));
    Game_Loop_Leave(loop_);
    entered_ = false;

    Start_New_Game();  // resumed: the menu is no longer asked for
    key[KEY_RIGHT] = 1;
    EXPECT_EQ(After(2), Position(START_X, START_Y));
}

// A hit the plane lives through rumbles the pad briefly at half the setting's strength, its
// destruction longer at the full setting; [pad] rumble = 0 never rumbles.
TEST_F(PadGame, AHitRumblesShortAndTheDestructionLonger)
{
    Plug_In();
    Start_New_Game();
    Play(2);
    const int asked = Pad_Rumbles().asked;
    plane_object.SetHealth(plane_object.GetHealth() - 10);  // hit since the last frame
    Play(1);
    ASSERT_EQ(Pad_Rumbles().asked, asked + 1);
    EXPECT_EQ(Pad_Rumbles().strength, 65535u * DEFAULT_RUMBLE_PERCENT / 100 / 2);
    EXPECT_EQ(Pad_Rumbles().ms, HIT_RUMBLE_MS);
    Play(3);
    EXPECT_EQ(Pad_Rumbles().asked, asked + 1) << "only a hit rumbles";

    // The destruction, seen as the frame's hits leave the plane without health.
    FeltHitsTYPE felt;
    Use_Rumble_Percent(100);
    felt.Feel(plane_object);
    plane_object.SetHealth(-5);
    felt.Feel(plane_object);
    ASSERT_EQ(Pad_Rumbles().asked, asked + 2);
    EXPECT_EQ(Pad_Rumbles().strength, 65535u);
    EXPECT_EQ(Pad_Rumbles().ms, DESTROYED_RUMBLE_MS);
    felt.Feel(plane_object);
    EXPECT_EQ(Pad_Rumbles().asked, asked + 2) << "once";

    Use_Rumble_Percent(0);
    plane_object.SetHealth(DEFAULT_HEALTH);
    felt.Feel(plane_object);
    plane_object.SetHealth(DEFAULT_HEALTH - 10);
    felt.Feel(plane_object);
    EXPECT_EQ(Pad_Rumbles().asked, asked + 2);
}

// The keys from a settings file, as the game reads it at start-up.
class BoundKeysGame : public PadGame
{
protected:
    std::string Bind(const std::string& text)
    {
        folder_->Write_Text("stratofire.cfg", text);
        std::ostringstream messages;
        const SettingsTYPE settings(Settings_Files_To_Read(Find_Settings_Places(Game_Places())));
        Use_Input_Bindings(Read_Input_Bindings(settings, messages));
        return messages.str();
    }
};

TEST_F(BoundKeysGame, ReboundFireKeyFiresAndTheOldOneDoesNot)
{
    EXPECT_EQ(Bind("[keys]\nfire = KEY_SPACE\nleft = KEY_A KEY_LEFT\n"), "");
    Start_New_Game();
    key[KEY_LCONTROL] = 1;
    key[KEY_RCONTROL] = 1;
    Play(40);
    EXPECT_TRUE(Sounds_Named("laser").empty());
    key[KEY_LCONTROL] = 0;
    key[KEY_RCONTROL] = 0;
    key[KEY_SPACE] = 1;
    Play(19);  // one shot per 301 ticks
    EXPECT_EQ(Sounds_Named("laser").size(), 1u);
    key[KEY_SPACE] = 0;

    key[KEY_A] = 1;
    EXPECT_EQ(After(1), Position(START_X - STEP, START_Y));
    key[KEY_A] = 0;
    key[KEY_LEFT] = 1;
    EXPECT_EQ(After(1), Position(START_X - 2 * STEP, START_Y));
}

TEST_F(BoundKeysGame, SpaceFiresBesideCtrlByDefault)
{
    Start_New_Game();
    key[KEY_SPACE] = 1;
    Play(19);  // one shot per 301 ticks
    EXPECT_EQ(Sounds_Named("laser").size(), 1u);
}

} // namespace
