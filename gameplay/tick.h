#ifndef STRATOFIRE_GAMEPLAY_TICK_H
#define STRATOFIRE_GAMEPLAY_TICK_H

#include <functional>

// The frame lasts 16 ticks of 1 ms.
constexpr int FRAME_TICKS = 16;

// The type of `timer` (gameplay/globals.h): 1 ms ticks since the first game started, as a
// perfect 1 ms counter would hold them, wrapping as a 32-bit counter does. Nothing calls
// back every millisecond to count them: they are worked out from the program's clock
// (platform/process/clock.h) whenever the counter is read. Until Start the counter stands
// (at 0 when the program starts).
class TickCounterTYPE
{
public:
    int load() const;
    // The count when the program's clock reads `clock_ms`.
    int At(long long clock_ms) const;
    // Sets the count; a counter that counts goes on from there.
    TickCounterTYPE& operator=(int ticks);

    // Counts on from the present value. Counting already, it goes on unchanged.
    void Start();
    // Stands at the present value, as before the first game.
    void Stop();
    bool Counting() const { return myCounting; }

private:
    bool myCounting = false;
    int myHeld = 0;            // the count while it stands
    long long myOrigin = 0;    // the clock's reading at count 0, while it counts
};

// The tick starts with the first game and never stops: a later game finds it counting.
void Install_Tick();

// Frame pacing: waits while `timer` - `startTimer` is 15 or less, then sets `startTimer`
// to the current tick, so a frame lasts at least 16 ms. A late frame does not wait and
// nothing is made up. The wait is one sleep until the boundary itself.
void Wait_For_Frame(int& startTimer);

// What a loop that waits on the player (the menu, its screens and boxes, "Game Over")
// does between two looks at the input: sleeps until the next frame boundary of the clock,
// so it wakes at the game's frame rate and no faster.
void Sleep_Until_Next_Frame();

// Someone who wants to see the frame clock: called at every frame boundary, right after
// the wait ends (the pacing measurement of ./bench records each one). Empty by default.
void Set_Frame_Observer(std::function<void()> observer);

#endif
