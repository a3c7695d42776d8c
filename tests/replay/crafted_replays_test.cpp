// Replays made from a real one, changed where a hostile file would change them and sealed
// again with a checksum that fits: what reading, checking and listing them costs follows
// their bytes, and a frame that claims more reads of the clock than a frame of the game
// makes is refused before play, with the frame named. Before these held, the files below
// kept a CPU busy for minutes.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/game_loop.h"
#include "replay/commands/replay_commands.h"
#include "replay/commands/replay_run.h"
#include "replay/replay_file.h"
#include "replay/replay_recorder.h"
#include "tests/support/game_fixture.h"

namespace {

// The largest level has six enemies: a frame reads the clock at most 2 x 6 for their shots,
// 2 for the plane's and 5 for the release of attackers.
const std::vector<std::string> CRAFT_LEVELS = {"3 0 0 0 0 1 0", "4 1 0 1 0 0 0 2 0", "6 0 0 1 0 2 0 3 0 0 0 1 0",
                                               "1 0 0", "1 0 0", "1 0 0"};
constexpr std::uint32_t CRAFT_FRAME_READS = 19;
constexpr int CRAFT_PLAYED_FRAMES = 200;

// `count` frames that each claim `reads` reads of the clock, all of one value (the one
// read last): five bytes a frame however many reads it claims.
std::vector<std::uint8_t> Claiming_Frames(std::size_t count, std::uint32_t reads)
{
    std::vector<std::uint8_t> frame;
    if (reads < 62) {
        frame.push_back(static_cast<std::uint8_t>(0x40 | reads));
    } else {
        frame.push_back(0x40 | 62);
        for (std::uint32_t value = reads; ; value >>= 7) {
            frame.push_back(static_cast<std::uint8_t>((value & 0x7F) | (value >= 0x80 ? 0x80 : 0)));
            if (value < 0x80) break;
        }
    }
    frame.push_back(0);  // no difference from the tick before
    std::vector<std::uint8_t> frames;
    for (std::size_t i = 0; i < count; ++i) frames.insert(frames.end(), frame.begin(), frame.end());
    return frames;
}

void Put_Bytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

class CraftedReplays : public HeadlessGame
{
protected:
    void SetUp() override
    {
        HeadlessGame::SetUp();
        folder_->Write_Levels(CRAFT_LEVELS);
        Load_Level_List();
    }

    // A game played with fire held, left with Esc, and ended as the program's end ends it.
    ReplayTYPE Record_A_Real_Game()
    {
        Set_Input_Script([](long) {
            for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
            key[KEY_LCONTROL] = 1;
        });
        GameLoopTYPE loop;
        Game_Loop_Enter(loop);
        for (int frame = 1; frame < CRAFT_PLAYED_FRAMES; ++frame) EXPECT_EQ(Game_Frame(loop), FrameOutcome::play_on);
        Set_Input_Script([](long) { key[KEY_ESC] = 1; });
        EXPECT_EQ(Game_Frame(loop), FrameOutcome::left);
        Game_Loop_Leave(loop);
        Clear_Input_Script();
        End_Game_Recording();
        return Recorded_Replay();
    }

    // The real game with frames added after its last one, the footer counting them and the
    // file sealed with its checksum.
    static ReplayTYPE With_Frames_Added(ReplayTYPE replay, const std::vector<std::uint8_t>& frames, std::size_t count)
    {
        replay.moves.insert(replay.moves.end(), frames.begin(), frames.end());
        replay.footer.frames += static_cast<std::uint32_t>(count);
        return replay;
    }
};

} // namespace

TEST_F(CraftedReplays, AFrameClaimingMoreClockReadsThanTheGameMakesIsRefusedWithTheFrameNamed)
{
    const ReplayTYPE real = Record_A_Real_Game();
    ASSERT_EQ(Replay_Data_Problem(real), "");
    const std::string first_added = "frame " + std::to_string(CRAFT_PLAYED_FRAMES + 1);
    const struct
    {
        std::size_t frames;
        std::uint32_t reads;
        std::string problem;  // empty: it can be played (out of step, but that is for play to tell)
    } cases[] = {
        {1, CRAFT_FRAME_READS, ""},
        {1, CRAFT_FRAME_READS + 1,
         "is damaged: its " + first_added + " reads the clock 20 times; a frame of this game reads it 19 times at most"},
        // 5 KB claiming a thousand million reads.
        {1000, 1u << 20,
         "is damaged: its " + first_added + " reads the clock 1048576 times; a frame of this game reads it 19 times at most"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.frames) + " frames of " + std::to_string(c.reads) + " reads");
        const ReplayTYPE crafted = With_Frames_Added(real, Claiming_Frames(c.frames, c.reads), c.frames);
        ReplayTYPE read;
        ASSERT_EQ(Decode_Replay(Encode_Replay(crafted), read).refusal, ReplayRefusalEnum::none);
        EXPECT_EQ(Replay_Data_Problem(read), c.problem);
    }

    // From the command line: refused before play with status 2, the file and frame named.
    const std::string path = folder_->Path("crafted.sfr");
    Put_Bytes(path, Encode_Replay(With_Frames_Added(real, Claiming_Frames(1000, 1u << 20), 1000)));
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run_Replay_Command(path, true, DisplayRequestTYPE()), 2);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "stratofire: " + path + " " + cases[2].problem + "\n");
}

// --replays reads each kept file's header and footer, never its moves: a kept file of
// 100,000 frames each claiming a million reads is listed at once, as a real one is.
TEST_F(CraftedReplays, KeptReplaysAreListedFromTheirHeadersAndFooters)
{
    ReplayTYPE real = Record_A_Real_Game();
    std::filesystem::create_directory("replays");
    real.header.name = "bob";
    Put_Bytes("replays/02-bob.sfr", Encode_Replay(real));
    ReplayTYPE crafted = With_Frames_Added(real, Claiming_Frames(100000, 1u << 20), 100000);
    crafted.header.name = "x";
    Put_Bytes("replays/01-x.sfr", Encode_Replay(crafted));
    // Each is the game of its rank in the table.
    const std::string score_text = std::to_string(real.footer.score);
    Put_Bytes("scores.dat", "x " + score_text + "\r\nbob " + score_text + "\r\n");

    ::testing::internal::CaptureStdout();
    EXPECT_EQ(List_Kept_Replays_Command(), 0);
    const std::string listed = ::testing::internal::GetCapturedStdout();
    const std::string score = std::to_string(real.footer.score);
    EXPECT_NE(listed.find("   1  x          " + std::string(6 - score.size(), ' ') + score + "      1  "),
              std::string::npos) << listed;
    EXPECT_NE(listed.find("   2  bob        " + std::string(6 - score.size(), ' ') + score + "      1  "),
              std::string::npos) << listed;
}
