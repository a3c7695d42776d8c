// Replay files as --replay reads them. Whatever the bytes, the reader refuses them or
// takes them whole: a file it takes is written back byte for byte, its random state can
// be given to the library, and its moves play back to their end without reading past it.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/replay/random_state.h"
#include "platform/replay/replay_format.h"
#include "platform/replay/replay_player.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::Start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ReplayTYPE replay;
    const ReplayDecodeTYPE decoded = Decode_Replay(bytes, replay);
    if (decoded.refusal != ReplayRefusalEnum::none) {
        FUZZ_CHECK(decoded.refusal != ReplayRefusalEnum::damaged || !decoded.problem.empty());
        return 0;
    }
    FUZZ_CHECK(Encode_Replay(replay) == bytes);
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
    return 0;
}
