#ifndef STRATOFIRE_GAMEPLAY_PROGRAM_H
#define STRATOFIRE_GAMEPLAY_PROGRAM_H

#include "platform/screen/display_plan.h"

// Starts the library and the devices: graphics mode (full screen, else a window),
// keyboard, the two off-screen surfaces, sound, mouse. The tick starts with the first
// game. The mode and the picture's scale are planned by platform/screen/display_plan.h. False,
// after a message on stderr, when the library or no graphics mode can be had or a surface
// cannot be created; the program should then exit non-zero.
bool Program_Init();

// The same with the display the command line asks for (the settings file's [display]
// section fills in the rest). The exit status to end with when not 0: 2 when the command
// line asks for a scale that does not fit, 1 for the failures above.
int Program_Start(const DisplayRequestTYPE& command_line);

// Releases the surfaces, any squadron left, the count-down sounds still held and the
// bitmaps of the global plane and its image bank, then shuts the library down.
void Game_Shutdown();

#endif
