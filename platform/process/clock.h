#ifndef STRATOFIRE_PLATFORM_PROCESS_CLOCK_H
#define STRATOFIRE_PLATFORM_PROCESS_CLOCK_H

// The program's one clock, in milliseconds: the game's tick counter and the front end's
// timing both read it, and every wait of the program sleeps on it. Its source is the
// machine's monotonic clock, or a stepped clock for running without a screen (replays
// checked with --verify, the pilot, the benchmarks, the tests): that one stands still
// until a wait hands its deadline to the clock's driver, which by default moves the clock
// straight there, so a frame's wait ends at once and nothing depends on the machine's speed.

#include <functional>

long long Clock_Ms();

// Returns once the clock reads `deadline` or later. The monotonic clock sleeps until then
// (clock_nanosleep with the deadline itself, so a late wake-up is never added to the next
// wait); a stepped clock calls its driver with the deadline.
void Sleep_Until_Ms(long long deadline);

// What a stepped clock does at each wait: anything a wait may do meanwhile (pace a replay
// on the screen, look at the frame just shown), and moving the clock on, or not.
using ClockDriver = std::function<void(long long deadline)>;

// From now on the clock is stepped, standing at `start`; `driver` takes each wait, or, when
// empty, each wait moves the clock to its deadline.
void Use_Stepped_Clock(long long start = 0, ClockDriver driver = nullptr);
// Back to the machine's clock.
void Use_Machine_Clock();
bool Clock_Stepped();
// A stepped clock moved on by `ms`, or to `ms`; the machine's clock is left alone.
void Step_Clock(long long ms);
void Set_Stepped_Clock(long long ms);

// The machine's monotonic clock and a sleep on it, whichever clock the program reads: a
// replay watched on the screen is paced by it while its game's clock is stepped.
long long Machine_Clock_Ms();
void Sleep_Until_Machine_Ms(long long deadline);

#endif
