// The 1 ms tick counter and frame pacing: the counter reads the program's clock, frames
// last at least 16 ticks, nothing is made up, and a wait is one sleep.

#include <climits>
#include <cstdint>
#include <vector>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include "gameplay/globals.h"
#include "gameplay/tick.h"
#include "platform/process/clock.h"

namespace {

class FramePacing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Use_Stepped_Clock(0, [this](long long deadline) {
            ++waits;
            if (Clock_Ms() < deadline) Set_Stepped_Clock(deadline);
        });
        timer.Stop();
        timer = 0;
    }
    void TearDown() override
    {
        Set_Frame_Observer(nullptr);
        Use_Stepped_Clock();
        timer.Stop();
        timer = 0;
    }

    int waits = 0;
};

long Voluntary_Switches()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

} // namespace

TEST_F(FramePacing, TheCounterStandsUntilStartedThenFollowsTheClockAndWraps)
{
    timer = 41;
    Step_Clock(100);
    EXPECT_EQ(timer.load(), 41);  // nothing counts before the first game
    Install_Tick();
    Step_Clock(1);
    EXPECT_EQ(timer.load(), 42);
    Install_Tick();  // a later game: the count goes on
    EXPECT_EQ(timer.load(), 42);

    timer = INT_MAX;
    Step_Clock(1);
    EXPECT_EQ(timer.load(), INT_MIN);
    EXPECT_EQ(timer.At(Clock_Ms() + 2), INT_MIN + 2);

    timer.Stop();
    Step_Clock(50);
    EXPECT_EQ(timer.load(), INT_MIN);
}

TEST_F(FramePacing, AFrameEndsAtTheSixteenthTickAfterItsStart)
{
    Install_Tick();
    struct Case { int start; int now; int waits; } cases[] = {
        {0, 0, 16},                       // the very first count-down frame waits for tick 16
        {1000, 1005, 11},                 // work took 5 ticks: the wait makes up the rest
        {1000, 1015, 1},
        {1000, 1016, 0},                  // exactly 16: no wait
        {1000, 1040, 0},                  // a late frame does not wait, and nothing is made up
        {INT_MAX - 5, INT_MAX - 5, 16},   // the 16 ticks run across the wrap of the counter
        {INT_MIN + 3, INT_MAX - 20, 0},   // a start "after" now, from a counter that wrapped since
    };
    for (const Case& c : cases) {
        timer = c.now;
        waits = 0;
        int startTimer = c.start;
        Wait_For_Frame(startTimer);
        // Counted as the wrapping counter counts: the difference of two ints may not fit one.
        EXPECT_EQ(static_cast<std::uint32_t>(timer.load()) - static_cast<std::uint32_t>(c.now),
                  static_cast<std::uint32_t>(c.waits))
            << c.start << " " << c.now;
        EXPECT_EQ(waits, c.waits > 0 ? 1 : 0) << "one sleep to the boundary, or none";
        EXPECT_EQ(startTimer, timer.load());
    }
}

TEST_F(FramePacing, TheFrontEndWakesAtEachFrameBoundaryOfTheClock)
{
    struct Case { long long now; long long wakes; } cases[] = {{0, 16}, {5, 16}, {15, 16}, {16, 32}, {1000, 1008}};
    for (const Case& c : cases) {
        Set_Stepped_Clock(c.now);
        Sleep_Until_Next_Frame();
        EXPECT_EQ(Clock_Ms(), c.wakes) << c.now;
    }
}

// The benchmark's frame clock: one call per boundary, made once the wait is over.
TEST_F(FramePacing, TheObserverSeesEachFrameBoundaryOnceTheWaitIsOver)
{
    Install_Tick();
    std::vector<int> seen;
    Set_Frame_Observer([&seen] { seen.push_back(timer.load()); });
    timer = 100;
    int startTimer = 100;
    for (int frame = 0; frame < 3; ++frame) Wait_For_Frame(startTimer);
    EXPECT_EQ(seen, (std::vector<int>{116, 132, 148}));
}

// On the machine's clock each frame's wait is one sleep to the boundary: the thread neither
// spins nor looks at the clock again and again, and the frames last their 16 ms.
TEST_F(FramePacing, OnTheMachineClockAFrameIsOneSleep)
{
    Use_Machine_Clock();
    Install_Tick();
    int startTimer = timer.load();
    const int start = startTimer;
    const long long start_ms = Machine_Clock_Ms();
    const long switches_before = Voluntary_Switches();
    for (int frame = 0; frame < 10; ++frame) Wait_For_Frame(startTimer);
    const long switches = Voluntary_Switches() - switches_before;
    EXPECT_GE(startTimer - start, 160);
    EXPECT_GE(Machine_Clock_Ms() - start_ms, 159);
    EXPECT_LE(switches, 20);
}
