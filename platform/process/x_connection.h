#ifndef STRATOFIRE_PLATFORM_PROCESS_X_CONNECTION_H
#define STRATOFIRE_PLATFORM_PROCESS_X_CONNECTION_H

#include <string>

// The line to print when SDL cannot open the display: it names the X display it tried, or
// says that DISPLAY is not set, then SDL's own words if it left any.
std::string Display_Start_Failure(const char* sdl_error);

// When the X server goes away, Xlib's own handler prints a few lines and calls exit(),
// which may then hang in the libraries' exit handlers. Instead, one line on stderr and an
// immediate end with status 1. Called once the display is open.
void End_Quietly_When_The_Display_Goes();

#endif
