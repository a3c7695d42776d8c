#ifndef STRATOFIRE_GAMEPLAY_DATA_CHECK_H
#define STRATOFIRE_GAMEPLAY_DATA_CHECK_H

#include <string>

// The game reads its data relative to the working directory and cannot run without
// it: a list file that will not open aborts the image loader, and a level list short
// of six entries ends a game at a level advance. Checking once at start-up turns
// that into a clear message before the screen mode is set.

// Empty when all is there; otherwise one line per problem, then where to run from.
std::string Check_Game_Data();

// Check_Game_Data, with any message written to stderr. True when the game can start.
bool Game_Data_Present();

#endif
