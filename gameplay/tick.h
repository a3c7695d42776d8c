#ifndef STRATOFIRE_GAMEPLAY_TICK_H
#define STRATOFIRE_GAMEPLAY_TICK_H

#include <cstdint>
#include <functional>

// The 1 ms tick callback: adds 1 to `timer`, nothing else. Runs on Allegro's timer thread.
void inc_x();
// Marks the end of inc_x's code for the memory lock; never called.
void inc_x_end();

// Locks the callback and `timer` and installs inc_x at a 1 ms period. Installing it again
// at a later game only sets the same period: `timer` keeps counting.
void Install_Tick();

// Frame pacing: waits while `timer` - `startTimer` is 15 or less, then sets `startTimer`
// to the current tick, so a frame lasts at least 16 ms. A late frame does not wait and
// nothing is made up. Between tests of the counter the thread sleeps briefly rather than
// spinning a core, waking often enough near the boundary not to overshoot it by much.
void Wait_For_Frame(int& startTimer);

// What the wait does between two tests of the counter, told how many ticks the frame still
// needs: sleeps through all but the last of them in one go, then a quarter tick at a time.
void Frame_Idle_Sleep(std::uint32_t ticks_left);

// Test seam: replaces Frame_Idle_Sleep, so that a test without Allegro's timer can move
// `timer` itself, or count the wake-ups. An empty function restores the sleep.
void Set_Frame_Idle(std::function<void(std::uint32_t ticks_left)> idle);

// Measurement seam: called at every frame boundary, right after the wait ends, so that
// a benchmark can record the frame clock. The game itself sets none.
void Set_Frame_Observer(std::function<void()> observer);

#endif
