#ifndef STRATOFIRE_GAMEPLAY_PLAY_MARKS_H
#define STRATOFIRE_GAMEPLAY_PLAY_MARKS_H

// The small marks of the top right corner, drawn over every picture of play and of the
// count-down after everything else of it, so that ships and shots pass under them: the
// level being played ("LEVEL 3") and, in a practice game, the practice words above it. The
// top left belongs to the marks of a demo and a watched replay (gameplay/play_overlay.h).

#include <allegro.h>

#include <string>

// "LEVEL 3".
std::string Level_Mark(int level);

// The marks of the game in progress into `picture`.
void Draw_Play_Marks(BITMAP* picture);

#endif
