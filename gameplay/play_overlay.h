#ifndef STRATOFIRE_GAMEPLAY_PLAY_OVERLAY_H
#define STRATOFIRE_GAMEPLAY_PLAY_OVERLAY_H

// What is drawn over every picture of play, the count-down's too, just before it is shown:
// nothing in a game; the replay viewer marks a replay's pictures as such.

#include <functional>

#include <allegro.h>

// Null draws nothing.
void Set_Play_Overlay(std::function<void(BITMAP* picture)> overlay);
void Draw_Play_Overlay(BITMAP* picture);

#endif
