#ifndef STRATOFIRE_SETTINGS_PAD_SETTINGS_H
#define STRATOFIRE_SETTINGS_PAD_SETTINGS_H

// The settings file's [pad] section:
//     [pad]
//     rumble = 50          # how strongly a pad that can rumbles when the plane is hit, 0 to 100; 0: never
// A bad value is named on `messages` and left out. (The pad's buttons are bound in
// [joystick], settings/input_bindings.h.)

#include <ostream>

#include "settings/settings.h"

constexpr const char* PAD_SECTION = "pad";
constexpr int DEFAULT_RUMBLE_PERCENT = 50;

struct PadSettingsTYPE
{
    int rumble_percent = DEFAULT_RUMBLE_PERCENT;
};

PadSettingsTYPE Read_Pad_Settings(const SettingsTYPE& settings, std::ostream& messages);

#endif
