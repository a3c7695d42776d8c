// The game as shipped, with a recorder on its frame clock: the monotonic time of each of
// the first FRAMES frame boundaries (count-down included), in nanoseconds, one a line,
// is written to OUTPUT once they are all in. The game plays on afterwards.
//
//   stratofire_frame_clock OUTPUT FRAMES      (run from the game folder, like the game)
#include <allegro.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <time.h>
#include <vector>

#include "frontend/main_menu.h"
#include "gameplay/data_check.h"
#include "gameplay/program.h"
#include "gameplay/tick.h"

namespace {

long long Now_Nanoseconds()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Written once, after the last frame wanted; renamed into place so a reader never sees half.
void Write_Times(const std::string& output, const std::vector<long long>& times)
{
    const std::string partial = output + ".partial";
    FILE* file = std::fopen(partial.c_str(), "w");
    if (!file) return;
    for (long long t : times) std::fprintf(file, "%lld\n", t);
    if (std::fclose(file) == 0) std::rename(partial.c_str(), output.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || std::atol(argv[2]) <= 0) {
        std::fprintf(stderr, "usage: stratofire_frame_clock OUTPUT FRAMES\n");
        return 2;
    }
    const std::string output = argv[1];
    const size_t wanted = static_cast<size_t>(std::atol(argv[2]));
    std::vector<long long> times;
    times.reserve(wanted);  // no allocation while the game plays
    Set_Frame_Observer([&times, &output, wanted] {
        if (times.size() == wanted) return;
        times.push_back(Now_Nanoseconds());
        if (times.size() == wanted) Write_Times(output, times);
    });

    if (!Game_Data_Present()) return 1;
    if (!Program_Init()) return 1;
    Active_Menu();
    Game_Shutdown();
    return 0;
}
END_OF_MAIN()
