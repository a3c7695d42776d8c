#ifndef STRATOFIRE_PLATFORM_PROCESS_X_CONNECTION_H
#define STRATOFIRE_PLATFORM_PROCESS_X_CONNECTION_H

#include <string>

// The line to print when install_allegro fails: it names the X display it tried, or says
// that DISPLAY is not set, then the library's own words if it left any.
std::string Library_Start_Failure(const char* library_error);

// When the X server goes away, Xlib's own handler prints a few lines and calls exit()
// from whichever thread noticed; the exit handlers then shut the library down under the
// main thread while it is still drawing, which now and then aborts in blit. Instead, one
// line on stderr and an immediate end with status 1. Called before the library starts.
void End_Quietly_When_The_Display_Goes();

#endif
