#ifndef STRATOFIRE_GAMEPLAY_GAME_LOOP_H
#define STRATOFIRE_GAMEPLAY_GAME_LOOP_H

#include <allegro.h>

#include <cstdint>

#include "additional/apvector.h"
#include "core/constants.h"
#include "gameplay/felt_hits.h"
#include "gameplay/frame_actions.h"
#include "objects/plane_hit_flash.h"

// One stretch of play from the menu: a new game with its count-down when none is in
// progress, otherwise the game left with Esc, resumed. Returns when the player presses
// Esc, or a pad is unplugged (GAME_STARTED stays true), the last life is lost or the last
// level is cleared (GAME_STARTED false, after "Game Over" or the victory banner).
void Run_Game();

// What one call of Run_Game keeps; it starts afresh at every call, also on resuming.
struct GameLoopTYPE
{
    GameLoopTYPE();

    bool ok_to_add;           // a group of attackers is being released
    int pause_counter;        // banner frames still to show once the squadron is destroyed
    int rand_attackers;       // attackers of the current group still to release
    int startTimer;           // tick reference of frame pacing
    int add_enemy_timer;      // tick of the last release
    int add_group_timer;      // tick at which the group timer was last armed
    SAMPLE* bullet_strike;
    SAMPLE* enemy_explode;
    SAMPLE* die_sound;
    apvector<SAMPLE*> shoot_sounds;  // indexed by WeaponEnum
    SAMPLE* fire_sound;              // the sound of the plane's weapon
    PlaneHitFlashTYPE myHitFlash;    // drawn over the plane after a hit
    FeltHitsTYPE myFeltHits;         // a hit rumbles the pads
    FrameActionsTYPE actions;        // what the player asks for in this frame
    unsigned long pads_removed;      // pads unplugged before this frame, of the pad state's count
};

// The victory banner stands this many frames (three seconds) over the last frame of a won
// game, unless a key, click or pad button pressed after the first of them ends it sooner.
constexpr int VICTORY_FRAMES = 3000 / 16;
constexpr int VICTORY_UNSKIPPED_FRAMES = 1000 / 16;

enum class FrameOutcome
{
    play_on,   // the next frame follows
    left,      // Esc, or a pad unplugged: the game can be resumed
    lost,      // the last life is gone; "Game Over" was shown, held, and ended by a press
    won        // the last level's squadron is destroyed; the victory banner was shown
};

// Run_Game in three steps, so that a test can play a game frame by frame with a clock
// and keys of its own: entry (sounds loaded, the game set up or resumed), one frame of
// play, and leaving (music stopped, sounds released).
void Game_Loop_Enter(GameLoopTYPE& loop);
FrameOutcome Game_Frame(GameLoopTYPE& loop);
void Game_Loop_Leave(GameLoopTYPE& loop);

// The most reads of the tick counter the rules make in one frame of play, on a level of
// `enemies` enemies: what a replay's frame may hold.
std::uint32_t Most_Tick_Reads_In_A_Frame(int enemies);

// Waits for a key, a mouse button or a pad button pressed after the wait began, looking
// once a frame and sleeping in between; polling lets an input script type it. One held from
// before (fire on Space, an arrow, a pad button) is no press until let go, nor are the
// repeats a held key left in the keyboard buffer.
void Wait_For_Key();

// Ends the replay of the game being recorded with its score, level and lives: lost or
// won once the game is over (Game_Loop_Leave does that), otherwise unfinished (the
// program ends in the middle of it).
void End_Game_Recording();

#endif
