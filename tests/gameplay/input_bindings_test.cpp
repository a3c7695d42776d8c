// Key and button bindings from the settings file, as play reads them: the actions held
// for keys in `key[]` and buttons of a stand-in gamepad, and the messages for entries the
// game cannot use.
#include <gtest/gtest.h>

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
#include "tests/support/stand_in_joystick.h"

namespace {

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
    for (const char* unknown : {"", "KEY_", "KEY_SPCAE", "KEY_MAX", "SPACE ", "KEY_KEY_A", "Control_L"})
        EXPECT_EQ(Scancode_Of_Key_Name(unknown), 0) << '"' << unknown << '"';
}

// What one action does with one key or button held alone.
struct Check
{
    ActionEnum action;
    bool by_key;     // a key (scancode) or a joystick button
    int code;
    bool held;       // the action is held then
};

struct SettingsCase
{
    const char* name;
    const char* file;                      // nullptr: no settings file
    std::vector<Check> checks;
    std::vector<std::string> message_parts;  // each in the messages, in order; none: no message
};

std::ostream& operator<<(std::ostream& os, const SettingsCase& c)
{
    return os << c.name;
}

class SettingsBindings : public ::testing::TestWithParam<SettingsCase>
{
protected:
    void SetUp() override { Start_Headless_Allegro(); }
    void TearDown() override
    {
        for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
        Use_Input_Bindings(Default_Input_Bindings());
    }
};

TEST_P(SettingsBindings, ActionsFollowTheFileAndBadEntriesAreNamed)
{
    const SettingsCase& c = GetParam();
    const std::string path = Scratch_Path(std::string(c.name) + ".cfg");
    std::filesystem::remove(path);
    if (c.file) std::ofstream(path, std::ios::binary) << c.file;

    std::ostringstream messages;
    Use_Input_Bindings(Read_Input_Bindings(SettingsFileTYPE(path), messages));
    StandInJoystick pad(StandInJoystick::Xbox_Axes());
    for (const Check& check : c.checks) {
        if (check.by_key) {
            key[check.code] = 1;
        } else {
            StandInJoystick::Button(check.code, true);
        }
        EXPECT_EQ(Input_Action_Held(check.action), check.held)
            << Action_Name(check.action) << " with " << (check.by_key ? Key_Name(check.code) : "button ")
            << (check.by_key ? "" : std::to_string(check.code));
        if (check.by_key) {
            key[check.code] = 0;
        } else {
            StandInJoystick::Button(check.code, false);
        }
    }

    const std::string text = messages.str();
    if (c.message_parts.empty()) {
        EXPECT_EQ(text, "");
    }
    std::size_t at = 0;
    for (const std::string& part : c.message_parts) {
        std::size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << "\"" << part << "\" not in the messages:\n" << text;
        at = found + part.size();
    }
}

constexpr bool KEY = true, BUTTON = false;
using A = ActionEnum;

// The game's keys, Space beside Ctrl, and the usual gamepad buttons.
const std::vector<Check> DEFAULTS = {
    {A::fire, KEY, KEY_LCONTROL, true}, {A::fire, KEY, KEY_RCONTROL, true}, {A::fire, KEY, KEY_SPACE, true},
    {A::left, KEY, KEY_LEFT, true},     {A::right, KEY, KEY_RIGHT, true},   {A::up, KEY, KEY_UP, true},
    {A::down, KEY, KEY_DOWN, true},     {A::laser, KEY, KEY_1, true},       {A::minigun, KEY, KEY_2, true},
    {A::plasma, KEY, KEY_3, true},      {A::torpedo, KEY, KEY_4, true},     {A::menu, KEY, KEY_ESC, true},
    {A::laser, KEY, KEY_1_PAD, false},  {A::fire, KEY, KEY_ALT, false},     {A::fire, BUTTON, 0, true},
    {A::fire, BUTTON, 1, false},        {A::previous_weapon, BUTTON, 4, true}, {A::next_weapon, BUTTON, 5, true},
    {A::menu, BUTTON, 7, true},         {A::menu, BUTTON, 6, false},       {A::choose, KEY, KEY_ENTER, true},
    {A::choose, BUTTON, 0, true},       {A::back, KEY, KEY_ESC, true},     {A::back, BUTTON, 1, true},
    {A::choose, KEY, KEY_SPACE, false}, {A::back, BUTTON, 7, false},
};

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsBindings,
    ::testing::Values(
        SettingsCase{"missing_file", nullptr, DEFAULTS, {}},
        SettingsCase{"empty_file", "", DEFAULTS, {}},
        SettingsCase{"other_sections_only", "[display]\nscale = 2\n", DEFAULTS, {}},
        SettingsCase{"rebound_fire_key",
                     "[keys]\nfire = KEY_SPACE\n",
                     {{A::fire, KEY, KEY_SPACE, true},
                      {A::fire, KEY, KEY_LCONTROL, false},
                      {A::fire, KEY, KEY_RCONTROL, false},
                      {A::fire, BUTTON, 0, true},
                      {A::left, KEY, KEY_LEFT, true}},
                     {}},
        SettingsCase{"two_keys_for_one_action",
                     "[keys]\nleft = KEY_A KEY_LEFT\nright = key_d, Right\n",
                     {{A::left, KEY, KEY_A, true},
                      {A::left, KEY, KEY_LEFT, true},
                      {A::right, KEY, KEY_D, true},
                      {A::right, KEY, KEY_RIGHT, true},
                      {A::left, KEY, KEY_D, false}},
                     {}},
        SettingsCase{"unknown_key_name",
                     "# my keys\n[keys]\nup = KEY_W\nfire = KEY_A KEY_SPCAE\n",
                     {{A::up, KEY, KEY_W, true},
                      {A::up, KEY, KEY_UP, false},
                      {A::fire, KEY, KEY_A, false},
                      {A::fire, KEY, KEY_LCONTROL, true},
                      {A::fire, KEY, KEY_SPACE, true}},
                     {"stratofire: ", "unknown_key_name.cfg:4: unknown key name \"KEY_SPCAE\" for fire in [keys]; ",
                      "fire keeps KEY_LCONTROL KEY_RCONTROL KEY_SPACE\n"}},
        SettingsCase{"unknown_action_and_empty_list",
                     "[keys]\nfier = KEY_A\nmenu =\n",
                     {{A::fire, KEY, KEY_A, false}, {A::menu, KEY, KEY_ESC, true}},
                     {".cfg:2: \"fier\" in [keys] is no action of the game (fire, left, ",
                      ".cfg:3: no key given for menu in [keys]; menu keeps KEY_ESC\n"}},
        SettingsCase{"rebound_buttons",
                     "[joystick]\nfire = 2 3\nmenu = 6\nlaser = 1\n",
                     {{A::fire, BUTTON, 2, true},
                      {A::fire, BUTTON, 3, true},
                      {A::fire, BUTTON, 0, false},
                      {A::fire, KEY, KEY_LCONTROL, true},
                      {A::menu, BUTTON, 6, true},
                      {A::menu, BUTTON, 7, false},
                      {A::laser, BUTTON, 1, true}},
                     {}},
        SettingsCase{"rebound_choose_and_back",
                     "[joystick]\nchoose = 2\nback = 3 6\n[keys]\nchoose = KEY_SPACE\n",
                     {{A::choose, BUTTON, 2, true},
                      {A::choose, BUTTON, 0, false},
                      {A::back, BUTTON, 3, true},
                      {A::back, BUTTON, 6, true},
                      {A::back, BUTTON, 1, false},
                      {A::fire, BUTTON, 0, true},
                      {A::choose, KEY, KEY_SPACE, true},
                      {A::choose, KEY, KEY_ENTER, false},
                      {A::back, KEY, KEY_ESC, true}},
                     {}},
        SettingsCase{"bad_button_numbers",
                     "[joystick]\nmenu = start\nfire = 32\nnext_weapon = -1\n",
                     {{A::menu, BUTTON, 7, true}, {A::fire, BUTTON, 0, true}, {A::next_weapon, BUTTON, 5, true}},
                     {".cfg:2: \"start\" is not a joystick button number (0 to 31) for menu in [joystick]; "
                      "menu keeps button 7\n",
                      ".cfg:3: \"32\" is not a joystick button number", "fire keeps button 0\n",
                      ".cfg:4: \"-1\" is not a joystick button number"}}),
    [](const ::testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });

} // namespace
