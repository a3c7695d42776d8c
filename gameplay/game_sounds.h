#ifndef STRATOFIRE_GAMEPLAY_GAME_SOUNDS_H
#define STRATOFIRE_GAMEPLAY_GAME_SOUNDS_H

#include <functional>

#include <allegro.h>

// Plays a sound effect of play once, at `sample_vol`, centred, at normal pitch. A sample
// that failed to load is silence.
void Play_Game_Sound(SAMPLE* sample);

// Test seam: called with every sample handed to Play_Game_Sound (null included), so a
// test can tell which sounds a game started and when. An empty function removes it.
void Set_Game_Sound_Observer(std::function<void(SAMPLE*)> observer);

#endif
