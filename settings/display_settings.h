#ifndef STRATOFIRE_SETTINGS_DISPLAY_SETTINGS_H
#define STRATOFIRE_SETTINGS_DISPLAY_SETTINGS_H

// The settings file's [display] section:
//     [display]
//     mode = window        # or fullscreen
//     scale = 2            # a whole number (one that does not fit is lowered), or fit
//     renderer = auto      # gpu: the graphics card draws the picture; software: the processor
// A bad value is named on `messages` and left out; the command line wins over both.

#include <ostream>

#include "settings/display_plan.h"
#include "settings/settings.h"

constexpr const char* DISPLAY_SECTION = "display";

DisplayRequestTYPE Read_Display_Settings(const SettingsTYPE& settings, std::ostream& messages);

#endif
