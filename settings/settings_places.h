#ifndef STRATOFIRE_SETTINGS_SETTINGS_PLACES_H
#define STRATOFIRE_SETTINGS_SETTINGS_PLACES_H

// Where the settings file "stratofire.cfg" is looked for.
//
// Installed, the player's own file, $XDG_CONFIG_HOME/stratofire/ (by default
// ~/.config/stratofire/), comes first, then the system-wide ones in every folder of
// $XDG_CONFIG_DIRS in its order (by default /etc/xdg/stratofire/): all are read, and a
// setting in a later file counts wherever no earlier one sets the same name. The data
// folder the installed game works from is never looked in: what is there belongs to the
// package.
//
// Run from its own folder, the game reads "stratofire.cfg" there, else the player's own
// file: only the first one found, so a copy in a build folder keeps to that folder.

#include <string>
#include <vector>

#include "settings/game_places.h"

struct SettingsPlacesTYPE
{
    std::vector<std::string> files;  // in the order they count: a setting in an earlier one wins
    bool first_found_only = false;   // only the first of them that is there is read
};

// The settings places for the game at `places`, from the environment. Touches nothing.
SettingsPlacesTYPE Find_Settings_Places(const GamePlacesTYPE& places);

// Whether there is something at `path` (a file that cannot be used counts: its reader says why).
bool Settings_File_There(const std::string& path);

// The files of `places` that are read, in the order they count.
std::vector<std::string> Settings_Files_To_Read(const SettingsPlacesTYPE& places);

#endif
