// Placeholder entry point until the game flow exists: opens the mode, waits for Esc.
#include <allegro.h>
#include <cstdio>

int main()
{
    if (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) != 0) {
        std::fprintf(stderr, "stratofire: cannot start the Allegro library\n");
        return 1;
    }
    if (set_gfx_mode(GFX_AUTODETECT, 640, 480, 0, 0) != 0 &&
        set_gfx_mode(GFX_AUTODETECT_WINDOWED, 640, 480, 0, 0) != 0) {
        std::fprintf(stderr, "stratofire: cannot set a 640x480 graphics mode: %s\n", allegro_error);
        return 1;
    }
    install_keyboard();
    while (!key[KEY_ESC]) rest(10);
    return 0;
}
END_OF_MAIN()
