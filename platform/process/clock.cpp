/*
 * File-scope flags choose between the monotonic clock and a stepped counter; Clock_Ms and
 * Sleep_Until_Ms branch on them. Step_Clock and Set_Stepped_Clock change the counter only while
 * the clock is stepped.
 */
#include "platform/process/clock.h"

#include <cerrno>
#include <ctime>

namespace {

bool stepped = false;
long long stepped_now = 0;
ClockDriver stepped_driver;

} // namespace

long long Machine_Clock_Ms()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Whole seconds become milliseconds, and nanoseconds are cut down to milliseconds: 5 s and
    // 999999999 ns give 5999.
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void Sleep_Until_Machine_Ms(long long deadline)
{
    // The deadline is split back into parts: 5999 gives 5 s and 999000000 ns.
    const timespec until = {static_cast<time_t>(deadline / 1000), static_cast<long>(deadline % 1000) * 1000000L};
    // A signal that does not end the program only cuts the sleep short.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

long long Clock_Ms()
{
    return stepped ? stepped_now : Machine_Clock_Ms();
}

void Sleep_Until_Ms(long long deadline)
{
    if (!stepped) {
        Sleep_Until_Machine_Ms(deadline);
        return;
    }
    // Without a driver, a deadline already passed leaves the counter alone, so the stepped clock
    // never runs backwards.
    if (stepped_driver) stepped_driver(deadline);
    else if (stepped_now < deadline) stepped_now = deadline;
}

void Use_Stepped_Clock(long long start, ClockDriver driver)
{
    stepped = true;
    stepped_now = start;
    stepped_driver = std::move(driver);
}

void Use_Machine_Clock()
{
    stepped = false;
    stepped_driver = nullptr;
}

bool Clock_Stepped()
{
    return stepped;
}

void Step_Clock(long long ms)
{
    if (stepped) stepped_now += ms;
}

void Set_Stepped_Clock(long long ms)
{
    if (stepped) stepped_now = ms;
}
