#ifndef STRATOFIRE_GAMEPLAY_GAME_SOUNDS_H
#define STRATOFIRE_GAMEPLAY_GAME_SOUNDS_H

#include <functional>

#include <allegro.h>

// Plays a sound effect of play once, at `sample_vol`, centred, at normal pitch. A sample
// that failed to load is silence.
void Play_Game_Sound(SAMPLE* sample);

// Whoever wants to know which sounds a game starts and when, also where none is heard (a
// headless run has no sound): called with every sample handed to Play_Game_Sound, null
// included. An empty function removes it.
void Set_Game_Sound_Observer(std::function<void(SAMPLE*)> observer);

#endif
