#ifndef STRATOFIRE_SETTINGS_MENU_SETTINGS_H
#define STRATOFIRE_SETTINGS_MENU_SETTINGS_H

// The settings file's [menu] section:
//     [menu]
//     demo_after = 30      # seconds left alone before the menu plays a demo; 0: never
// A bad value is named on `messages` and left out.

#include <ostream>

#include "settings/settings.h"

constexpr const char* MENU_SECTION = "menu";
constexpr int DEFAULT_DEMO_AFTER_SECONDS = 30;
constexpr int MOST_DEMO_AFTER_SECONDS = 3600;

struct MenuSettingsTYPE
{
    int demo_after_seconds = DEFAULT_DEMO_AFTER_SECONDS;
};

MenuSettingsTYPE Read_Menu_Settings(const SettingsTYPE& settings, std::ostream& messages);

#endif
