// The options screen, played through its loop with stand-in data.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frontend/options_screen.h"
#include "tests/support/front_end_data.h"
#include "tests/support/screen_text.h"

namespace {

// Each test scripts a ScriptedPlayer with pointer moves, clicks, typed keys and checks, starts it,
// runs Display_Options until the script leaves the screen, then compares Passes with Steps to show
// every scripted step was played. The screen therefore neither left early nor kept waiting past
// the script. The tests cover which button the pointer lights, the volume prompts, the defaults
// box, and presses already held when a box or the screen opens.
constexpr int SOUND_Y = 250, MUSIC_Y = 290, DEFAULTS_Y = 320, LEAVE_Y = 360, BUTTON_X = 100;

using OptionsTest = FrontEndData;

void Type_Digits(ScriptedPlayer& player, const std::string& digits)
{
    for (char ch : digits) {
        // Digits map to KEY_0 onward and everything else to KEY_A onward, so callers pass only
        // digits and lowercase letters; 'a' in "12a" becomes KEY_A.
        int scancode = ch >= '0' && ch <= '9' ? KEY_0 + (ch - '0') : KEY_A + (ch - 'a');
        player.Type(scancode, ch);
    }
}

// Enter held a few passes, as a person would: a refused answer must not end the next prompt.
void Answer(ScriptedPlayer& player, const std::string& typed)
{
    Type_Digits(player, typed);
    player.Press(KEY_ENTER).Idle(3).Release(KEY_ENTER);
}

TEST_F(OptionsTest, HighlightsTheButtonUnderThePointer)
{
    struct Case {
        int x, y, button;
    };
    // Each case pairs a pointer position with the button it should light, 0 for none, placed on
    // both sides of each edge: y 262 still lights button 1, y 274 lights none and y 275 lights
    // button 2.
    const std::vector<Case> cases = {
        {37, 240, 0},  {38, 236, 1},  {279, 262, 1}, {280, 240, 0}, {100, 235, 0}, {100, 263, 0},
        {100, 274, 0}, {100, 275, 2}, {100, 300, 2}, {100, 301, 0}, {100, 312, 0}, {100, 313, 3},
        {100, 339, 3}, {100, 340, 0}, {100, 349, 0}, {100, 350, 4}, {279, 377, 4}, {100, 378, 0},
    };
    // -1 stays only where a check never ran.
    std::vector<int> shown(cases.size(), -1);
    ScriptedPlayer player;
    player.Idle(1);
    for (size_t i = 0; i < cases.size(); ++i) {
        // Drawn in the pass that sees the pointer, on screen from the next pass's copy.
        player.Point(cases[i].x, cases[i].y).Idle(1);
        // The pixel at (40, 235) less OPTIONS_COLOUR is read as the lit button's number.
        player.Then([&shown, i] { shown[i] = getpixel(screen, 40, 235) - OPTIONS_COLOUR; });
    }
    player.Press(KEY_ESC);
    player.Start();
    Display_Options();
    EXPECT_EQ(player.Passes(), player.Steps());
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(shown[i], cases[i].button) << "pointer at " << cases[i].x << "," << cases[i].y;
}

TEST_F(OptionsTest, StoresVolumesFrom0To255AndAsksAgainForAnythingElse)
{
    struct Case {
        const char* what;
        int button_y;
        std::vector<std::string> answers;
        int sample_expected, stream_expected;
    };
    // Each answer list ends with the one accepted: "256" and "12a" are refused and asked again,
    // and an empty answer stores 0. The untouched volume keeps its default, 200 for samples and
    // 255 for music, as the defaults test also shows.
    const std::vector<Case> cases = {
        {"zero", SOUND_Y, {"0"}, 0, 255},
        {"top", SOUND_Y, {"255"}, 255, 255},
        {"too high", SOUND_Y, {"256", "7"}, 7, 255},
        {"letter", SOUND_Y, {"12a", "9"}, 9, 255},
        {"empty", SOUND_Y, {""}, 0, 255},
        {"music", MUSIC_Y, {"999", "42"}, 200, 42},
    };
    for (const Case& c : cases) {
        // Display_Options writes these globals, so each case starts from the defaults.
        sample_vol = DEFAULT_SAMPLE_VOL;
        stream_vol = DEFAULT_STREAM_VOL;
        ScriptedPlayer::Release_All();
        bool value_shown = false;
        ScriptedPlayer player;
        player.Idle(1).Click(BUTTON_X, c.button_y);
        for (const std::string& answer : c.answers) Answer(player, answer);
        std::string shown = std::to_string(c.button_y == SOUND_Y ? c.sample_expected : c.stream_expected);
        // Music's value is drawn at y 280, not at its button's y of 290.
        int shown_y = c.button_y == SOUND_Y ? 250 : 280;
        player.Idle(1).Then([&] { value_shown = Shows_Text(screen, shown.c_str(), 320, shown_y); });
        player.Press(KEY_ESC);
        player.Start();
        Display_Options();
        EXPECT_EQ(player.Passes(), player.Steps()) << c.what;
        EXPECT_EQ(sample_vol, c.sample_expected) << c.what;
        EXPECT_EQ(stream_vol, c.stream_expected) << c.what;
        EXPECT_TRUE(value_shown) << c.what;
    }
}

TEST_F(OptionsTest, SetDefaultsOnlyWhenConfirmed)
{
    for (bool yes : {true, false}) {
        sample_vol = 5;
        stream_vol = 6;
        ScriptedPlayer::Release_All();
        ScriptedPlayer player;
        // Yes lies at x 280 and No at x 360 on row 264. The final press over Leave is never
        // released, and it ends the screen.
        player.Idle(1).Click(BUTTON_X, DEFAULTS_Y).Idle(1).Click(yes ? 280 : 360, 264);
        player.Idle(1).Point(BUTTON_X, LEAVE_Y).Button(true);
        player.Start();
        Display_Options();
        EXPECT_EQ(player.Passes(), player.Steps()) << yes;
        EXPECT_EQ(sample_vol, yes ? 200 : 5);
        EXPECT_EQ(stream_vol, yes ? 255 : 6);
    }
}

TEST_F(OptionsTest, AnEscThatAnswersTheBoxDoesNotAlsoLeaveTheScreen)
{
    sample_vol = 5;
    ScriptedPlayer player;
    // Esc held for five passes answers No. Leaving still takes the later click on Leave.
    player.Idle(1).Click(BUTTON_X, DEFAULTS_Y).Idle(1).Press(KEY_ESC).Idle(5).Release(KEY_ESC);
    player.Idle(1).Point(BUTTON_X, LEAVE_Y).Button(true);
    player.Start();
    Display_Options();
    EXPECT_EQ(player.Passes(), player.Steps());
    EXPECT_EQ(sample_vol, 5);
}

TEST_F(OptionsTest, OpenedWithTheButtonHeldOverLeaveItStaysUntilANewClick)
{
    mouse_x = BUTTON_X;
    mouse_y = LEAVE_Y;
    mouse_b = 1;
    ScriptedPlayer player;
    // Steps matching passes shows the five idle passes kept the screen open.
    player.Idle(5).Button(false).Idle(1).Button(true);
    player.Start();
    Display_Options();
    EXPECT_EQ(player.Passes(), player.Steps());
}

} // namespace
