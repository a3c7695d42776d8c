#ifndef STRATOFIRE_PLATFORM_SCREEN_DISPLAY_SETTINGS_H
#define STRATOFIRE_PLATFORM_SCREEN_DISPLAY_SETTINGS_H

// The settings file's [display] section:
//     [display]
//     mode = window        # or fullscreen
//     scale = 2            # a whole number (one that does not fit is lowered), or fit
// A bad value is named on `messages` and left out; the command line wins over both.

#include <ostream>

#include "platform/files/settings_file.h"
#include "platform/screen/display_plan.h"

constexpr const char* DISPLAY_SECTION = "display";

DisplayRequestTYPE Read_Display_Settings(const SettingsFileTYPE& settings, std::ostream& messages);

#endif
