#ifndef STRATOFIRE_PLATFORM_FILES_XDG_FOLDERS_H
#define STRATOFIRE_PLATFORM_FILES_XDG_FOLDERS_H

// The folders the XDG base directory rules give, from the environment. The rules take
// absolute paths only: a relative value counts as unset. The player's home is $HOME, else
// the system's record of the user.

#include <string>

// $XDG_DATA_HOME, else ~/.local/share; empty when the player has no home.
std::string Xdg_Data_Home();

// $XDG_CONFIG_HOME, else ~/.config; empty when the player has no home.
std::string Xdg_Config_Home();

// The first entry of $XDG_CONFIG_DIRS, else /etc/xdg.
std::string Xdg_First_Config_Dir();

#endif
