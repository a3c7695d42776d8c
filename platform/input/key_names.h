#ifndef STRATOFIRE_PLATFORM_INPUT_KEY_NAMES_H
#define STRATOFIRE_PLATFORM_INPUT_KEY_NAMES_H

// The library's names of the keys, as its headers spell them (KEY_SPACE, KEY_LCONTROL,
// KEY_1_PAD), for key bindings a player writes, and which of them each key SDL reports is:
// the game reads the library's key numbers, whatever reports the keys.

#include <string>

// The scancode of the key named `name`, or 0 for no such key. Case does not matter, and
// the "KEY_" in front may be left out: "KEY_SPACE", "key_space" and "space" are one key.
int Scancode_Of_Key_Name(const std::string& name);

// The library's scancode of the key SDL reports as `sdl_scancode` (an SDL_Scancode), or 0
// for a key the library has no name for.
int Scancode_Of_Sdl_Key(int sdl_scancode);

// The name of the key with `scancode` (KEY_SPACE), or an empty string for none.
std::string Key_Name(int scancode);

#endif
