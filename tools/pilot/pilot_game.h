#ifndef STRATOFIRE_TOOLS_PILOT_PILOT_GAME_H
#define STRATOFIRE_TOOLS_PILOT_PILOT_GAME_H

// Whole games played by the pilot, headless and frame by frame (gameplay/program.h): the
// frame's wait moves the stepped clock on at once instead of waiting for it, there is no
// sound, and the screen is a memory bitmap.

#include <array>
#include <string>

#include "core/constants.h"

struct LevelRecordTYPE
{
    bool reached = false;
    bool cleared = false;
    int lives_lost = 0;
    int frames_to_clear = 0;  // from the frame the level starts to the one that destroys its last enemy
};

struct GameRecordTYPE
{
    std::array<LevelRecordTYPE, NUM_LEVELS> levels;
    int frames = 0;
    bool finished = true;  // false if the game was cut off at the frame limit
};

// The game started headless, its screen unseen; false, with a message on stderr, when it
// cannot be.
bool Start_Pilot_Allegro();
void End_Pilot_Allegro();

// Moves into `data_folder` (which holds images/, sound/ and levels/) and reads the level
// list. False, with a message on stderr, if the folder will not do.
bool Enter_Pilot_Folder(const std::string& data_folder);
// Releases what the games left loaded.
void Leave_Pilot_Folder();

// One game from the random sequence seeded with `seed`, the pilot keeping `weapon`; with
// `practice_level`, a practice game from that level.
GameRecordTYPE Play_Pilot_Game(unsigned seed, WeaponEnum weapon, int practice_level = 0);

#endif
