#ifndef STRATOFIRE_TESTS_SUPPORT_SDL_LEAK_SUPPRESSION_H
#define STRATOFIRE_TESTS_SUPPORT_SDL_LEAK_SUPPRESSION_H

// For a test program that starts the game on a display, and so SDL: libdbus keeps a buffer
// of the D-Bus connection SDL opens for good (SDL leaves dbus_shutdown to the program), as
// tests/support/lsan.supp says for whole runs of the game. One file of such a program
// includes this.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

#endif
