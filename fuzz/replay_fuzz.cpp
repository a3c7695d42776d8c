// Replay files as --replay and --replays read them. Whatever the bytes, the reader refuses
// them or takes them whole: a file it takes is written back byte for byte (one of the first
// format version in the current one, which reads back the same), its start is one a game
// makes, its random state can be given to the library, and its moves play back to their end
// without reading past it; the list of kept replays, which reads no moves, refuses what the reader refuses for
// the same reason and takes the same header and footer. Each input is read three ways: as
// it is; sealed with the checksum of its bytes, so that what lies behind the checksum is
// reached; and as the moves alone. The work follows the bytes: the seed
// "frames_claiming_a_million_reads" (a real game and 2,000 frames of five bytes, each
// claiming 2^20 reads of one tick) once took minutes, far past the run's timeout.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "replay/random_state.h"
#include "replay/fnv_hash.h"
#include "replay/replay_format.h"
#include "replay/replay_moves.h"
#include "replay/replay_player.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::Start(argc, argv);
    return 0;
}

namespace {

void Read_As_A_File(const std::string& bytes)
{
    ReplayTYPE replay, listed;
    const ReplayDecodeTYPE decoded = Decode_Replay(bytes, replay);
    const ReplayDecodeTYPE summary = Decode_Replay_Summary(bytes, listed);
    if (summary.refusal != ReplayRefusalEnum::none)
        FUZZ_CHECK(decoded.refusal == summary.refusal && decoded.problem == summary.problem);
    if (decoded.refusal != ReplayRefusalEnum::none) {
        FUZZ_CHECK(decoded.refusal != ReplayRefusalEnum::damaged || !decoded.problem.empty());
        return;
    }
    const std::string written = Encode_Replay(replay);
    if (decoded.version == REPLAY_FORMAT_VERSION) {
        FUZZ_CHECK(written == bytes);
    } else {
        ReplayTYPE again;
        FUZZ_CHECK(Decode_Replay(written, again).refusal == ReplayRefusalEnum::none && Encode_Replay(again) == written);
    }
    FUZZ_CHECK(Replay_Start_Valid(replay.header.start));
    FUZZ_CHECK(summary.refusal == ReplayRefusalEnum::none && listed.moves.empty());
    listed.moves = replay.moves;
    FUZZ_CHECK(Encode_Replay(listed) == written);
    FUZZ_CHECK(Replay_Text_Fits(replay.header.name) && Replay_Text_Fits(replay.header.game_version));

    Give_Random_State(replay.header.random_state);
    for (int i = 0; i < 64; ++i) std::rand();
    std::srand(1);

    // The moves as the game asks for them: each segment, each frame with its ticks, and
    // one tick more than a frame holds now and then.
    Player_Start(replay);
    std::uint32_t frames = 0;
    for (MoveEnum move = Player_Next_Move(); move != MoveEnum::end; move = Player_Next_Move()) {
        FUZZ_CHECK(move == MoveEnum::segment || move == MoveEnum::frame);
        if (move == MoveEnum::segment) {
            Player_Segment();
            continue;
        }
        Player_Frame();
        ++frames;
        for (int i = 0; i < 3 + static_cast<int>(frames % 3); ++i) Player_Tick(0);
    }
    Player_Check_End();
    FUZZ_CHECK(frames == replay.footer.frames);
    FUZZ_CHECK(Player_Frames() == frames);
    Player_Stop();
}

void Read_As_Moves(const std::uint8_t* data, size_t size)
{
    MovesReaderTYPE reader(data, size);
    std::uint32_t frames = 0;
    MoveEnum move;
    while ((move = reader.Next()) == MoveEnum::segment || move == MoveEnum::frame) {
        if (move == MoveEnum::frame) FUZZ_CHECK(reader.Frames() == ++frames);
        const std::uint32_t announced = reader.Ticks_Left();
        std::uint32_t tick, read = 0;
        while (read < 2 && reader.Next_Tick(tick)) ++read;  // the rest are passed over by Next
        FUZZ_CHECK(read == std::min<std::uint32_t>(announced, 2) || reader.Problem());
    }
    FUZZ_CHECK((move == MoveEnum::bad) == (reader.Problem() != nullptr));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Read_As_A_File(bytes);
    if (size >= 8) {
        std::string sealed = bytes;
        const std::uint64_t checksum = Fnv_Hash(sealed.data(), sealed.size() - 8);
        for (int i = 0; i < 8; ++i) sealed[sealed.size() - 8 + i] = static_cast<char>((checksum >> (8 * i)) & 0xFF);
        Read_As_A_File(sealed);
    }
    Read_As_Moves(data, size);
    return 0;
}
