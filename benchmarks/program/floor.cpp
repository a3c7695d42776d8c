// The floor of the whole-program CPU figures: Allegro opened as the game opens it (the
// 640x480 mode, keyboard, sound, mouse) and then nothing but sleeping. With the argument
// "tick" a 1 ms timer callback runs as well, as it does during play. Whatever this costs
// is the library's own (its X11 input thread, its timer thread), which no game on it
// can go below.
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <allegro.h>
#include <unistd.h>

namespace {

std::atomic<int> ticks{0};

void Tick()
{
    ticks.fetch_add(1, std::memory_order_relaxed);
}

volatile std::sig_atomic_t stopping = 0;

void Stop(int)
{
    stopping = 1;
}

} // namespace

int main(int argc, char** argv)
{
    const bool with_tick = argc > 1 && std::strcmp(argv[1], "tick") == 0;
    if (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) != 0) {
        std::fprintf(stderr, "floor: cannot start Allegro: %s\n", allegro_error);
        return 1;
    }
    if (set_gfx_mode(GFX_AUTODETECT, 640, 480, 0, 0) != 0 &&
        set_gfx_mode(GFX_AUTODETECT_WINDOWED, 640, 480, 0, 0) != 0) {
        std::fprintf(stderr, "floor: cannot set 640x480: %s\n", allegro_error);
        return 1;
    }
    install_keyboard();
    install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, "");
    install_mouse();
    if (with_tick) install_int(Tick, 1);

    std::signal(SIGTERM, Stop);
    while (!stopping) pause();
    return 0;
}
END_OF_MAIN()
