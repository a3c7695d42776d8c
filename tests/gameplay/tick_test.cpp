// The 1 ms tick and frame pacing: at least 16 ticks a frame, no catch-up, no spinning.

#include <atomic>
#include <climits>
#include <cstdint>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/globals.h"
#include "gameplay/tick.h"

namespace {

class FramePacing : public ::testing::Test
{
protected:
    void TearDown() override
    {
        Set_Frame_Idle(nullptr);
        Set_Frame_Observer(nullptr);
        timer = 0;
    }
};

} // namespace

TEST_F(FramePacing, TickCountsAndWrapsAroundWithoutOverflow)
{
    timer = 41;
    inc_x();
    EXPECT_EQ(timer.load(), 42);
    timer = INT_MAX;
    inc_x();
    EXPECT_EQ(timer.load(), INT_MIN);
}

TEST_F(FramePacing, AFrameEndsAtTheSixteenthTickAfterItsStart)
{
    int idles = 0;
    Set_Frame_Idle([&](std::uint32_t) {
        ++idles;
        timer.fetch_add(1);
    });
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
        idles = 0;
        timer = c.now;
        int startTimer = c.start;
        Wait_For_Frame(startTimer);
        EXPECT_EQ(idles, c.waits) << c.start << " " << c.now;
        EXPECT_EQ(startTimer, timer.load());
    }
}

TEST_F(FramePacing, SleepsBetweenTestsOfTheCounterRatherThanSpinning)
{
    // A stand-in for Allegro's timer thread: one tick a millisecond.
    timer = 0;
    std::atomic<bool> running{true};
    std::thread ticker([&] {
        while (running) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            timer.fetch_add(1);
        }
    });
    long wakeUps = 0;
    std::vector<std::uint32_t> ticksLeftSeen;
    Set_Frame_Idle([&](std::uint32_t ticksLeft) {
        ++wakeUps;
        ticksLeftSeen.push_back(ticksLeft);
        Frame_Idle_Sleep(ticksLeft);
    });
    int startTimer = timer.load();
    const int start = startTimer;
    for (int frame = 0; frame < 10; ++frame) Wait_For_Frame(startTimer);
    running = false;
    ticker.join();

    EXPECT_GE(startTimer - start, 160);
    // Each frame starts with one long sleep, told that (nearly) the whole frame is left.
    ASSERT_FALSE(ticksLeftSeen.empty());
    EXPECT_GE(ticksLeftSeen.front(), 15u);
    // Then about four quarter-tick steps a tick. A spinning wait would test the counter
    // millions of times in these 160 ms; the bound leaves room for a timer thread that the
    // machine holds up for a second in all.
    EXPECT_LT(wakeUps, 5000);
}

// The benchmark's frame clock: one call per boundary, made once the wait is over.
TEST_F(FramePacing, TheObserverSeesEachFrameBoundaryOnceTheWaitIsOver)
{
    Set_Frame_Idle([](std::uint32_t) { timer.fetch_add(1); });
    std::vector<int> seen;
    Set_Frame_Observer([&seen] { seen.push_back(timer.load()); });
    timer = 100;
    int startTimer = 100;
    for (int frame = 0; frame < 3; ++frame) Wait_For_Frame(startTimer);
    EXPECT_EQ(seen, (std::vector<int>{116, 132, 148}));
}
