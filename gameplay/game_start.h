#ifndef STRATOFIRE_GAMEPLAY_GAME_START_H
#define STRATOFIRE_GAMEPLAY_GAME_START_H

#include <functional>
#include <string>
#include <vector>

// The level list read into level_names.
void Read_Level_List();
// The level files a game plays, in play order: the first NUM_LEVELS of level_names.
std::vector<std::string> Played_Level_Files();
// The squadron of entry `index` of level_names, in place of the one before.
void Load_Level_Squadron(int index);

// A new game: flag and level reset, stars placed, plane loaded and reset, the first
// level's squadron loaded, then the music, the tick and the count-down.
void Game_Init();

// Loads the plane and the game palette (kept in GamePal) and resets the plane.
void Init_Plane();

// Starts the music and the tick and plays the 107-frame count-down under "Level 1".
void Begin_Game();

// The count-down's four samples are released one by one once each has played to its end
// (the last is still sounding when play begins). The game loop calls this every frame.
void Release_Heard_Count_Down_Sounds();
// Releases whatever count-down samples are still held, heard or not.
void Release_Count_Down_Sounds();
// How many count-down samples are still held.
int Count_Down_Sounds_Held();

// Test seam: replaces what a new game does to set the clocks running (the music's
// refill timer and the 1 ms tick), both of which need Allegro's timer driver. A test
// that plays without it installs a function that does nothing, and moves `timer`
// itself. An empty function restores the default.
void Set_Timer_Starter(std::function<void()> starter);

#endif
