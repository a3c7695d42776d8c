#ifndef STRATOFIRE_SETTINGS_HELP_TEXT_H
#define STRATOFIRE_SETTINGS_HELP_TEXT_H

#include <string>

#include "settings/game_places.h"
#include "settings/settings_places.h"

// What --help prints: the usage line, the options, the controls and the files the game
// reads and writes where `places` put them, the settings files in the order they count
// and whether each is there.
std::string Help_Text(const GamePlacesTYPE& places, const SettingsPlacesTYPE& settings);

// What --version prints: "stratofire 1.0.0".
std::string Version_Text();

#endif
