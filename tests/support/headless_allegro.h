#ifndef STRATOFIRE_TESTS_SUPPORT_HEADLESS_ALLEGRO_H
#define STRATOFIRE_TESTS_SUPPORT_HEADLESS_ALLEGRO_H

// Starts Allegro without a display, once per test program, with a memory bitmap
// standing in for the screen so code that copies to `screen` can run.

#include <allegro.h>
#include <cerrno>
#include <cstdlib>
#include <gtest/gtest.h>

inline void Start_Headless_Allegro()
{
    static bool started = false;
    if (started) return;
    started = true;
    ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0);
    set_color_depth(8);
    screen = create_bitmap(640, 480);
    clear(screen);
}

#endif
