#ifndef STRATOFIRE_GAMEPLAY_PROGRAM_H
#define STRATOFIRE_GAMEPLAY_PROGRAM_H

// Starts the library and the devices: graphics mode (full screen, else a window),
// keyboard, the two off-screen surfaces, sound, mouse. The tick starts with the first
// game. False, after a message on stderr, when the library or no 640x480 mode can be
// had or a surface cannot be created; the program should then exit non-zero.
bool Program_Init();

// Releases the surfaces, any squadron left, the count-down sounds still held and the
// bitmaps of the global plane and its image bank, then shuts the library down.
void Game_Shutdown();

#endif
