// The front end without a mouse: the keys and a stand-in gamepad move the highlight over
// the menu's items, the screens' buttons and the Yes/No box, choose and go back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/high_score_screens.h"
#include "frontend/main_menu.h"
#include "frontend/options_screen.h"
#include "frontend/prompts.h"
#include "gameplay/input_actions.h"
#include "settings/settings_file.h"
#include "tests/support/front_end_data.h"
#include "tests/support/screen_text.h"
#include "tests/support/stand_in_pad.h"

namespace {

constexpr PadButtonEnum CHOOSE_BUTTON = PadButtonEnum::a, BACK_BUTTON = PadButtonEnum::b;
// Where a lean comes from: the left stick or the direction pad.
enum LeanEnum { STICK, PAD };

// The menu's item picture on its surface, the screens' column as last copied to the screen.
int Menu_Lit()
{
    return getpixel(menu_buffer, 75, 5) - MENU_COLOUR;
}
int Options_Lit()
{
    return getpixel(screen, 40, 235) - OPTIONS_COLOUR;
}

// A pad button pressed and kept down (the last step of a script that ends on it), or held
// for one pass and let go; a stick leant for `passes` passes, then let go.
void Press_Pad_Button(ScriptedPlayer& player, PadButtonEnum button)
{
    player.Then([button] { StandInPad::Button(button, true); });
}
void Hold_Pad_Button(ScriptedPlayer& player, PadButtonEnum button)
{
    Press_Pad_Button(player, button);
    player.Then([button] { StandInPad::Button(button, false); });
}
void Release_Pad()
{
    StandInPad::Release_All();
}
void Lean_Pad(LeanEnum from, int x, int y)
{
    from == PAD ? StandInPad::Dpad(x, y) : StandInPad::Lean(x, y);
}
// x and y: -1, 0 or 1.
void Lean_Pad(ScriptedPlayer& player, LeanEnum from, int x, int y, int passes = 1)
{
    player.Then([from, x, y] { Lean_Pad(from, x, y); }).Idle(passes - 1);
    player.Then([from] { Lean_Pad(from, 0, 0); });
}

int pad_games_played = 0;

// Left with the menu button, so no high-score entry follows.
void Stand_In_Game_Left_By_Menu_Button()
{
    ++pad_games_played;
    GAME_STARTED = true;
}

class KeysAndPad : public FrontEndData
{
protected:
    void SetUp() override
    {
        FrontEndData::SetUp();
        Use_Input_Bindings(Default_Input_Bindings());
        pad_games_played = 0;
        Set_Menu_Game(Stand_In_Game_Left_By_Menu_Button);
    }
    void TearDown() override
    {
        Set_Menu_Game(nullptr);
        pad_.reset();
        Use_Input_Bindings(Default_Input_Bindings());
        FrontEndData::TearDown();
    }
    void Plug_In() { pad_ = std::make_unique<StandInPad>(); }

    // Notes the menu's lit item into `seen` at this point of the script.
    void Note(ScriptedPlayer& player, std::vector<int>& seen)
    {
        player.Then([&seen] { seen.push_back(Menu_Lit()); });
    }

    std::unique_ptr<StandInPad> pad_;
};

TEST_F(KeysAndPad, KeysStepTheMenuHighlightOncePerPressRoundTheItemsUntilThePointerMoves)
{
    std::vector<int> seen;
    ScriptedPlayer player;
    player.Idle(1);
    Note(player, seen);                                  // play, lit from the start
    player.Tap(KEY_DOWN);
    Note(player, seen);                                  // options
    player.Press(KEY_DOWN).Idle(5).Release(KEY_DOWN);    // held: one step
    Note(player, seen);                                  // high scores
    player.Tap(KEY_TAB);
    Note(player, seen);                                  // quit
    player.Tap(KEY_DOWN).Tap(KEY_DOWN);
    Note(player, seen);                                  // round to play, then options
    player.Tap(KEY_UP).Tap(KEY_UP);
    Note(player, seen);                                  // back round to quit
    player.Point(500, 420).Idle(1);
    Note(player, seen);                                  // the pointer moved: its item, none
    player.Point(200, 140).Idle(1);
    Note(player, seen);                                  // options, under the pointer
    player.Tap(KEY_DOWN);
    Note(player, seen);                                  // on from the pointer's item
    player.Tap(KEY_UP).Tap(KEY_UP).Tap(KEY_UP);
    Note(player, seen);                                  // quit, by the keys
    player.Press(KEY_ENTER).Idle(1).Release(KEY_ENTER).Idle(1).Press(KEY_ENTER);  // Quit? Yes
    player.Start();
    Active_Menu();

    EXPECT_EQ(player.Passes(), player.Steps());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 2, 4, 0, 2, 3, 4}));
    EXPECT_EQ(pad_games_played, 0);
}

// Play is lit when the menu first shows, and stays lit while the pointer moves over no
// item: the first Enter plays. Once the pointer has been over an item, the pointer lights
// what it is over, and with nothing lit Enter only lights the first.
TEST_F(KeysAndPad, TheFirstEnterAtAFreshMenuPlays)
{
    std::vector<int> seen;
    ScriptedPlayer player;
    player.Idle(1);
    Note(player, seen);
    player.Point(500, 420).Idle(1);
    Note(player, seen);
    player.Press(KEY_ENTER).Release(KEY_ENTER).Idle(2);                  // plays
    player.Then([&seen] { seen.push_back(10 + pad_games_played); });
    Note(player, seen);                                                  // back, play still lit
    player.Point(200, 140).Idle(1);
    Note(player, seen);
    player.Point(500, 420).Idle(1);
    Note(player, seen);
    player.Press(KEY_ENTER).Idle(3).Release(KEY_ENTER).Idle(1);          // held: it only lights
    Note(player, seen);
    player.Then([&seen] { seen.push_back(10 + pad_games_played); });
    player.Tap(KEY_UP).Press(KEY_ENTER).Release(KEY_ENTER).Idle(1).Press(KEY_ENTER);  // Quit? Yes
    player.Start();
    Active_Menu();

    EXPECT_EQ(player.Passes(), player.Steps());
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 11, 1, 2, 0, 1, 11}));
    EXPECT_EQ(pad_games_played, 1);
}

// A held stick steps once; fire (the choose button) still held when a game is left for
// the menu does not choose there.
TEST_F(KeysAndPad, PadStepsOncePerPushChoosesAndQuitsWithoutAKeyOrTheMouse)
{
    Plug_In();
    std::vector<int> seen;
    ScriptedPlayer player;
    player.Idle(1);
    Lean_Pad(player, PAD, 0, 1, 4);               // the direction pad, held: from play to options
    Note(player, seen);
    Lean_Pad(player, PAD, 0, -1);                 // back to play
    Press_Pad_Button(player, CHOOSE_BUTTON);        // plays, and fire stays held through it
    player.Idle(5);
    Note(player, seen);
    player.Then([] { StandInPad::Button(CHOOSE_BUTTON, false); }).Idle(1);
    Lean_Pad(player, STICK, 0, 1, 6);               // the left stick, held: options
    Note(player, seen);
    Lean_Pad(player, STICK, 0, -1);
    Lean_Pad(player, PAD, -1, 0);                 // up, then left: round to quit
    Note(player, seen);
    Hold_Pad_Button(player, CHOOSE_BUTTON);         // Quit?
    Lean_Pad(player, PAD, 1, 0);                  // No framed
    Hold_Pad_Button(player, CHOOSE_BUTTON);         // No: the menu goes on
    Hold_Pad_Button(player, CHOOSE_BUTTON);         // Quit? again
    Press_Pad_Button(player, CHOOSE_BUTTON);        // Yes
    player.Start();
    Active_Menu();

    EXPECT_EQ(player.Passes(), player.Steps());
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 2, 4}));
    EXPECT_EQ(pad_games_played, 1);
}

// Left with Esc, which is still down when the menu comes back.
void Stand_In_Game_Left_With_Esc_Held()
{
    ++pad_games_played;
    GAME_STARTED = true;
    key[KEY_ESC] = 1;
}

// Back at the menu (Esc, the pad's back button) asks "Quit?" as the Quit item does, a game
// waiting or not; the Esc that left the game, or answered the box, does not ask again
// while it is held.
TEST_F(KeysAndPad, BackAtTheMenuAsksToQuitButNotWhileStillHeldFromAGameOrTheBox)
{
    Plug_In();
    Set_Menu_Game(Stand_In_Game_Left_With_Esc_Held);
    std::vector<bool> asked;
    auto look = [&asked](ScriptedPlayer& p) {
        p.Then([&asked] { asked.push_back(Shows_Text(screen, "Quit?", 300, 210)); });
    };
    ScriptedPlayer player;
    player.Idle(1).Tap(KEY_ENTER).Idle(2);  // plays; Esc held as the game is left
    look(player);
    player.Idle(4);
    look(player);
    player.Release(KEY_ESC).Idle(2);
    look(player);
    player.Press(KEY_ESC).Idle(2);          // asks
    look(player);
    player.Release(KEY_ESC).Press(KEY_ESC).Idle(1);  // Esc in the box: no
    look(player);
    player.Idle(4);
    look(player);
    player.Release(KEY_ESC).Idle(1);
    Hold_Pad_Button(player, BACK_BUTTON);    // the pad's back asks too
    player.Idle(1);
    look(player);
    player.Press(KEY_ENTER);                 // Yes
    player.Start();
    Active_Menu();

    EXPECT_EQ(player.Passes(), player.Steps());
    EXPECT_EQ(asked, (std::vector<bool>{false, false, false, true, false, false, true}));
    EXPECT_EQ(pad_games_played, 1);
    EXPECT_TRUE(GAME_STARTED) << "the game left waits to be resumed until the program ends";
}

TEST_F(KeysAndPad, OptionsScreenTakesVolumesAndIsLeftWithTheKeysOrThePad)
{
    Plug_In();
    std::vector<int> lit;
    auto note = [&lit](ScriptedPlayer& p) { p.Idle(1).Then([&lit] { lit.push_back(Options_Lit()); }); };
    ScriptedPlayer player;
    player.Idle(1);
    player.Tap(KEY_ENTER);                                  // nothing lit: lights the first
    note(player);
    player.Tap(KEY_ENTER).Type(KEY_4, '4').Type(KEY_2, '2').Tap(KEY_ENTER);
    Lean_Pad(player, PAD, 0, 1);                          // music
    note(player);
    Hold_Pad_Button(player, CHOOSE_BUTTON);
    player.Type(KEY_7, '7');
    Hold_Pad_Button(player, CHOOSE_BUTTON);                 // the pad ends the prompt too
    player.Tap(KEY_UP).Tap(KEY_UP);                         // round the top: leave
    note(player);
    Press_Pad_Button(player, BACK_BUTTON);                  // back leaves, whatever is lit
    player.Start();
    Display_Options();

    EXPECT_EQ(player.Passes(), player.Steps());
    EXPECT_EQ(lit, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(sample_vol, 42);
    EXPECT_EQ(stream_vol, 7);
}

// A volume shown alone: the digits of a longer one drawn before are gone.
bool Volume_Shown(int volume, int y)
{
    std::string text = std::to_string(volume);
    text.resize(3, ' ');
    return Shows_Text(screen, text.c_str(), 320, y);
}

// With a volume's button lit, Left and Right (the keys, the direction pad) step it by 16
// within 0 to 255; elsewhere they move the highlight, and typing a volume still works.
TEST_F(KeysAndPad, LeftAndRightStepALitVolumeBy16Within0To255)
{
    Plug_In();
    stream_vol = 20;
    std::vector<bool> shown;
    auto note = [&shown](ScriptedPlayer& p, int volume, int y) {
        p.Idle(1).Then([&shown, volume, y] { shown.push_back(Volume_Shown(volume, y)); });
    };
    ScriptedPlayer player;
    player.Idle(1).Tap(KEY_DOWN).Tap(KEY_RIGHT);               // sound effects lit: 200 to 216
    note(player, 216, 250);
    player.Tap(KEY_RIGHT).Tap(KEY_RIGHT).Tap(KEY_RIGHT);       // 232, 248, no further than 255
    note(player, 255, 250);
    player.Tap(KEY_LEFT);
    note(player, 239, 250);
    Lean_Pad(player, PAD, 0, 128);                             // music lit
    Lean_Pad(player, PAD, -128, 0);                            // 20 to 4
    note(player, 4, 280);
    Lean_Pad(player, PAD, -128, 0);                            // no lower than 0
    note(player, 0, 280);
    player.Tap(KEY_RIGHT);
    note(player, 16, 280);
    player.Tap(KEY_ENTER).Type(KEY_1, '1').Type(KEY_2, '2').Type(KEY_3, '3').Tap(KEY_ENTER);  // typed
    note(player, 123, 280);
    player.Tap(KEY_DOWN).Tap(KEY_RIGHT);                      // from defaults on to leave
    player.Idle(1).Then([&shown] { shown.push_back(Options_Lit() == 4); });
    Press_Pad_Button(player, BACK_BUTTON);
    player.Start();
    Display_Options();

    EXPECT_EQ(player.Passes(), player.Steps());
    EXPECT_EQ(shown, std::vector<bool>(8, true));
    EXPECT_EQ(sample_vol, 239);
    EXPECT_EQ(stream_vol, 123);
    EXPECT_EQ(Read_File("options.dat"), "sound_effects_volume 239\nmusic_volume 123\n");
}

TEST_F(KeysAndPad, HighScoreScreenResetsAndIsLeftWithTheKeys)
{
    Write_File("scores.dat", Score_Lines(std::vector<std::pair<std::string, int>>(10, {"ace", 100})));
    ScriptedPlayer player;
    player.Idle(1).Tap(KEY_DOWN).Tap(KEY_ENTER);            // reset: Reset scores?
    player.Idle(1).Tap(KEY_ENTER);                          // Yes
    player.Idle(1).Tap(KEY_DOWN).Idle(1).Press(KEY_ENTER);  // leave, writing the reset table
    player.Start();
    Display_High_Scores();

    EXPECT_EQ(player.Passes(), player.Steps());
    EXPECT_EQ(Read_File("scores.dat"), Default_Scores());
}

TEST_F(KeysAndPad, YesNoBoxFramesTheAnswerTheKeysAndThePadGive)
{
    Plug_In();
    struct Case {
        const char* what;
        std::function<void(ScriptedPlayer&)> script;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"Right, Enter", [](ScriptedPlayer& p) { p.Tap(KEY_RIGHT).Press(KEY_ENTER); }, false},
        {"Right, Left, Enter", [](ScriptedPlayer& p) { p.Tap(KEY_RIGHT).Tap(KEY_LEFT).Press(KEY_ENTER); }, true},
        // Each key goes one way: Left on "Yes" stays there, and so does Right on "No".
        {"Left, Enter", [](ScriptedPlayer& p) { p.Tap(KEY_LEFT).Press(KEY_ENTER); }, true},
        {"Right, Right, Enter", [](ScriptedPlayer& p) { p.Tap(KEY_RIGHT).Tap(KEY_RIGHT).Press(KEY_ENTER); }, false},
        {"Tab, Enter", [](ScriptedPlayer& p) { p.Tap(KEY_TAB).Press(KEY_ENTER); }, false},
        {"Right held, Enter", [](ScriptedPlayer& p) { p.Press(KEY_RIGHT).Idle(5).Release(KEY_RIGHT).Press(KEY_ENTER); },
         false},
        {"pad choose", [](ScriptedPlayer& p) { Press_Pad_Button(p, CHOOSE_BUTTON); }, true},
        {"pad right, choose", [](ScriptedPlayer& p) { Lean_Pad(p, PAD, 1, 0); Press_Pad_Button(p, CHOOSE_BUTTON); },
         false},
        {"pad back", [](ScriptedPlayer& p) { Press_Pad_Button(p, BACK_BUTTON); }, false},
    };
    for (const Case& c : cases) {
        ScriptedPlayer::Release_All();
        Release_Pad();
        ScriptedPlayer player;
        player.Idle(1);
        c.script(player);
        player.Start();
        EXPECT_EQ(Confirm(buffer, "Quit?", 220, 190), c.expected) << c.what;
        EXPECT_EQ(player.Passes(), player.Steps()) << c.what;
    }

    // The frame shows which: around "Yes" (x 270-294, y 260-268) at first, then around "No".
    Release_Pad();
    int yes_corner = -1, no_corner = -1;
    ScriptedPlayer player;
    player.Idle(1).Then([&] { yes_corner = getpixel(screen, 267, 257); }).Tap(KEY_RIGHT).Idle(1);
    player.Then([&] { no_corner = getpixel(screen, 352, 257) + 256 * getpixel(screen, 267, 257); });
    player.Press(KEY_ESC);
    player.Start();
    Confirm(buffer, "Quit?", 220, 190);
    EXPECT_EQ(yes_corner, 15);
    EXPECT_EQ(no_corner, 15) << "the frame around \"No\" only";
}

// On the name prompt the stick picks the letters: the letter at the cursor starts at A, up
// and down step it, right keeps it and goes on, left goes back; choose saves what is shown,
// Enter what was typed. A stick still pushed from play picks nothing. The name is stored
// and the high-score screen left with back.
TEST_F(KeysAndPad, NameEntryTakesTheLettersThePadPicks)
{
    Plug_In();
    auto push = [](int x, int y) { return [x, y](ScriptedPlayer& p) { Lean_Pad(p, PAD, x, y); }; };
    const auto up = push(0, -1), right = push(1, 0);
    struct Case {
        const char* what;
        std::function<void(ScriptedPlayer&)> script;
        const char* stored;
        bool stick_up_at_open = false;
    };
    const std::vector<Case> cases = {
        {"choose at once", [](ScriptedPlayer& p) { Press_Pad_Button(p, CHOOSE_BUTTON); }, "A"},
        {"up, right, choose",
         [&](ScriptedPlayer& p) {
             up(p);
             right(p);
             Press_Pad_Button(p, CHOOSE_BUTTON);
         },
         "BA"},
        {"typed, then choose", [](ScriptedPlayer& p) { p.Type(KEY_A, 'a').Type(KEY_C, 'c'); Press_Pad_Button(p, CHOOSE_BUTTON); },
         "ac"},
        {"typed, up, up, choose",
         [&](ScriptedPlayer& p) {
             p.Type(KEY_A, 'a');
             up(p);
             up(p);
             Press_Pad_Button(p, CHOOSE_BUTTON);
         },
         "aB"},
        {"up, right, Enter",
         [&](ScriptedPlayer& p) {
             up(p);
             right(p);
             p.Press(KEY_ENTER);
         },
         "B"},
        {"stick held from play, then up, choose",
         [&](ScriptedPlayer& p) {
             p.Then([] { StandInPad::Dpad(0, 0); });
             up(p);
             Press_Pad_Button(p, CHOOSE_BUTTON);
         },
         "B", true},
    };
    for (const Case& c : cases) {
        Write_File("scores.dat", Score_Lines(std::vector<std::pair<std::string, int>>(10, {"bob", 10})));
        plane_object.SetScore(500);
        ScriptedPlayer::Release_All();
        Release_Pad();
        StandInPad::Dpad(0, c.stick_up_at_open ? -1 : 0);
        StandInPad::Button(CHOOSE_BUTTON, true);  // still down from ending "Game Over"
        ScriptedPlayer player;
        player.Idle(3).Then([] { StandInPad::Button(CHOOSE_BUTTON, false); });
        c.script(player);
        player.Idle(1).Then([] { StandInPad::Button(CHOOSE_BUTTON, false); }).Release(KEY_ENTER).Idle(1);
        Press_Pad_Button(player, BACK_BUTTON);         // leaves the high-score screen
        player.Start();
        Get_High_Score();
        EXPECT_EQ(player.Passes(), player.Steps()) << c.what;
        const std::string first = std::string(c.stored) + " 500\r\n";
        EXPECT_EQ(Read_File("scores.dat").substr(0, first.size()), first) << c.what;
    }
}

// A pad plugged in while the name prompt is open picks letters from then on: its first push
// brings the letter at the cursor, A.
TEST_F(KeysAndPad, APadPluggedInDuringTheNamePromptPicksItsLettersFromThen)
{
    Write_File("scores.dat", Score_Lines(std::vector<std::pair<std::string, int>>(10, {"bob", 10})));
    plane_object.SetScore(500);
    ScriptedPlayer player;
    player.Idle(2).Then([this] { Plug_In(); });
    Lean_Pad(player, PAD, 0, -1);                   // A at the cursor
    Lean_Pad(player, PAD, 0, -1);                   // B
    Hold_Pad_Button(player, CHOOSE_BUTTON);
    player.Idle(1);
    Press_Pad_Button(player, BACK_BUTTON);          // leaves the high-score screen
    player.Start();
    Get_High_Score();
    EXPECT_EQ(player.Passes(), player.Steps());
    EXPECT_EQ(Read_File("scores.dat").substr(0, 6), "B 500\r");
}

// The pad's letter at the cursor, whose cell starts at (x, y): the font's glyph at twice
// its size, centred on the line, light on the box's dark ground, in a frame of its own.
bool Pad_Letter_Shown(char letter, int x, int y)
{
    BITMAP* glyph = create_bitmap(8, 8);
    textout_ex(glyph, font, std::string(1, letter).c_str(), 0, 0, 15, 0);
    bool shown = true;
    for (int j = -6; j <= 13; ++j)
        for (int i = 0; i <= 19; ++i) {
            const bool frame = i == 0 || i == 19 || j == -6 || j == 13;
            const bool inside = i >= 2 && i < 18 && j >= -4 && j < 12;
            const int expected = frame ? 15 : inside ? getpixel(glyph, (i - 2) / 2, (j + 4) / 2) : 0;
            shown = shown && getpixel(screen, x + i, y + j) == expected;
        }
    destroy_bitmap(glyph);
    return shown;
}

// 8 was read as B and 7 as d when the letter was dark on a light cell of the small font.
TEST_F(KeysAndPad, ThePadsLetterReadsPlainlyTwiceTheFontsSizeInAFrame)
{
    Plug_In();
    Write_File("scores.dat", Score_Lines(std::vector<std::pair<std::string, int>>(10, {"bob", 10})));
    plane_object.SetScore(500);
    const int cursor_x = 220 + 8 + 12 * 8, line_y = 190 + 70;
    std::string shown;
    auto look = [&](ScriptedPlayer& p) {
        p.Idle(1).Then([&] {
            for (char letter : std::string("AB98d7"))
                if (Pad_Letter_Shown(letter, cursor_x, line_y)) shown += letter;
        });
    };
    ScriptedPlayer player;
    player.Idle(1);
    look(player);
    Lean_Pad(player, PAD, 0, -1);                    // up: B
    look(player);
    for (int i = 0; i < 3; ++i) Lean_Pad(player, PAD, 0, 1);  // down: A, 9, 8
    look(player);
    player.Tap(KEY_ENTER).Idle(1).Press(KEY_ESC);    // Enter takes only what was typed
    player.Start();
    Get_High_Score();
    EXPECT_EQ(player.Passes(), player.Steps());
    EXPECT_EQ(shown, "AB8");
}

// choose and back follow the settings file's [joystick] section.
TEST_F(KeysAndPad, RebindChooseAndBackButtons)
{
    Plug_In();
    Write_File("stratofire.cfg", "[joystick]\nchoose = x\nback = y\n");
    std::ostringstream messages;
    Use_Input_Bindings(Read_Input_Bindings(SettingsFileTYPE("stratofire.cfg"), messages));
    EXPECT_EQ(messages.str(), "");
    ScriptedPlayer player;
    player.Idle(1);
    Hold_Pad_Button(player, CHOOSE_BUTTON);  // no longer chooses
    Hold_Pad_Button(player, PadButtonEnum::x);   // lights the first
    Hold_Pad_Button(player, PadButtonEnum::x);   // the sound volume prompt
    player.Type(KEY_9, '9');
    Hold_Pad_Button(player, PadButtonEnum::x);
    Hold_Pad_Button(player, BACK_BUTTON);        // no longer goes back
    player.Idle(1);
    Press_Pad_Button(player, PadButtonEnum::y);
    player.Start();
    Display_Options();
    EXPECT_EQ(player.Passes(), player.Steps());
    EXPECT_EQ(sample_vol, 9);
}

} // namespace
