// X display names read by the server they reach: the same server however it is written,
// the network told apart from the local socket, anything else not read at all.
#include <gtest/gtest.h>

#include <string>

#include "platform/screen/display_name.h"

namespace {

// One name and what reading it must give: whether it is accepted, whether it reaches the local
// socket rather than the network, the host written in lower case, and the display number without
// any screen number.
struct NameCase {
    const char* name;
    bool read;
    bool local;
    const char* host;
    int number;
};

// The table shows the rules. "unix" as host, or a "unix/" or "local/" prefix, means the local
// socket. "tcp/", "inet6/" or a plain host means the network. The last colon splits host from
// display, so "::1" survives. One optional ".screen" is dropped. Refused: trailing or extra parts,
// signs, overflow, unknown prefixes, and a prefix that contradicts its host.
TEST(DisplayName, HostDisplayAndScreenAreReadFromEveryForm)
{
    const NameCase cases[] = {
        {":341", true, true, "", 341},
        {":341.0", true, true, "", 341},
        {":0.12", true, true, "", 0},
        {"unix:341", true, true, "", 341},
        {"unix:341.2", true, true, "", 341},
        {"unix/:341", true, true, "", 341},
        {"local/:7", true, true, "", 7},
        {"unix/unix:7", true, true, "", 7},
        {"localhost:341", true, false, "localhost", 341},
        {"tcp/localhost:341.0", true, false, "localhost", 341},
        {"inet6/::1:3", true, false, "::1", 3},
        {"Games.Example:1", true, false, "games.example", 1},
        {"10.0.0.2:12.1", true, false, "10.0.0.2", 12},
        {"", false, false, "", 0},
        {":", false, false, "", 0},
        {"341", false, false, "", 0},
        {":x", false, false, "", 0},
        {":-1", false, false, "", 0},
        {":341x", false, false, "", 0},
        {":341.", false, false, "", 0},
        {":341.0.1", false, false, "", 0},
        {":99999999999", false, false, "", 0},
        {"unix/host:1", false, false, "", 0},
        {"carrier-pigeon/:1", false, false, "", 0},
        {"tcp/:1", false, false, "", 0},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        DisplayServerTYPE server;
        ASSERT_EQ(Read_Display_Name(c.name, server), c.read);
        // A refused name leaves nothing to compare, so only its return value is checked.
        if (!c.read) continue;
        EXPECT_EQ(server.local, c.local);
        EXPECT_EQ(server.host, c.host);
        EXPECT_EQ(server.number, c.number);
    }
}

// The same server means the same locality, host and display number, whatever the prefix or screen.
// A name that cannot be read matches nothing, not even itself.
TEST(DisplayName, NamesAreTheSameServerOnlyByLocalOrHostAndDisplayNumber)
{
    struct PairCase {
        const char* one;
        const char* other;
        bool same;
    };
    const PairCase cases[] = {
        {":341", ":341", true},
        {":341", ":341.0", true},
        {":341", "unix:341", true},
        {"unix/:341.1", ":341.0", true},
        {"tcp/localhost:341", "localhost:341.0", true},
        {":341", ":342", false},
        {":341", "localhost:341", false},
        {"localhost:341", "other:341", false},
        {":x", ":x", false},
        {"", "", false},
    };
    for (const PairCase& c : cases) {
        // Both orders are checked so that the comparison is shown to be symmetric.
        EXPECT_EQ(Same_Display_Server(c.one, c.other), c.same) << c.one << " and " << c.other;
        EXPECT_EQ(Same_Display_Server(c.other, c.one), c.same) << c.other << " and " << c.one;
    }
}

} // namespace
