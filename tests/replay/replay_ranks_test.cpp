// --replay N: a number names a kept replay by its rank; where there is none (and no file of
// that name), the ranks that are kept are named instead of a missing file.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "replay/commands/replay_commands.h"
#include "tests/support/game_fixture.h"

namespace {

using ReplayRanks = GameFolderTest;

std::string Refusal_Of(const std::string& rank)
{
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run_Replay_Command(rank, true, DisplayRequestTYPE()), 2) << rank;
    return ::testing::internal::GetCapturedStderr();
}

} // namespace

TEST_F(ReplayRanks, ANumberWithoutAKeptReplayOrAFileNamesTheRanksKept)
{
    EXPECT_EQ(Refusal_Of("4"), "stratofire: no replay is kept for rank 4 of the high scores; none is kept yet\n");

    std::filesystem::create_directory("replays");
    for (const char* kept : {"01-ann.sfr", "03-cat.sfr", "notes.txt"}) std::ofstream(std::string("replays/") + kept) << "x";
    const std::string kept = "; replays are kept for ranks 1 and 3 (stratofire --replays lists them)\n";
    EXPECT_EQ(Refusal_Of("4"), "stratofire: no replay is kept for rank 4 of the high scores" + kept);
    for (const char* number : {"0", "11", "-1", "100"})
        EXPECT_EQ(Refusal_Of(number),
                  std::string("stratofire: ") + number + " is no rank of the high scores (1 to 10) nor a file" + kept);

    // A file of that name is read as a replay file.
    std::ofstream("11") << "not a replay";
    const std::string file = (std::filesystem::current_path() / "11").string();
    EXPECT_EQ(Refusal_Of("11"), "stratofire: " + file + " is not a Stratofire replay\n");
}
