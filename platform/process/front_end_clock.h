#ifndef STRATOFIRE_PLATFORM_PROCESS_FRONT_END_CLOCK_H
#define STRATOFIRE_PLATFORM_PROCESS_FRONT_END_CLOCK_H

// Milliseconds from a steady clock, for what the front end times itself (a held key's
// repeat). The front end runs unpaced, so a test sets a clock of its own instead of
// sleeping and hoping.

#include <functional>

long long Front_End_Clock_Ms();

// Test seam: while set, Front_End_Clock_Ms returns what `clock` returns. Null restores the real clock.
using ClockSource = std::function<long long()>;
void Set_Test_Front_End_Clock(ClockSource clock);

#endif
