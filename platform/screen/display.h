#ifndef STRATOFIRE_PLATFORM_SCREEN_DISPLAY_H
#define STRATOFIRE_PLATFORM_SCREEN_DISPLAY_H

// Owns the graphics mode, the scale and every copy of the game's picture (640x480, given
// at the start) to the screen. At scale 1 each call is the plain library call the game
// has always made on `screen`. Scaled, the screen is the desktop's size (full screen) or the scaled picture's
// (a window); the picture goes there centred, each pixel a block (N x N at a whole scale N,
// as even as can be at "fit"), and only the parts that changed since the last frame are
// copied. The palette stays the library's.

#include <allegro.h>

// A graphics mode, as settings/display_plan.h plans it.
struct ScreenModeTYPE
{
    enum Kind { plain, window, full_screen };
    Kind kind = plain;           // plain: the picture's own size, full screen, else a window of it
    int width = 0, height = 0;   // a window's or a full screen's size
    int shown_width = 0, shown_height = 0;  // the picture scaled on it
};

// Sets the graphics mode `mode` for a picture of picture_width x picture_height. A full
// screen that cannot be had at the desktop's size becomes `window_instead`, said in one
// line on stderr; the plain full screen falls back to a window of the picture's size as it
// always has. False, after a message (Refuse_Start), when no mode can be had.
bool Display_Start(int picture_width, int picture_height, const ScreenModeTYPE& mode,
                   const ScreenModeTYPE& window_instead);
// The scaling alone, onto whatever `screen` is now (a memory bitmap in tests and
// benchmarks): the picture of picture_width x picture_height shown shown_width x
// shown_height, centred on it. The picture's own size is scale 1. False when memory runs out.
bool Display_Start_On_Screen(int picture_width, int picture_height, int shown_width, int shown_height);
// Frees what the scaled copy keeps; before the library goes.
void Display_Stop();

// After install_mouse: the library's mouse_x and mouse_y (and the pointer show_mouse
// draws) are in picture pixels at every scale.
void Display_Map_Pointer();

// Every picture below is an 8-bit memory bitmap of the picture's size; every position is in its pixels.
// Brings the screen to `picture`.
void Show_Picture(BITMAP* picture);
// Brings the screen's area (x, y, w, h) of the picture to that of `picture`.
void Show_Picture_Area(BITMAP* picture, int x, int y, int w, int h);
// The whole screen black (colour 0).
void Clear_Picture();
// Text in the library's font from (x, y) of the picture, or centred on it, straight on the screen.
void Show_Text(const char* text, int x, int y, int colour, int background);
void Show_Text_Centre(const char* text, int x, int y, int colour, int background);

#endif
