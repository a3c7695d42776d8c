#ifndef STRATOFIRE_SETTINGS_XDG_FOLDERS_H
#define STRATOFIRE_SETTINGS_XDG_FOLDERS_H

// The folders the XDG base directory rules give, from the environment. The rules take
// absolute paths only: a relative value counts as unset. The player's home is $HOME, else
// the system's record of the user.

#include <string>
#include <vector>

// $XDG_DATA_HOME, else ~/.local/share; empty when the player has no home.
std::string Xdg_Data_Home();

// $XDG_CONFIG_HOME, else ~/.config; empty when the player has no home.
std::string Xdg_Config_Home();

// Every entry of $XDG_CONFIG_DIRS, in its order of preference; /etc/xdg when it has none.
std::vector<std::string> Xdg_Config_Dirs();

#endif
