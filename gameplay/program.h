#ifndef STRATOFIRE_GAMEPLAY_PROGRAM_H
#define STRATOFIRE_GAMEPLAY_PROGRAM_H

#include "platform/screen/display.h"
#include "settings/display_plan.h"

// Starts the libraries and the devices: Allegro without a display for the drawing, SDL for
// the window (full screen, else a window), keyboard and mouse, the two off-screen
// surfaces, sound, the pads. The tick starts with the first game. The window and the
// picture's scale are planned by settings/display_plan.h. False, after a message on
// stderr, when no window can be had or a surface cannot be created; the program should
// then exit non-zero.
bool Program_Init();

// The same in two steps, so that the game can write its first file in between.
// Program_Prepare starts the libraries, refuses a screen smaller than the picture, reads
// the settings file and plans the display the command line asks for (the settings file's
// [display] section fills in the rest); it writes nothing. Program_Start then opens the
// window and starts the devices; `say_how_shown`: one line tells how the picture is drawn. The exit status to end with when not 0: 2 when the command
// line asks for a scale that does not fit, 1 for the failures above and a small screen.
int Program_Prepare(const DisplayRequestTYPE& command_line, bool say_how_shown = false);
int Program_Start();

// The game without a screen (platform/screen/display.h: a memory screen, the clock
// stepped, no sound) with its two surfaces: how --verify, the pilot, the benchmarks and
// the tests run it. Game_Shutdown ends it as it ends the program. False, after a message on
// stderr, when the library or memory cannot be had; a second call changes nothing.
bool Program_Start_Headless(ScreenSeenEnum seen = ScreenSeenEnum::seen);

// Stops the music, releases the surfaces, any squadron left, the count-down sounds still
// held and the bitmaps of the global plane and its image bank, then shuts the library down.
void Game_Shutdown();

#endif
