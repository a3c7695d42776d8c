// Key and pad bindings from the settings file, as play reads them: the actions held for
// keys in `key[]` and the controls of a stand-in pad, and the messages for entries the game
// cannot use.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gameplay/input_actions.h"
#include "platform/input/key_names.h"
#include "settings/settings_file.h"
#include "tests/support/headless_allegro.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/stand_in_pad.h"

namespace {

// Scancode 0 is skipped because it is the value Scancode_Of_Key_Name gives for an unknown name.
// Every other scancode must have a name starting with "KEY_", and that name must map back to the
// same scancode.
TEST(KeyNames, EveryKeyOfTheLibraryHasItsHeaderName)
{
    for (int scancode = 1; scancode < KEY_MAX; ++scancode) {
        const std::string name = Key_Name(scancode);
        ASSERT_EQ(name.rfind("KEY_", 0), 0u) << "scancode " << scancode << " has no name";
        EXPECT_EQ(Scancode_Of_Key_Name(name), scancode) << name;
    }
    EXPECT_EQ(Key_Name(KEY_SPACE), "KEY_SPACE");
    EXPECT_EQ(Key_Name(KEY_LCONTROL), "KEY_LCONTROL");
    // Case does not matter and "KEY_" may be left out.
    EXPECT_EQ(Scancode_Of_Key_Name("key_space"), KEY_SPACE);
    EXPECT_EQ(Scancode_Of_Key_Name("Space"), KEY_SPACE);
    EXPECT_EQ(Scancode_Of_Key_Name("1_pad"), KEY_1_PAD);
    // Each of these gives 0: an empty name, the bare prefix, a misspelling, KEY_MAX (a count, not
    // a key), a trailing space, a doubled prefix, and a name in another style.
    for (const char* unknown : {"", "KEY_", "KEY_SPCAE", "KEY_MAX", "SPACE ", "KEY_KEY_A", "Control_L"})
        EXPECT_EQ(Scancode_Of_Key_Name(unknown), 0) << '"' << unknown << '"';
}

// What one action does with one key or pad control held alone.
struct Check
{
    ActionEnum action;
    int key;             // a scancode, or 0 for the pad control
    const char* pad;     // its name in the settings file
    bool held;           // the action is held then
};

// One settings file, the actions checked against it, and the messages that reading it must write.
struct SettingsCase
{
    const char* name;
    const char* file;                      // nullptr: no settings file
    std::vector<Check> checks;
    // The parts are searched one after another, each starting where the last one ended, so both
    // their presence and their order are checked.
    std::vector<std::string> message_parts;  // each in the messages, in order; none: no message
    // The default of -1 leaves the line count unchecked.
    int message_lines = -1;                  // how many lines they are, where it matters
};

// Lets gtest print a case by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& os, const SettingsCase& c)
{
    return os << c.name;
}

void Hold(const char* pad, bool held)
{
    PadControlTYPE control;
    std::string why;
    ASSERT_TRUE(Read_Pad_Control(pad, control, why)) << pad;
    if (control.kind == PadControlTYPE::button) StandInPad::Button(static_cast<PadButtonEnum>(control.index), held);
    else if (control.kind == PadControlTYPE::numbered) StandInPad::Numbered(control.index, held);
    else StandInPad::Push(static_cast<PadAxisEnum>(control.index), held ? control.sign : 0);
}

class SettingsBindings : public ::testing::TestWithParam<SettingsCase>
{
protected:
    void SetUp() override { Start_Headless_Allegro(); }
    // Clears every key and restores the default bindings, so a case's keys or rebinding cannot
    // leak into the next case.
    void TearDown() override
    {
        for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
        Use_Input_Bindings(Default_Input_Bindings());
    }
};

TEST_P(SettingsBindings, ActionsFollowTheFileAndBadEntriesAreNamed)
{
    const SettingsCase& c = GetParam();
    // Each case uses its own file, named after it. Any file left from an earlier run is removed,
    // so "missing_file" really has none.
    const std::string path = Scratch_Path(std::string(c.name) + ".cfg");
    std::filesystem::remove(path);
    // The text is written in binary mode, so the file holds exactly the bytes given.
    if (c.file) std::ofstream(path, std::ios::binary) << c.file;

    std::ostringstream messages;
    // The bindings read from the file are applied at once, so Input_Action_Held below answers with
    // them. Any complaints go to messages.
    Use_Input_Bindings(Read_Input_Bindings(SettingsFileTYPE(path), messages));
    StandInPad pad;
    // Each check holds one key or pad control alone and releases it afterwards, so every check
    // starts with nothing held.
    for (const Check& check : c.checks) {
        if (check.key) key[check.key] = 1;
        else Hold(check.pad, true);
        EXPECT_EQ(Input_Action_Held(check.action), check.held)
            << Action_Name(check.action) << " with " << (check.key ? Key_Name(check.key) : check.pad);
        if (check.key) key[check.key] = 0;
        else Hold(check.pad, false);
    }

    const std::string text = messages.str();
    // A case with no expected parts requires that reading the file wrote nothing at all.
    if (c.message_parts.empty()) {
        EXPECT_EQ(text, "");
    }
    std::size_t at = 0;
    for (const std::string& part : c.message_parts) {
        std::size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << "\"" << part << "\" not in the messages:\n" << text;
        // The next search starts after this match. For example, "stratofire: " must come before
        // the line it prefixes.
        at = found + part.size();
    }
    // Counts newline characters. In "numbered_buttons", 1 line means the advice about numbered
    // buttons is given once, even though three entries use numbers.
    if (c.message_lines >= 0) {
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), c.message_lines) << text;
    }
}

using A = ActionEnum;
// A key check leaves pad null. The pad helper below sets key to 0, which is how the test loop
// tells a pad control from a key.
Check Key(A action, int key, bool held)
{
    return {action, key, nullptr, held};
}
Check Pad(A action, const char* pad, bool held)
{
    return {action, 0, pad, held};
}

// The game's keys, Space beside Ctrl, and the pad's standard layout.
const std::vector<Check> DEFAULTS = {
    Key(A::fire, KEY_LCONTROL, true),    Key(A::fire, KEY_RCONTROL, true),  Key(A::fire, KEY_SPACE, true),
    Key(A::left, KEY_LEFT, true),        Key(A::right, KEY_RIGHT, true),    Key(A::up, KEY_UP, true),
    Key(A::down, KEY_DOWN, true),        Key(A::laser, KEY_1, true),        Key(A::minigun, KEY_2, true),
    Key(A::plasma, KEY_3, true),         Key(A::torpedo, KEY_4, true),      Key(A::menu, KEY_ESC, true),
    Key(A::laser, KEY_1_PAD, false),     Key(A::fire, KEY_ALT, false),      Key(A::choose, KEY_ENTER, true),
    Key(A::back, KEY_ESC, true),         Key(A::choose, KEY_SPACE, false),
    Pad(A::fire, "a", true),             Pad(A::fire, "b", false),          Pad(A::fire, "righttrigger", false),
    Pad(A::fire, "0", false),            Pad(A::left, "dpleft", true),      Pad(A::left, "-leftx", true),
    Pad(A::left, "+leftx", false),       Pad(A::right, "dpright", true),    Pad(A::right, "+leftx", true),
    Pad(A::up, "dpup", true),            Pad(A::up, "-lefty", true),        Pad(A::down, "dpdown", true),
    Pad(A::down, "+lefty", true),        Pad(A::left, "-rightx", false),    Pad(A::previous_weapon, "leftshoulder", true),
    Pad(A::previous_weapon, "x", true),  Pad(A::next_weapon, "rightshoulder", true), Pad(A::next_weapon, "y", true),
    Pad(A::menu, "start", true),         Pad(A::menu, "b", true),           Pad(A::menu, "back", false),
    Pad(A::choose, "a", true),           Pad(A::choose, "start", true),     Pad(A::back, "b", true),
    Pad(A::back, "start", false),
};

// The name lambda makes each case's name its test name, and the same name gives its settings file.
// "unknown_key_name" shows that one bad name rejects the whole entry: fire does not take KEY_A and
// keeps its defaults. "rebound_fire_key" shows that rebinding a key leaves the pad's binding for
// that action alone. "bad_pad_controls" writes one line for each of its five rejected entries.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsBindings,
    ::testing::Values(
        SettingsCase{"missing_file", nullptr, DEFAULTS, {}},
        SettingsCase{"empty_file", "", DEFAULTS, {}},
        SettingsCase{"other_sections_only", "[display]\nscale = 2\n", DEFAULTS, {}},
        SettingsCase{"rebound_fire_key",
                     "[keys]\nfire = KEY_SPACE\n",
                     {Key(A::fire, KEY_SPACE, true), Key(A::fire, KEY_LCONTROL, false), Key(A::fire, KEY_RCONTROL, false),
                      Pad(A::fire, "a", true), Key(A::left, KEY_LEFT, true)},
                     {}},
        SettingsCase{"two_keys_for_one_action",
                     "[keys]\nleft = KEY_A KEY_LEFT\nright = key_d, Right\n",
                     {Key(A::left, KEY_A, true), Key(A::left, KEY_LEFT, true), Key(A::right, KEY_D, true),
                      Key(A::right, KEY_RIGHT, true), Key(A::left, KEY_D, false)},
                     {}},
        SettingsCase{"unknown_key_name",
                     "# my keys\n[keys]\nup = KEY_W\nfire = KEY_A KEY_SPCAE\n",
                     {Key(A::up, KEY_W, true), Key(A::up, KEY_UP, false), Key(A::fire, KEY_A, false),
                      Key(A::fire, KEY_LCONTROL, true), Key(A::fire, KEY_SPACE, true)},
                     {"stratofire: ", "unknown_key_name.cfg:4: unknown key name \"KEY_SPCAE\" for fire in [keys]; ",
                      "fire keeps KEY_LCONTROL KEY_RCONTROL KEY_SPACE\n"}},
        SettingsCase{"unknown_action_and_empty_list",
                     "[keys]\nfier = KEY_A\nmenu =\n[joystick]\nback =\n",
                     {Key(A::fire, KEY_A, false), Key(A::menu, KEY_ESC, true), Pad(A::back, "b", true)},
                     {".cfg:2: \"fier\" in [keys] is no action of the game (fire, left, ",
                      ".cfg:3: no key given for menu in [keys]; menu keeps KEY_ESC\n",
                      ".cfg:5: no button given for back in [joystick]; back keeps b\n"}},
        SettingsCase{"rebound_pad_controls",
                     "[joystick]\nfire = X RightShoulder\nmenu = back\nlaser = y\nup = +righty -lefty\n"
                     "torpedo = righttrigger\n",
                     {Pad(A::fire, "x", true), Pad(A::fire, "rightshoulder", true), Pad(A::fire, "a", false),
                      Key(A::fire, KEY_LCONTROL, true), Pad(A::menu, "back", true), Pad(A::menu, "start", false),
                      Pad(A::laser, "y", true), Pad(A::up, "+righty", true), Pad(A::up, "-lefty", true),
                      Pad(A::up, "dpup", false), Pad(A::torpedo, "righttrigger", true),
                      Pad(A::torpedo, "lefttrigger", false)},
                     {}},
        // Settings written before: the pad's own buttons by number, said once how to name
        // them now; the stick and the direction pad still move beside a numbered direction.
        SettingsCase{"numbered_buttons",
                     "[joystick]\nfire = 2 3\nmenu = 6\nleft = 4\nright = dpright 5\n",
                     {Pad(A::fire, "2", true), Pad(A::fire, "3", true), Pad(A::fire, "a", false),
                      Pad(A::menu, "6", true), Pad(A::menu, "start", false), Pad(A::left, "4", true),
                      Pad(A::left, "dpleft", true), Pad(A::left, "-leftx", true), Pad(A::right, "5", true),
                      Pad(A::right, "dpright", true), Pad(A::right, "+leftx", false)},
                     {".cfg:2: [joystick] names the pad's buttons by number, as its driver counts them; they "
                      "still work, but name them now as every pad knows them (a, b, x, y, leftshoulder, ",
                      "as in \"fire = a\"\n"},
                     1},
        SettingsCase{"rebound_choose_and_back",
                     "[joystick]\nchoose = x\nback = y back\n[keys]\nchoose = KEY_SPACE\n",
                     {Pad(A::choose, "x", true), Pad(A::choose, "a", false), Pad(A::back, "y", true),
                      Pad(A::back, "back", true), Pad(A::back, "b", false), Pad(A::fire, "a", true),
                      Key(A::choose, KEY_SPACE, true), Key(A::choose, KEY_ENTER, false), Key(A::back, KEY_ESC, true)},
                     {}},
        SettingsCase{"bad_pad_controls",
                     "[joystick]\nmenu = strat\nfire = 32\nleft = leftx\nnext_weapon = -1\ndown = -lefttrigger\n",
                     {Pad(A::menu, "start", true), Pad(A::fire, "a", true), Pad(A::left, "-leftx", true),
                      Pad(A::next_weapon, "rightshoulder", true), Pad(A::down, "+lefty", true)},
                     {".cfg:2: \"strat\" for menu in [joystick] is no pad button or axis (a, b, x, y, back, ",
                      "; -leftx, +leftx, ", " lefttrigger, righttrigger or a button number, 0 to 31); menu keeps start b\n",
                      ".cfg:3: \"32\" for fire in [joystick] is not taken: a pad's buttons are numbered 0 to 31; "
                      "fire keeps a\n",
                      ".cfg:4: \"leftx\" for left in [joystick] is not taken: a stick's axis needs the way it is "
                      "pushed: \"-leftx\" or \"+leftx\"; left keeps dpleft -leftx\n",
                      ".cfg:5: \"-1\" for next_weapon in [joystick] is no pad button or axis",
                      ".cfg:6: \"-lefttrigger\" for down in [joystick] is not taken: a trigger is only pulled: "
                      "\"lefttrigger\"; down keeps dpdown +lefty\n"},
                     5}),
    [](const ::testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });

} // namespace
