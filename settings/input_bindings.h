#ifndef STRATOFIRE_SETTINGS_INPUT_BINDINGS_H
#define STRATOFIRE_SETTINGS_INPUT_BINDINGS_H

// Which keys and pad controls do what in play and in the menus. Without a settings file
// they are the game's own keys (the arrows, either Ctrl, 1 to 4 and Esc; Enter and Esc in
// the menus), Space as a second fire key, and a pad's standard layout: the left stick and
// the direction pad move, A fires and chooses, B backs out where Esc does, the shoulder
// buttons (and X, Y) step the weapon, Start leaves for the menu and chooses there, so that
// it resumes the game. The settings file's [keys] and [joystick] sections replace them
// action by action: an action named there has the keys or pad controls its line gives, and
// no others. The pad's are named as SDL names them (platform/input/pad_controls.h); a
// button number, as settings were written before, is the pad's own button of that number,
// and on a direction the stick and the direction pad still move beside it, as they did.

#include <array>
#include <ostream>
#include <vector>

#include "platform/input/pad_controls.h"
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
    std::array<std::vector<int>, NUM_ACTIONS> keys;             // scancodes, indexed by ActionEnum
    std::array<std::vector<PadControlTYPE>, NUM_ACTIONS> pad;  // indexed by ActionEnum

    const std::vector<int>& Keys(ActionEnum action) const { return keys[static_cast<int>(action)]; }
    const std::vector<PadControlTYPE>& Pad(ActionEnum action) const { return pad[static_cast<int>(action)]; }
};

InputBindingsTYPE Default_Input_Bindings();

// The settings file's sections for keys and for the pads.
constexpr const char* KEYS_SECTION = "keys";
constexpr const char* JOYSTICK_SECTION = "joystick";

// The defaults with the [keys] and [joystick] sections of `settings` applied. An entry the
// game cannot use (an unknown action, key or pad control, an empty list) is named on
// `messages` with the file and line it came from, and its action keeps its default. Pad
// buttons given by number are taken, and the first such line says once how to name them now.
InputBindingsTYPE Read_Input_Bindings(const SettingsTYPE& settings, std::ostream& messages);

#endif
