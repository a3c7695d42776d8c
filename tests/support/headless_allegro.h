#ifndef STRATOFIRE_TESTS_SUPPORT_HEADLESS_ALLEGRO_H
#define STRATOFIRE_TESTS_SUPPORT_HEADLESS_ALLEGRO_H

// Starts the game's display without a screen (platform/screen/display.h): Allegro without
// a display, a memory bitmap standing in for the screen so code that shows a picture can
// run, and the program's clock stepped, so that a wait ends at once.

#include <gtest/gtest.h>

#include "platform/screen/display.h"

inline void Start_Headless_Allegro()
{
    ASSERT_TRUE(Display_Start_Headless(640, 480));
}

#endif
