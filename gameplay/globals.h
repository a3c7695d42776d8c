#ifndef STRATOFIRE_GAMEPLAY_GLOBALS_H
#define STRATOFIRE_GAMEPLAY_GLOBALS_H

// The state every part of the game shares. The starfield and the music keep their
// own globals beside the code that owns them.

#include <cstdint>

#include <allegro.h>

#include "additional/apstring.h"
#include "additional/apvector.h"
#include "core/constants.h"
#include "gameplay/tick.h"
#include "replay/replay_seam.h"

class AnimationTYPE;
class PlaneTYPE;
class EnemyTYPE;

// 1 ms ticks since the first game started (gameplay/tick.h).
extern TickCounterTYPE timer;

// The current tick as the unsigned 32-bit value stored in shot times.
inline std::uint32_t Timer_Ticks()
{
    return static_cast<std::uint32_t>(timer.load());
}

// Ticks elapsed since `since` (an earlier Timer_Ticks()). Unsigned arithmetic, so the
// difference stays right when the counter wraps after 24.8 days.
inline std::uint32_t Ticks_Since(std::uint32_t since)
{
    return Timer_Ticks() - since;
}

// The tick as the rules of play read it: the shot pauses of the plane and the enemies and
// the release of attackers. Every such read goes through here, so that a replay records
// each value read and gives it back in the same order when the game is watched again.
inline std::uint32_t Play_Ticks()
{
    return Replay_Tick(Timer_Ticks());
}

inline std::uint32_t Play_Ticks_Since(std::uint32_t since)
{
    return Play_Ticks() - since;
}

extern BITMAP* buffer;        // off-screen surface of the game
extern BITMAP* menu_buffer;   // off-screen surface of the main menu
extern bool GAME_STARTED;     // a game is in progress and can be resumed
extern int sample_vol;        // sound effects during play, 0 to 255
extern int stream_vol;        // background music, 0 to 255

extern AnimationTYPE plane_images;  // PLANE_IMAGES (core/data_files.h): the game palette comes from it
extern PlaneTYPE plane_object;      // the one plane of the whole run
extern EnemyTYPE* enemies;          // the current level's squadron, or null

extern apvector<apstring> level_names;  // the level files, in play order
extern int level_index;                 // entry of level_names being played

extern RGB GamePal[SIZE_OF_PALETTE];
extern RGB MenuPal[SIZE_OF_PALETTE];

#endif
