#ifndef STRATOFIRE_PLATFORM_INPUT_KEY_NAMES_H
#define STRATOFIRE_PLATFORM_INPUT_KEY_NAMES_H

// The library's names of the keys, as its headers spell them (KEY_SPACE, KEY_LCONTROL,
// KEY_1_PAD), for key bindings a player writes. The library's own scancode_to_name gives
// the display system's names instead (X11's "space", "Control_L"), which differ from one
// system to another and need the keyboard installed, so the names are kept here.

#include <string>

// The scancode of the key named `name`, or 0 for no such key. Case does not matter, and
// the "KEY_" in front may be left out: "KEY_SPACE", "key_space" and "space" are one key.
int Scancode_Of_Key_Name(const std::string& name);

// The name of the key with `scancode` (KEY_SPACE), or an empty string for none.
std::string Key_Name(int scancode);

#endif
