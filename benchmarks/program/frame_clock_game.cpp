// The game as shipped, with a recorder on its frame clock: the monotonic time of each of
// its first FRAMES frame boundaries (count-down included) goes into OUTPUT as it happens.
// With "bare", the game's libraries are started as the game starts them (its window and
// sound through SDL, Allegro drawing) and the game's frame clock (the tick counter and the
// frame wait) runs alone, with no game: the pacing floor of the libraries. With "machine",
// there is no library at all: one thread sleeps 16 ms from each boundary to the next, the
// same rule without the game's code: the pacing floor of the machine itself.
//
//   stratofire_frame_clock OUTPUT FRAMES [bare|machine]     (run from the game folder)
//
// OUTPUT holds FRAMES + 1 slots of 64 bits, shared with the reader while it grows: slot 0
// counts the boundaries recorded, slot 1 + i holds boundary i in nanoseconds. A count is
// stored only after its time, so a reader never meets a slot not yet written, and what is
// recorded stays readable however the program ends.
#include <allegro.h>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <time.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "frontend/main_menu.h"
#include "gameplay/data_check.h"
#include "gameplay/globals.h"
#include "gameplay/program.h"
#include "gameplay/tick.h"

namespace {

std::atomic<long long>* Map_Record(const char* path, long frames)
{
    const size_t bytes = static_cast<size_t>(frames + 1) * sizeof(long long);
    int fd = open(path, O_RDWR | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ftruncate(fd, static_cast<off_t>(bytes)) != 0) return nullptr;
    void* region = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    if (region == MAP_FAILED) return nullptr;
    return new (region) std::atomic<long long>[frames + 1]();
}

long long Now_Nanoseconds()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

} // namespace

int main(int argc, char** argv)
{
    const bool bare = argc == 4 && std::strcmp(argv[3], "bare") == 0;
    const bool machine = argc == 4 && std::strcmp(argv[3], "machine") == 0;
    const long frames = argc >= 3 ? std::atol(argv[2]) : 0;
    if ((argc != 3 && !bare && !machine) || frames <= 0) {
        std::fprintf(stderr, "usage: stratofire_frame_clock OUTPUT FRAMES [bare|machine]\n");
        return 2;
    }
    std::atomic<long long>* record = Map_Record(argv[1], frames);
    if (!record) {
        std::fprintf(stderr, "stratofire_frame_clock: cannot make %s\n", argv[1]);
        return 1;
    }
    auto record_boundary = [record, frames] {
        const long long count = record[0].load(std::memory_order_relaxed);
        if (count == frames) return;
        record[1 + count].store(Now_Nanoseconds(), std::memory_order_relaxed);
        record[0].store(count + 1, std::memory_order_release);
    };
    if (machine) {
        for (;;) {  // until it is ended
            const long long next = Now_Nanoseconds() + 16000000LL;
            const timespec until = {static_cast<time_t>(next / 1000000000LL), static_cast<long>(next % 1000000000LL)};
            while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) != 0) {
            }
            record_boundary();
        }
    }
    Set_Frame_Observer(record_boundary);

    if (!Game_Data_Present()) return 1;
    if (!Program_Init()) return 1;
    if (bare) {
        Install_Tick();
        int startTimer = timer.load();
        for (;;) Wait_For_Frame(startTimer);  // until it is ended
    }
    Active_Menu();
    Game_Shutdown();
    return 0;
}
END_OF_MAIN()
