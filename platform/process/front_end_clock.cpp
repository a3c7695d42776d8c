/*
 * Gives milliseconds from steady_clock, unless a test clock is installed; that clock answers every
 * call until it is reset to null.
 */
#include "platform/process/front_end_clock.h"

#include <chrono>

namespace {

ClockSource test_clock;

} // namespace

long long Front_End_Clock_Ms()
{
    if (test_clock) return test_clock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Set_Test_Front_End_Clock(ClockSource clock)
{
    test_clock = std::move(clock);
}
