// The floor of the whole-program CPU figures: Allegro opened as the game opens it (the
// 640x480 mode, keyboard, sound, mouse) and then nothing but sleeping. Whatever this costs
// is the library's own (its background thread, which handles the X input and mixes the
// sound, and the X server's part in that), which no game on it can go below.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <allegro.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t stopping = 0;

void Stop(int)
{
    stopping = 1;
}

} // namespace

int main()
{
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

    std::signal(SIGTERM, Stop);
    while (!stopping) pause();
    return 0;
}
END_OF_MAIN()
