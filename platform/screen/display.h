#ifndef STRATOFIRE_PLATFORM_SCREEN_DISPLAY_H
#define STRATOFIRE_PLATFORM_SCREEN_DISPLAY_H

// Owns the game's window and every copy of the game's picture (640x480, given at the
// start) to it. The picture goes centred on the window, each pixel a block (N x N at a
// whole scale N, as even as can be at "fit"), by one of two ways (picture_output.h): the
// graphics card, scaling a texture and presenting in step with the monitor; or, where the
// machine has no graphics card that draws, the processor writing the window's surface.
// At every scale the display keeps the picture the window shows now, and each picture
// shown is compared with it: only what changed goes on, so an idle screen costs nothing
// and play little. Nothing else draws on the window: the pointer, a text and a clear go
// through here too, and a fade changes the palette, not the picture, which stays the
// library's (set_palette; the display takes a new palette at the next picture shown).

#include <allegro.h>
#include <SDL.h>

#include "platform/screen/game_window.h"
#include "platform/screen/picture_way.h"

// Opens the game's window in `mode` for a picture of picture_width x picture_height, with
// the system pointer hidden over it and the pointer in the picture's middle; Alt+Enter
// switches to `other` and back (Display_Switch_Mode). `verbose`: one line on stderr says
// which way the picture goes and why. False, after a message (Refuse_Start), when no
// window can be had.
bool Display_Start(int picture_width, int picture_height, const ScreenModeTYPE& mode, const ScreenModeTYPE& other,
                   PictureWayEnum way, bool verbose);
// The window-surface way alone, into `surface` (32 bits a pixel, which stays the caller's):
// the picture shown_width x shown_height centred on it, for tests and benchmarks.
bool Display_Start_On_Surface(int picture_width, int picture_height, SDL_Surface* surface, int shown_width,
                              int shown_height);
// Whether anyone looks at the screen of a game without one: the tests do; --verify and the
// pilot do not, and then nothing is kept or copied.
enum class ScreenSeenEnum { seen, unseen };

// The game without a screen: the library started with no display (memory bitmaps, text,
// samples), the library's `screen` a memory bitmap of the picture's size that shows what
// the window would, and the program's clock stepped (platform/process/clock.h). Whatever
// runs the game headless starts here: --verify, the pilot, the benchmarks, the tests, the
// fuzz targets. A second call while it runs as asked changes nothing. False when the
// library or memory cannot be had.
bool Display_Start_Headless(int picture_width, int picture_height, ScreenSeenEnum seen = ScreenSeenEnum::seen);
// Closes the window (or frees the memory screen); before the library goes.
void Display_Stop();
// The game's window; null without one.
SDL_Window* Display_Window();

// What the window's events ask of the display (platform/input/device_events.h): full
// screen and a window swapped (Alt+Enter); everything sent anew to a window uncovered,
// resized or whose renderer was reset; where the pointer is.
void Display_Switch_Mode();
void Display_Window_Changed();
// The picture pixel under window pixel (x, y), the nearest one where it is outside the picture.
void Display_Picture_Point(int x, int y, int& picture_x, int& picture_y);
// The menus' pointer is drawn from the mouse's first move over the window (the game puts
// it in the picture's middle, unseen) until it leaves the window.
void Display_Pointer_Moved(int x, int y);
void Display_Pointer_Left();

// The screen saver kept off (in play) or left to the desktop (elsewhere).
void Keep_Screen_Awake(bool awake);

// Every picture below is an 8-bit memory bitmap of the picture's size; every position is in its pixels.
// Brings the window to `picture`.
void Show_Picture(BITMAP* picture);
// The same with the pointer over it at mouse_x, mouse_y while it is on the window, as the
// menus show it. `picture` itself is left as it was.
void Show_Picture_And_Pointer(BITMAP* picture);
// The whole picture black (colour 0).
void Clear_Picture();
// Text in the library's font from (x, y) of the picture, or centred on it, straight on the window.
void Show_Text(const char* text, int x, int y, int colour, int background);
void Show_Text_Centre(const char* text, int x, int y, int colour, int background);

// The library's fade_in and fade_out at `speed` (1 slowest, 64 at once), taking the time
// they take on a 70 Hz screen: 128 / speed retraces, 366 ms at speed 5, a palette step
// each 16 ms with sleeps in between.
void Fade_In(const RGB* palette, int speed);
void Fade_Out(int speed);

#endif
