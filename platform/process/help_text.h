#ifndef STRATOFIRE_PLATFORM_PROCESS_HELP_TEXT_H
#define STRATOFIRE_PLATFORM_PROCESS_HELP_TEXT_H

#include <string>

#include "platform/files/game_places.h"

// What --help prints: the usage line, the options, the controls and the files the game
// reads and writes where `places` put them; `player_settings` is the settings file of the
// player's configuration folder (may be empty).
std::string Help_Text(const GamePlacesTYPE& places, const std::string& player_settings);

// What --version prints: "stratofire 1.0.0".
std::string Version_Text();

#endif
