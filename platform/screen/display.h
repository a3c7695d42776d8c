#ifndef STRATOFIRE_PLATFORM_SCREEN_DISPLAY_H
#define STRATOFIRE_PLATFORM_SCREEN_DISPLAY_H

// Owns the graphics mode, the scale and every copy of the game's picture (640x480, given
// at the start) to the screen. At scale 1 the picture fills the screen; scaled, the screen
// is the desktop's size (full screen) or the scaled picture's (a window), and the picture
// goes there centred, each pixel a block (N x N at a whole scale N, as even as can be at
// "fit"). At every scale the display keeps the picture the screen shows now, and each
// picture shown is compared with it: only what changed goes to the screen, so an idle
// screen costs nothing and play little. Nothing else draws on the screen: the pointer, a
// text and a clear go through here too, and a fade changes the palette, not the picture,
// which stays the library's.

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
// Whether anyone looks at the screen of a game without one: the tests do; --verify and the
// pilot do not, and then nothing is kept or copied (a copy that nobody sees was a good
// part of a frame's cost).
enum class ScreenSeenEnum { seen, unseen };

// The game without a screen: the library started with no display (memory bitmaps, text,
// samples; no timer, no sound), a memory bitmap of the picture's size for the screen, and
// the program's clock stepped (platform/process/clock.h). Whatever runs the game
// headless starts here: --verify, the pilot, the benchmarks, the tests, the fuzz targets.
// A second call while it runs as asked changes nothing. False when the library or memory
// cannot be had.
bool Display_Start_Headless(int picture_width, int picture_height, ScreenSeenEnum seen = ScreenSeenEnum::seen);
// Frees what the display keeps (the screen too, when it made one); before the library goes.
void Display_Stop();

// After install_mouse: the library's mouse_x and mouse_y are in picture pixels at every scale.
void Display_Map_Pointer();

// Every picture below is an 8-bit memory bitmap of the picture's size; every position is in its pixels.
// Brings the screen to `picture`.
void Show_Picture(BITMAP* picture);
// The same with the library's pointer (mouse_sprite) over it at mouse_x, mouse_y while it
// is on the window, as the menus show it. `picture` itself is left as it was.
void Show_Picture_And_Pointer(BITMAP* picture);
// The whole screen black (colour 0).
void Clear_Picture();
// Text in the library's font from (x, y) of the picture, or centred on it, straight on the screen.
void Show_Text(const char* text, int x, int y, int colour, int background);
void Show_Text_Centre(const char* text, int x, int y, int colour, int background);

// The library's fade_in and fade_out at `speed` (1 slowest, 64 at once), taking the time
// they take with its timer running: 128 / speed retraces of a 70 Hz screen, 366 ms at
// speed 5. Without its timer the library's fades end at once, and with it they spin on the
// retrace count; these change the palette a step each 16 ms and sleep in between.
void Fade_In(const RGB* palette, int speed);
void Fade_Out(int speed);

#endif
