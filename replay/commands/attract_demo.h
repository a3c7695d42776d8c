#ifndef STRATOFIRE_REPLAY_COMMANDS_ATTRACT_DEMO_H
#define STRATOFIRE_REPLAY_COMMANDS_ATTRACT_DEMO_H

// The demo the menu plays when left alone: the shipped demos (core/data_files.h) in turn,
// each through the game's own loop at the game's pace, with its music and sounds at the
// player's volumes, the info bar and a "DEMO" mark. A key, click or pad button ends it at
// once. It is no game of the player's: nothing is recorded or written, and what a later
// game starts from (the random sequence, the plane's health) is as the demo found it.

#include <functional>

// Plays the next demo that can be played with this game's levels and pictures
// (`level_names` loaded), calling `leave_menu` just before; false, without calling it,
// when there is none. A demo that cannot be read or was made for other levels is named on
// stderr, once a run, and left out.
bool Play_Attract_Demo(const std::function<void()>& leave_menu);

#endif
