#ifndef STRATOFIRE_GAMEPLAY_GAME_START_H
#define STRATOFIRE_GAMEPLAY_GAME_START_H

#include <allegro.h>

#include <string>
#include <vector>

// The level list read into level_names.
void Read_Level_List();
// The level files a game plays, in play order: the first NUM_LEVELS of level_names.
std::vector<std::string> Played_Level_Files();
// The squadron of entry `index` of level_names, in place of the one before.
void Load_Level_Squadron(int index);

// A new game is one for the high scores, from level 1, unless practice was asked for: it
// then starts at a level reached with full health, and never enters the high scores.
// Asks that the next new game be practice from `level` (from 1); Game_Init takes the ask.
void Ask_Practice(int level);
// The ask taken: the game now beginning is practice from the level asked, or scored when
// none was. Game_Init does this first; a stand-in game of a test may do it instead.
void Take_Practice_Ask();
// The game in progress (or the last one played) is practice from this level; 0: scored.
int Practice_Level();

// A new game: flag and level reset, stars placed, plane loaded and reset, its first
// level's squadron loaded (level 1, a practice game's own, or a replay's), then the music,
// the tick and the count-down.
void Game_Init();

// Loads the plane and the game palette (kept in GamePal) and resets the plane.
void Init_Plane();

// Starts the music and the tick and plays the 107-frame count-down under "Level 1" (the
// level the game starts at).
void Begin_Game();

// What says a game is practice from `level`, on the menu's line and over the game:
// "PRACTICE FROM LEVEL 4".
std::string Practice_Words(int level);
// What a practice game from `level` that is won has done: "Practice from level 4 cleared".
std::string Practice_Cleared_Words(int level);

// The count-down's four samples are released one by one once each has played to its end
// (the last is still sounding when play begins). The game loop calls this every frame.
void Release_Heard_Count_Down_Sounds();
// Releases whatever count-down samples are still held, heard or not.
void Release_Count_Down_Sounds();
// How many count-down samples are still held.
int Count_Down_Sounds_Held();

#endif
