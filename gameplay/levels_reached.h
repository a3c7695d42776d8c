#ifndef STRATOFIRE_GAMEPLAY_LEVELS_REACHED_H
#define STRATOFIRE_GAMEPLAY_LEVELS_REACHED_H

// The highest level the player has reached in any game played (a replay watched reaches
// nothing): a practice game may start at any level up to it. The program remembers it in
// the options file beside the volumes (settings/options_file.h) and saves it the moment a
// new level is reached, so that a game cut short still counts.

#include <string>

// From 1 to NUM_LEVELS.
int Highest_Level_Reached();

// At start-up: the level the options file remembers, and that file, where each new highest
// is saved with the volumes. With no file (tests, tools) the record stays in memory.
void Remember_Levels_Reached(int highest, const std::string& options_file);

// A level (from 1) has begun in the game being played. A new highest is saved at once; when
// it cannot be, one line on stderr says why and the game plays on.
void Level_Reached(int level);

#endif
