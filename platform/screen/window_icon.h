#ifndef STRATOFIRE_PLATFORM_SCREEN_WINDOW_ICON_H
#define STRATOFIRE_PLATFORM_SCREEN_WINDOW_ICON_H

// The icon the game's windows carry for the desktop's docks and task bars. The content
// generator writes it beside the pictures already laid out as the _NET_WM_ICON property
// holds it: for each size, its width, its height, then width x height pixels 0xAARRGGBB
// from the top row down, every value 32-bit little-endian. So the game needs no picture
// decoder for it, and the library need not be started to read it.

#include <string>
#include <vector>

// Relative to the data folder, as every data file.
inline constexpr const char* WINDOW_ICON_FILE = "images/window_icon.argb";

// The property's values, one long each as Xlib takes 32-bit properties; empty when the
// bytes are not that layout (an empty list, a size of 0 or above 256, a short or long
// last icon).
std::vector<unsigned long> Window_Icon_Values(const std::string& bytes);

// Window_Icon_Values of the file; empty when it is missing or cannot be read. The window
// then goes without an icon: nothing else depends on it.
std::vector<unsigned long> Read_Window_Icon(const char* path = WINDOW_ICON_FILE);

#endif
