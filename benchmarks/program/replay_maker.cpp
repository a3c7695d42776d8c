// stratofire_replay_maker: the replays ./bench reads, made from a real game of the game
// folder they are read with.
//
//   stratofire_replay_maker GAME_FOLDER OUT_FOLDER
//
// In OUT_FOLDER, in the format the game writes now: "real.sfr", a whole game the pilot
// plays; "practice.sfr", a practice game it plays from the fourth level, whose replay starts
// there; "longest.sfr", a quarter of a megabyte of moves holding as many frames as that can
// (one byte each, nothing held: the most play a file of its size asks of --verify); and
// "replays/", a hundred kept replays (ten names at each of the ten ranks) of the real game,
// for --replays.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "replay/replay_format.h"
#include "replay/replay_moves.h"
#include "replay/replay_places.h"
#include "replay/replay_recorder.h"
#include "tools/pilot/pilot_game.h"

namespace {

constexpr std::size_t LONGEST_MOVES = 1u << 18;

bool Put(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: stratofire_replay_maker GAME_FOLDER OUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path out = std::filesystem::absolute(argv[2]);
    std::filesystem::create_directories(out / "replays");
    if (!Start_Pilot_Allegro() || !Enter_Pilot_Folder(argv[1])) return 1;
    Play_Pilot_Game(1, torpedo);
    ReplayTYPE real = Recorded_Replay();
    Play_Pilot_Game(2, torpedo, 4);
    const ReplayTYPE practice = Recorded_Replay();
    Leave_Pilot_Folder();
    End_Pilot_Allegro();

    bool written = Put(out / "real.sfr", Encode_Replay(real)) && Put(out / "practice.sfr", Encode_Replay(practice));
    for (int rank = 1; rank <= KEPT_REPLAYS; ++rank)
        for (char name = 'a'; name < 'a' + 10; ++name) {
            real.header.name = std::string(5, name);
            written = written && Put(out / "replays" / Kept_Replay_Name(rank, real.header.name), Encode_Replay(real));
        }

    // The real game's header, then one segment and frames of a byte each, nothing held.
    ReplayTYPE longest = real;
    longest.moves.assign(LONGEST_MOVES, 0);
    MovesWriterTYPE writer;
    std::vector<std::uint8_t> segment;
    writer.Start(&segment);
    writer.Add_Segment(0);
    std::copy(segment.begin(), segment.end(), longest.moves.begin());
    longest.footer.frames = static_cast<std::uint32_t>(LONGEST_MOVES - segment.size());
    written = written && Put(out / "longest.sfr", Encode_Replay(longest));
    if (!written) {
        std::fprintf(stderr, "stratofire_replay_maker: cannot write in %s\n", out.c_str());
        return 1;
    }
    return 0;
}
