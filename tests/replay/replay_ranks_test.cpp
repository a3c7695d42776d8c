// --replay N and --replays: a number names a kept replay by its rank; where there is none
// (and no file of that name), the ranks that are kept are named instead of a missing file.
// A file in a rank's place is that rank's replay only when it is a game for the high
// scores whose name and score are those of the rank in the table: a practice game or any
// other file put there is listed as what it is, and not played as the rank's.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "replay/random_state.h"
#include "replay/commands/replay_commands.h"
#include "replay/replay_format.h"
#include "tests/support/game_fixture.h"

namespace {

using ReplayRanks = GameFolderTest;

std::string Refusal_Of(const std::string& rank)
{
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run_Replay_Command(rank, true, DisplayRequestTYPE()), 2) << rank;
    return ::testing::internal::GetCapturedStderr();
}

std::string Listed()
{
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(List_Kept_Replays_Command(), 0);
    return ::testing::internal::GetCapturedStdout();
}

// A replay's file as the game writes it, of a game with this name and final score; a
// practice game starts at level 4.
void Put_Replay(const std::string& path, const std::string& name, int score, bool practice = false)
{
    ReplayTYPE replay;
    replay.header.game_version = "1.0.0";
    replay.header.random_state = Take_Random_State();
    replay.header.start.practice = practice;
    replay.header.start.level = practice ? 4 : 1;
    replay.header.name = name;
    replay.footer.score = score;
    replay.footer.level = practice ? 5 : 2;
    replay.footer.end = ReplayEndEnum::lost;
    std::ofstream(path, std::ios::binary) << Encode_Replay(replay);
}

const char* const TABLE = "ann 900\r\nbob 800\r\ncat 700\r\ndan 600\r\neve 500\r\n"
                          "fay 400\r\ngus 300\r\nhal 200\r\nida 100\r\njan 0\r\n";

} // namespace

TEST_F(ReplayRanks, ANumberWithoutAKeptReplayOrAFileNamesTheRanksKept)
{
    EXPECT_EQ(Refusal_Of("4"), "stratofire: no replay is kept for rank 4 of the high scores; none is kept yet\n");

    std::ofstream("scores.dat", std::ios::binary) << TABLE;
    std::filesystem::create_directory("replays");
    Put_Replay("replays/01-ann.sfr", "ann", 900);
    Put_Replay("replays/03-cat.sfr", "cat", 700);
    std::ofstream("replays/notes.txt") << "x";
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

TEST_F(ReplayRanks, AFileInARanksPlaceIsThatRanksOnlyWhenItMatchesTheTable)
{
    std::filesystem::create_directory("replays");
    const std::string folder = std::filesystem::current_path().string() + "/replays";
    // No table yet: every rank is "anonymous" with 0, and a practice game is no rank's.
    Put_Replay("replays/01-ace.sfr", "ace", 565, true);
    std::string listed = Listed();
    EXPECT_EQ(listed.find("   1  ace"), std::string::npos) << listed;
    EXPECT_NE(listed.find("   -  01-ace.sfr: not rank 1's replay: a practice game from level 4 (ace, score 565, "
                          "level 5)\n"),
              std::string::npos)
        << listed;
    EXPECT_EQ(Refusal_Of("1"), "stratofire: " + folder + "/01-ace.sfr is not the replay of rank 1 of the high "
                               "scores: a practice game from level 4 (ace, score 565, level 5); play it by its file "
                               "name\n");

    std::ofstream("scores.dat", std::ios::binary) << TABLE;
    Put_Replay("replays/02-bob.sfr", "bob", 800);          // the rank's
    Put_Replay("replays/03-cat.sfr", "cat", 701);          // another score
    Put_Replay("replays/04-dan.sfr", "eve", 600);          // another name
    Put_Replay("replays/05-eve.sfr", "eve", 500, true);    // the rank's name and score, but practice
    std::ofstream("replays/06-fay.sfr") << "not a replay";
    listed = Listed();
    EXPECT_NE(listed.find("   2  bob           800      2  "), std::string::npos) << listed;
    for (const char* rank : {"   1  ", "   3  ", "   4  ", "   5  ", "   6  "})
        EXPECT_EQ(listed.find(std::string("\n") + rank), std::string::npos) << rank << "\n" << listed;
    for (const char* line :
         {"   -  01-ace.sfr: not rank 1's replay: a practice game from level 4 (ace, score 565, level 5)\n",
          "   -  03-cat.sfr: not rank 3's replay: cat's game with score 701 does not match the table (rank 3: cat, 700)",
          "   -  04-dan.sfr: not rank 4's replay: eve's game with score 600 does not match the table (rank 4: dan, 600)",
          "   -  05-eve.sfr: not rank 5's replay: a practice game from level 4 (eve, score 500, level 5)\n",
          "   -  06-fay.sfr: not rank 6's replay: the file is not a Stratofire replay"})
        EXPECT_NE(listed.find(line), std::string::npos) << line << "\n" << listed;

    // None of them is played as its rank's; the one that is stays the only rank kept.
    EXPECT_EQ(Refusal_Of("3"), "stratofire: " + folder + "/03-cat.sfr is not the replay of rank 3 of the high scores: "
                               "cat's game with score 701 does not match the table (rank 3: cat, 700); play it by its "
                               "file name\n");
    EXPECT_EQ(Refusal_Of("6"), "stratofire: " + folder + "/06-fay.sfr is not the replay of rank 6 of the high scores: "
                               "the file is not a Stratofire replay; play it by its file name\n");
    EXPECT_EQ(Refusal_Of("7"), "stratofire: no replay is kept for rank 7 of the high scores; a replay is kept for rank "
                               "2 (stratofire --replays lists them)\n");
}
