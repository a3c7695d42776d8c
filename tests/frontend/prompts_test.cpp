// The prompt boxes, driven by a scripted player on memory bitmaps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/prompts.h"
#include "tests/support/headless_allegro.h"
#include "tests/support/screen_text.h"
#include "tests/support/scripted_player.h"

namespace {

class PromptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Start_Headless_Allegro();
        ScriptedPlayer::Release_All();
        draw_buffer = create_bitmap(640, 480);
        clear_to_color(draw_buffer, 7);
        Clear_Picture();
    }
    void TearDown() override
    {
        destroy_bitmap(draw_buffer);
    }

    std::string Ask_Text(int length = 10)
    {
        return GetText(draw_buffer, "Title", "Name: ", 220, 190, length).c_str();
    }

    BITMAP* draw_buffer = nullptr;
};

TEST_F(PromptTest, GetTextTakesLettersAndDigitsOnly)
{
    ScriptedPlayer player;
    player.Type(KEY_A, 'a').Type(KEY_Z, 'Z').Type(KEY_5, '5');
    // Refused: space, punctuation, Esc, a code above 127, a control character.
    player.Type(KEY_SPACE, ' ').Type(KEY_1, '!').Type(KEY_MINUS, '-').Type(KEY_ESC, 27);
    player.Type(KEY_E, static_cast<char>(0xE9)).Type(KEY_TAB, '\t');
    player.Tap(KEY_ESC);  // Esc held does not cancel the prompt either
    player.Type(KEY_Q, 'q').Press(KEY_ENTER);
    player.Start();
    EXPECT_EQ(Ask_Text(), "aZ5q");
}

TEST_F(PromptTest, GetTextStopsAtTheLengthLimit)
{
    ScriptedPlayer player;
    for (char ch : std::string("abcde")) player.Type(KEY_A + (ch - 'a'), ch);
    player.Press(KEY_ENTER);
    player.Start();
    EXPECT_EQ(Ask_Text(3), "abc");
}

// Backspace acts once per press and, held, repeats as a keyboard does: after 500 ms, then
// about 30 times a second. The passes come every 4 ms of the player's clock, as in play.
TEST_F(PromptTest, BackspaceRemovesOnePerPressAndRepeatsWhileHeld)
{
    struct Case
    {
        const char* what;
        const char* typed;
        std::vector<int> presses_ms;  // how long each press is held
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"a press on an empty text", "", {30}, ""},
        {"a 30 ms press", "abcdefghij", {30}, "abcdefghi"},
        {"an 80 ms press", "abcdefghij", {80}, "abcdefghi"},
        {"two short presses", "abcdefghij", {60, 60}, "abcdefgh"},
        {"held just short of the repeat", "abcdefghij", {496}, "abcdefghi"},
        {"held to the first repeat", "abcdefghij", {500}, "abcdefgh"},
        {"held for 600 ms", "abcdefghij", {600}, "abcde"},  // the press and repeats at 500, 536, 568, 600 ms
        {"held for a second", "abcdefghij", {1000}, ""},
    };
    constexpr int PASS_MS = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPlayer::Release_All();
        ScriptedPlayer player;
        for (const char* p = c.typed; *p; ++p) player.Type(KEY_A + (*p - 'a'), *p);
        for (int held_ms : c.presses_ms) {
            player.Press(KEY_BACKSPACE);
            for (int t = 0; t < held_ms; t += PASS_MS) player.Wait(PASS_MS);
            player.Release(KEY_BACKSPACE).Wait(PASS_MS);
        }
        player.Type(KEY_Z, 'z').Press(KEY_ENTER);
        player.Start();
        EXPECT_EQ(Ask_Text(), std::string(c.expected) + "z");
    }
}

TEST_F(PromptTest, GetTextReturnsAtOnceOnEnterAndLeavesTheBoxOnScreenOnly)
{
    ScriptedPlayer player;
    player.Idle(1).Press(KEY_ENTER);
    player.Start();
    EXPECT_EQ(Ask_Text(), "");
    EXPECT_EQ(player.Passes(), player.Steps());

    // The caller's buffer has the box's rectangle cleared, the rest untouched.
    EXPECT_EQ(getpixel(draw_buffer, 220, 190), 0);
    EXPECT_EQ(getpixel(draw_buffer, 420, 290), 0);
    EXPECT_EQ(getpixel(draw_buffer, 219, 190), 7);
    EXPECT_EQ(getpixel(draw_buffer, 421, 290), 7);
    // The screen still shows the box until the caller copies again.
    EXPECT_EQ(getpixel(screen, 220, 190), 15);
    EXPECT_EQ(getpixel(screen, 420, 290), 15);
    EXPECT_EQ(getpixel(screen, 300, 250), 0);
}

bool Screen_Shows(const char* text, int x, int y)
{
    return Shows_Text(screen, text, x, y);
}

TEST_F(PromptTest, TextsAreDrawnAsTheyAreNotAsFormats)
{
    ScriptedPlayer player;
    player.Type(KEY_S, 's').Press(KEY_ENTER);
    player.Start();
    GetText(draw_buffer, "%s%s%n", "%d%n: ", 220, 190, 10);
    EXPECT_TRUE(Screen_Shows("%s%s%n", 320 - text_length(font, "%s%s%n") / 2, 210));
    EXPECT_TRUE(Screen_Shows("%d%n: ", 228, 260));
    EXPECT_TRUE(Screen_Shows("s", 228 + text_length(font, "%d%n: "), 260));

    ScriptedPlayer::Release_All();

    ScriptedPlayer answer;
    answer.Idle(1).Press(KEY_ESC);
    answer.Start();
    Confirm(draw_buffer, "%n%n%s?", 220, 190);
    EXPECT_TRUE(Screen_Shows("%n%n%s?", 320 - text_length(font, "%n%n%s?") / 2, 210));
    EXPECT_TRUE(Screen_Shows("Yes", 270, 260));
    EXPECT_TRUE(Screen_Shows("No", 355, 260));
}

TEST(Pow10, GivesPowersOfTenAndOneForNoneOrNegative)
{
    const std::vector<std::pair<int, int>> cases = {{-3, 1}, {0, 1}, {1, 10}, {2, 100}, {3, 1000}, {9, 1000000000}};
    for (auto [num, expected] : cases) EXPECT_EQ(pow10(num), expected) << num;
}

TEST_F(PromptTest, GetNumReadsDigitsAndAsksAgainForAnythingElse)
{
    struct Case {
        const char* typed;
        int expected;
    };
    const std::vector<Case> cases = {{"007", 7}, {"", 0}, {"255", 255}, {"999", 999}};
    for (const Case& c : cases) {
        ScriptedPlayer::Release_All();
        ScriptedPlayer player;
        player.Idle(1);
        for (const char* p = c.typed; *p; ++p) player.Type(KEY_0 + (*p - '0'), *p);
        player.Press(KEY_ENTER);
        player.Start();
        EXPECT_EQ(GetNum(draw_buffer, "Volume", "Enter number 0-255: ", 220, 190, 3), c.expected) << c.typed;
    }

    // "12a" is refused; the fresh prompt starts empty.
    ScriptedPlayer::Release_All();
    ScriptedPlayer player;
    player.Type(KEY_1, '1').Type(KEY_2, '2').Type(KEY_A, 'a').Press(KEY_ENTER).Release(KEY_ENTER);
    player.Type(KEY_4, '4').Type(KEY_2, '2').Press(KEY_ENTER);
    player.Start();
    EXPECT_EQ(GetNum(draw_buffer, "Volume", "Enter number 0-255: ", 220, 190, 3), 42);
}

TEST_F(PromptTest, ARefusedNumberDoesNotEndTheNextPromptWhileEnterIsStillHeld)
{
    ScriptedPlayer player;
    player.Type(KEY_1, '1').Type(KEY_A, 'a').Press(KEY_ENTER).Idle(5).Release(KEY_ENTER);
    player.Type(KEY_9, '9').Press(KEY_ENTER);
    player.Start();
    EXPECT_EQ(GetNum(draw_buffer, "Volume", "Enter number 0-255: ", 220, 190, 3), 9);
}

TEST_F(PromptTest, GetTextOpenedWithEnterHeldWaitsForANewPress)
{
    key[KEY_ENTER] = 1;  // still down from "Game Over"
    ScriptedPlayer player;
    player.Idle(5).Release(KEY_ENTER).Type(KEY_B, 'b').Type(KEY_O, 'o').Press(KEY_ENTER);
    player.Start();
    EXPECT_EQ(Ask_Text(), "bo");
}

// A weapon key held through "Game Over" repeats into the keyboard buffer, also once the
// prompt is open: neither what was typed before it opened nor those repeats reach it, even
// once the key is let go. Pressed again, the key types.
TEST_F(PromptTest, GetTextStartsEmptyWhateverWasTypedOrHeldBefore)
{
    key[KEY_4] = 1;
    ScriptedPlayer player;
    for (int i = 0; i < 3; ++i) player.Type(KEY_4, '4');
    player.Then([] {
        Input_Queue_Key((KEY_4 << 8) | '4');  // a last repeat as the key is let go
        key[KEY_4] = 0;
    });
    player.Idle(1).Type(KEY_4, '4').Type(KEY_A, 'a').Press(KEY_ENTER);
    player.Start();
    Input_Queue_Key((KEY_S << 8) | 's');  // typed during play
    EXPECT_EQ(Ask_Text(), "4a");
}

// Box at (220, 190): "Yes" covers x 270-294, "No" x 355-371, both y 260-268.
TEST_F(PromptTest, ConfirmAnswersByKeysAndByClicksOnTheWords)
{
    struct Case {
        const char* what;
        std::function<void(ScriptedPlayer&)> script;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"Enter", [](ScriptedPlayer& p) { p.Idle(2).Press(KEY_ENTER); }, true},
        {"Esc", [](ScriptedPlayer& p) { p.Idle(2).Press(KEY_ESC); }, false},
        {"Yes top left", [](ScriptedPlayer& p) { p.Click(270, 260); }, true},
        {"Yes bottom right", [](ScriptedPlayer& p) { p.Click(294, 268); }, true},
        {"No top left", [](ScriptedPlayer& p) { p.Click(355, 260); }, false},
        {"No bottom right", [](ScriptedPlayer& p) { p.Click(371, 268); }, false},
        // Clicks just beside "Yes" do nothing, so the Esc after them decides.
        {"beside Yes",
         [](ScriptedPlayer& p) {
             p.Click(269, 260).Click(295, 268).Click(270, 259).Click(294, 269).Press(KEY_ESC);
         },
         false},
        // Clicks beside "No", on the frame and on the title do nothing; Enter decides.
        {"beside No, frame, title",
         [](ScriptedPlayer& p) {
             p.Click(354, 260).Click(372, 268).Click(355, 259).Click(371, 269);
             p.Click(220, 190).Click(420, 290).Click(320, 212).Press(KEY_ENTER);
         },
         true},
        // Pointer over "Yes" without the button, then Esc.
        {"hover", [](ScriptedPlayer& p) { p.Point(280, 264).Idle(3).Press(KEY_ESC); }, false},
    };
    for (const Case& c : cases) {
        ScriptedPlayer::Release_All();
        ScriptedPlayer player;
        c.script(player);
        player.Start();
        EXPECT_EQ(Confirm(draw_buffer, "Quit?", 220, 190), c.expected) << c.what;
    }
}

TEST_F(PromptTest, ConfirmActsOnlyOnAPressThatBeganWhileItWasShown)
{
    struct Case {
        const char* what;
        std::function<void()> held_at_open;
        std::function<void(ScriptedPlayer&)> script;
        bool expected;
    };
    const std::vector<Case> cases = {
        // The Esc that answered a previous box must not answer this one.
        {"Esc held", [] { key[KEY_ESC] = 1; },
         [](ScriptedPlayer& p) { p.Idle(5).Release(KEY_ESC).Idle(1).Press(KEY_ENTER); }, true},
        {"Enter held", [] { key[KEY_ENTER] = 1; },
         [](ScriptedPlayer& p) { p.Idle(5).Release(KEY_ENTER).Idle(1).Press(KEY_ESC); }, false},
        // A button held over "Yes" since before the box opened is not a click on it.
        {"button held on Yes",
         [] {
             mouse_x = 280;
             mouse_y = 264;
             mouse_b = 1;
         },
         [](ScriptedPlayer& p) { p.Idle(5).Button(false).Click(360, 264); }, false},
    };
    for (const Case& c : cases) {
        ScriptedPlayer::Release_All();
        c.held_at_open();
        ScriptedPlayer player;
        c.script(player);
        player.Start();
        EXPECT_EQ(Confirm(draw_buffer, "Quit?", 220, 190), c.expected) << c.what;
    }
}

TEST_F(PromptTest, ConfirmLeavesItsRectangleCleared)
{
    ScriptedPlayer player;
    player.Click(280, 264);
    player.Start();
    EXPECT_TRUE(Confirm(draw_buffer, "Quit?", 220, 190));
    EXPECT_EQ(getpixel(draw_buffer, 270, 262), 0);
    EXPECT_EQ(getpixel(draw_buffer, 420, 290), 0);
    EXPECT_EQ(getpixel(draw_buffer, 421, 291), 7);
    EXPECT_EQ(getpixel(screen, 220, 190), 15);
}

TEST_F(PromptTest, NoticeWaitsForAFreshAcknowledgement)
{
    key[KEY_ENTER] = 1;
    ScriptedPlayer player;
    player.Idle(4).Release(KEY_ENTER).Idle(2).Point(10, 10).Button(true);
    player.Start();
    Notice(draw_buffer, "Scores not saved!", 220, 190);
    EXPECT_EQ(player.Passes(), player.Steps());  // returned at the click, not before
    EXPECT_EQ(getpixel(draw_buffer, 220, 190), 0);
}

} // namespace
