#ifndef STRATOFIRE_SETTINGS_INPUT_BINDINGS_H
#define STRATOFIRE_SETTINGS_INPUT_BINDINGS_H

// Which keys and joystick buttons do what in play and in the menus. Without a settings file
// they are the game's own keys (the arrows, either Ctrl, 1 to 4 and Esc; Enter and Esc in
// the menus), Space as a second fire key, and the buttons of the usual gamepad layout (A
// fires and chooses, B goes back, the shoulder buttons step the weapon, Start leaves for
// the menu). The settings file's [keys] and [joystick] sections
// replace them action by action: an action named there has the keys or buttons its line
// gives, and no others.

#include <array>
#include <ostream>
#include <vector>

#include "settings/settings.h"

// The actions of play, then choose and back of the menus; their names and default keys and
// buttons are one table, in input_bindings.cpp, in this order.
enum class ActionEnum
{
    fire, left, right, up, down, laser, minigun, plasma, torpedo, menu, next_weapon, previous_weapon, choose, back
};
constexpr int NUM_ACTIONS = static_cast<int>(ActionEnum::back) + 1;

// The action's name in the settings file: "fire", "next_weapon".
const char* Action_Name(ActionEnum action);

struct InputBindingsTYPE
{
    std::array<std::vector<int>, NUM_ACTIONS> keys;     // scancodes, indexed by ActionEnum
    std::array<std::vector<int>, NUM_ACTIONS> buttons;  // joystick buttons, counted from 0

    const std::vector<int>& Keys(ActionEnum action) const { return keys[static_cast<int>(action)]; }
    const std::vector<int>& Buttons(ActionEnum action) const { return buttons[static_cast<int>(action)]; }
};

InputBindingsTYPE Default_Input_Bindings();

// The settings file's sections for keys and for joystick buttons.
constexpr const char* KEYS_SECTION = "keys";
constexpr const char* JOYSTICK_SECTION = "joystick";

// The defaults with the [keys] and [joystick] sections of `settings` applied. An entry the
// game cannot use (an unknown action or key name, a bad button number, an empty list) is
// named on `messages` with the file and line it came from, and its action keeps its default.
InputBindingsTYPE Read_Input_Bindings(const SettingsTYPE& settings, std::ostream& messages);

#endif
