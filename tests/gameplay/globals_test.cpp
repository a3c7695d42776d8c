// The shared tick counter and its elapsed-time helper.
#include <climits>

#include <gtest/gtest.h>

#include "gameplay/globals.h"

namespace
{

// Elapsed ticks come from unsigned 32-bit subtraction, so they stay right across the wrap. For
// example, timer INT_MIN after INT_MAX gives 1, and 5 after -10 gives 15.
TEST(GlobalsTest, TicksSinceCountsAcrossTheWrap)
{
    struct Case { int now; std::uint32_t since; std::uint32_t elapsed; };
    const Case cases[] = {
        {16, 0u, 16u},
        {0, 0u, 0u},
        {INT_MIN, static_cast<std::uint32_t>(INT_MAX), 1u},
        {INT_MIN + 15, static_cast<std::uint32_t>(INT_MAX) - 100u, 116u},
        {-1, 0u, UINT32_MAX},
        {5, static_cast<std::uint32_t>(-10), 15u},
    };
    for (const Case& c : cases) {
        timer = c.now;
        EXPECT_EQ(Ticks_Since(c.since), c.elapsed) << c.now;
    }
    timer = INT_MIN + 3;
    // Timer_Ticks reads the signed counter's bits as unsigned, so INT_MIN + 3 gives 0x80000003.
    EXPECT_EQ(Timer_Ticks(), 0x80000003u);
    // timer is global, so it is reset to keep this test's values out of later tests.
    timer = 0;
}

} // namespace
