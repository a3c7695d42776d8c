// Games played with a stand-in gamepad and with keys bound in a settings file: the stick
// and the direction pad steer as the arrows do, a button fires, two buttons step through
// the weapons one per press, a button leaves for the menu; a stick at rest or a trigger
// never moves the plane, and a pad unplugged mid-game leaves the keyboard in charge.

#include <fstream>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/game_loop.h"
#include "gameplay/input_actions.h"
#include "settings/game_places.h"
#include "settings/input_bindings.h"
#include "settings/settings_places.h"
#include "tests/support/game_fixture.h"
#include "tests/support/stand_in_joystick.h"

namespace {

constexpr int START_X = 287, START_Y = 380, STEP = 9;
constexpr int FIRE_BUTTON = 0, PREVIOUS_BUTTON = 4, NEXT_BUTTON = 5, MENU_BUTTON = 7;

class JoystickGame : public HeadlessGame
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
        HeadlessGame::TearDown();
    }

    void Plug_In(const std::vector<int>& axes = StandInJoystick::Xbox_Axes())
    {
        pad_ = std::make_unique<StandInJoystick>(axes);
    }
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
    std::unique_ptr<StandInJoystick> pad_;
    bool entered_ = false;
};

using Position = std::pair<int, int>;

TEST_F(JoystickGame, StickAndPadSteerAsTheArrowKeysDo)
{
    Plug_In();
    Start_New_Game();
    struct Lean { int stick, x, y; Position moved; int image; } leans[] = {
        // The left stick, fully over and part way (an analogue stick past its dead zone).
        {0, -128, 0, {-2 * STEP, 0}, 0},
        {0, 128, 0, {2 * STEP, 0}, 4},
        {0, 0, -100, {0, -2 * STEP}, 2},
        {0, 0, 49, {0, 2 * STEP}, 2},
        // The direction pad, the library's last stick.
        {StandInJoystick::XBOX_PAD_STICK, -128, 0, {-2 * STEP, 0}, 0},
        {StandInJoystick::XBOX_PAD_STICK, 128, 0, {2 * STEP, 0}, 4},
        {StandInJoystick::XBOX_PAD_STICK, 0, -128, {0, -2 * STEP}, 2},
        {StandInJoystick::XBOX_PAD_STICK, 128, 128, {2 * STEP, 2 * STEP}, 4},
    };
    for (const Lean& lean : leans) {
        Play(3);  // let go: the plane levels out between the leans
        const Position before = {plane_object.GetXPos(), plane_object.GetYPos()};
        StandInJoystick::Lean(lean.stick, lean.x, lean.y);
        const Position after = After(2);
        StandInJoystick::Lean(lean.stick, 0, 0);
        EXPECT_EQ(after, Position(before.first + lean.moved.first, before.second + lean.moved.second))
            << "stick " << lean.stick << " at " << lean.x << ", " << lean.y;
        EXPECT_EQ(plane_object.GetImageIndex(), lean.image) << "stick " << lean.stick << " at " << lean.x;
    }

    // Stick left with the Right key: neither wins, the plane holds its line and levels out.
    const Position before = {plane_object.GetXPos(), plane_object.GetYPos()};
    StandInJoystick::Lean(0, -128, 0);
    key[KEY_RIGHT] = 1;
    EXPECT_EQ(After(3), before);
    EXPECT_EQ(plane_object.GetImageIndex(), 2);
}

TEST_F(JoystickGame, StickAtRestAndTriggersDoNotMoveThePlane)
{
    Start_New_Game();
    struct Pad { const char* name; std::vector<int> axes; } pads[] = {
        {"xbox", StandInJoystick::Xbox_Axes()},
        {"six axes", StandInJoystick::Six_Axes_With_Triggers()},
    };
    for (const Pad& pad : pads) {
        pad_.reset();
        Plug_In(pad.axes);
        // A worn stick resting off its centre, up to the dead zone, on both axes.
        for (auto [x, y] : {std::pair{30, -40}, std::pair{-JOYSTICK_DEAD_ZONE, JOYSTICK_DEAD_ZONE}}) {
            StandInJoystick::Lean(0, x, y);
            EXPECT_EQ(After(20), Position(START_X, START_Y)) << pad.name << ": stick at " << x << ", " << y;
            EXPECT_EQ(plane_object.GetImageIndex(), 2) << pad.name;
        }
        StandInJoystick::Lean(0, 0, 0);
        // Triggers rest at one end and are pulled to the other: never a direction.
        for (int pull : {-128, 128}) {
            for (std::size_t a = 0; a < pad.axes.size(); ++a)
                if (pad.axes[a] == -128) StandInJoystick::Axis(static_cast<int>(a / 2), static_cast<int>(a % 2), pull);
            EXPECT_EQ(After(10), Position(START_X, START_Y)) << pad.name << ": triggers at " << pull;
        }
    }
    // On the pad without direction-pad axes, the right stick shares the last pair with a
    // trigger: that pair is no direction pad.
    StandInJoystick::Axis(2, 0, 128);
    EXPECT_EQ(After(5), Position(START_X, START_Y));
}

TEST_F(JoystickGame, FireButtonFiresAtThePlanesPace)
{
    Plug_In();
    Start_New_Game();
    StandInJoystick::Button(FIRE_BUTTON, true);
    Play(40);
    StandInJoystick::Button(FIRE_BUTTON, false);
    Play(40);
    // One shot each 301 ticks, as with Ctrl: at the 1st, 20th and 39th frames.
    const std::vector<SoundEvent> shots = {
        {"laser", PLAY_START_TICK}, {"laser", PLAY_START_TICK + 19 * 16}, {"laser", PLAY_START_TICK + 38 * 16}};
    EXPECT_EQ(Sounds_Named("laser"), shots);
}

TEST_F(JoystickGame, WeaponButtonsStepOnePerPressStoppingAtTheEnds)
{
    Plug_In();
    Start_New_Game();
    // Each press: held for a few frames, then let go for one.
    auto press = [&](int button) {
        StandInJoystick::Button(button, true);
        Play(5);
        StandInJoystick::Button(button, false);
        Play(1);
        return plane_object.GetWeapon();
    };
    EXPECT_EQ(press(NEXT_BUTTON), minigun);
    EXPECT_EQ(press(NEXT_BUTTON), plasma);
    EXPECT_EQ(press(NEXT_BUTTON), torpedo);
    EXPECT_EQ(press(NEXT_BUTTON), torpedo);
    EXPECT_EQ(press(PREVIOUS_BUTTON), plasma);
    EXPECT_EQ(press(PREVIOUS_BUTTON), minigun);
    EXPECT_EQ(press(PREVIOUS_BUTTON), laser);
    EXPECT_EQ(press(PREVIOUS_BUTTON), laser);

    // The step chooses the weapon as its key does: the shots sound like it.
    EXPECT_EQ(press(NEXT_BUTTON), minigun);
    sounds_.clear();
    StandInJoystick::Button(FIRE_BUTTON, true);
    Play(19);  // one shot per 301 ticks
    ASSERT_EQ(sounds_.size(), 1u);
    EXPECT_EQ(sounds_[0].name, "minigun");
    StandInJoystick::Button(FIRE_BUTTON, false);

    // A weapon key held in the frame of a step has the last word.
    StandInJoystick::Button(NEXT_BUTTON, true);
    key[KEY_1] = 1;
    Play(1);
    EXPECT_EQ(plane_object.GetWeapon(), laser);
}

TEST_F(JoystickGame, MenuButtonLeavesTheGameAsEscDoes)
{
    Plug_In();
    Start_New_Game();
    StandInJoystick::Lean(0, -128, 0);
    Play(3);
    StandInJoystick::Button(MENU_BUTTON, true);
    EXPECT_EQ(Game_Frame(loop_), FrameOutcome::left);
    EXPECT_TRUE(GAME_STARTED);
    EXPECT_EQ(plane_object.GetXPos(), START_X - 3 * STEP);  // the frame that leaves moves nothing
}

// A pad player ends "Game Over" with a button; fire, held from play, ends it only once let
// go and pressed again.
TEST_F(JoystickGame, GameOverWaitsForAFreshPadButton)
{
    Plug_In();
    Start_New_Game();
    plane_object.SetNumLives(1);
    plane_object.SetHealth(-20);
    StandInJoystick::Button(FIRE_BUTTON, true);
    long polls_waiting = 0;
    Set_Input_Script([&](long) {
        if (GAME_STARTED) return;
        if (++polls_waiting == 6) StandInJoystick::Button(FIRE_BUTTON, false);
        if (polls_waiting == 8) StandInJoystick::Button(FIRE_BUTTON, true);
        if (polls_waiting > 50) Input_Queue_Key((KEY_SPACE << 8) | ' ');  // a failure, not a hang
    });
    EXPECT_EQ(Game_Frame(loop_), FrameOutcome::lost);
    Clear_Input_Script();
    EXPECT_EQ(polls_waiting, 8);
}

TEST_F(JoystickGame, UnpluggedPadLeavesTheKeyboardPlaying)
{
    Plug_In();
    Start_New_Game();
    StandInJoystick::Lean(0, -128, 0);
    StandInJoystick::Button(FIRE_BUTTON, true);
    EXPECT_EQ(After(2), Position(START_X - 2 * STEP, START_Y));

    // Its device goes while the stick leans and the button is down: the library keeps
    // that state, the game no longer reads it.
    bool present = false;
    Set_Joystick_Device_Check([&] { return present; });
    sounds_.clear();
    EXPECT_EQ(After(40), Position(START_X - 2 * STEP, START_Y));
    EXPECT_TRUE(Sounds_Named("laser").empty());
    EXPECT_EQ(plane_object.GetImageIndex(), 2);
    present = true;  // plugged in again: the library does not reopen it
    EXPECT_EQ(After(2), Position(START_X - 2 * STEP, START_Y));

    key[KEY_RIGHT] = 1;
    key[KEY_LCONTROL] = 1;
    EXPECT_EQ(After(2), Position(START_X, START_Y));
    EXPECT_EQ(Sounds_Named("laser").size(), 1u);

    // The library reporting no joystick at all: the same.
    key[KEY_RIGHT] = 0;
    Set_Joystick_Device_Check(nullptr);
    StandInJoystick::Unplug();
    EXPECT_EQ(After(2), Position(START_X, START_Y));
}

// The keys from a settings file, as the game reads it at start-up.
class BoundKeysGame : public JoystickGame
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
