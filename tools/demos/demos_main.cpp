// stratofire_demos: the menu's demos, made from the game folder they are shipped in.
//
//   stratofire_demos GAME_FOLDER
//
// For each demo of core/data_files.h, the pilot plays games from its level with the torpedo,
// seed 1, 2, ... until one clears the level without a life lost (or, failing that, the first
// that clears it), and the game is cut once the next level begins. Its replay goes into
// GAME_FOLDER/demos/, is read back from there and played through the game's own loop: a
// demo that does not play back as it was recorded fails the build, saying so.

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/data_files.h"
#include "replay/commands/replay_run.h"
#include "replay/replay_file.h"
#include "replay/replay_recorder.h"
#include "tools/pilot/pilot_game.h"

namespace {

// The weapon a player learns to keep, and the one the levels' curve is measured with.
constexpr WeaponEnum DEMO_WEAPON = torpedo;
constexpr unsigned SEEDS_TRIED = 100;

// The replay of a game worth watching from `level`, or false when the pilot cleared it in
// none of the games tried.
bool Make_Demo(int level, ReplayTYPE& demo, unsigned& seed_taken)
{
    bool found = false;
    for (unsigned seed = 1; seed <= SEEDS_TRIED; ++seed) {
        const GameRecordTYPE record =
            Play_Pilot_Game(seed, DEMO_WEAPON, level == 1 ? 0 : level, PilotPlayEnum::first_level);
        const LevelRecordTYPE& played = record.levels[static_cast<std::size_t>(level - 1)];
        if (!played.cleared) continue;
        if (!found || played.lives_lost == 0) {
            demo = Recorded_Replay();
            seed_taken = seed;
            found = true;
        }
        if (played.lives_lost == 0) break;
    }
    return found;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: stratofire_demos GAME_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::absolute(argv[1]);
    if (!Start_Pilot_Allegro() || !Enter_Pilot_Folder(folder.string())) return 1;
    std::error_code error;
    std::filesystem::create_directories(DEMO_FOLDER, error);
    int status = 0;
    for (const DemoFileTYPE& file : DEMO_FILES) {
        ReplayTYPE demo;
        unsigned seed = 0;
        if (!Make_Demo(file.start_level, demo, seed)) {
            std::fprintf(stderr, "stratofire_demos: the pilot cleared level %d in none of %u games: no demo %s\n",
                         file.start_level, SEEDS_TRIED, file.name);
            status = 1;
            break;
        }
        demo.header.date = 0;  // the same build makes the same file
        if (!Write_Replay_File(file.name, demo, error)) {
            std::fprintf(stderr, "stratofire_demos: cannot write %s/%s (%s)\n", folder.c_str(), file.name,
                         error.message().c_str());
            status = 1;
            break;
        }
        // Played back from the file, as the menu plays it.
        ReplayTYPE shipped;
        std::string problem;
        if (!Read_Replay_File(file.name, shipped, problem) || !(problem = Replay_Data_Problem(shipped)).empty()) {
            std::fprintf(stderr, "stratofire_demos: the demo %s %s\n", file.name, problem.c_str());
            status = 1;
            break;
        }
        const ReplayOutcomeTYPE outcome = Play_Back_Replay(shipped);
        if (!Replay_Matches(shipped, outcome)) {
            std::fprintf(stderr,
                         "stratofire_demos: the demo %s does not play back as the pilot played it: %s; the game no "
                         "longer plays a recorded game alike\n",
                         file.name, Replay_Verdict(shipped, outcome).c_str());
            status = 1;
            break;
        }
        std::printf("stratofire_demos: %s: level %d cleared by the pilot with the torpedo, seed %u, %u frames\n",
                    file.name, file.start_level, seed, shipped.footer.frames);
    }
    Leave_Pilot_Folder();
    End_Pilot_Allegro();
    return status;
}
