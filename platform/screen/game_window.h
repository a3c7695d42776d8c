#ifndef STRATOFIRE_PLATFORM_SCREEN_GAME_WINDOW_H
#define STRATOFIRE_PLATFORM_SCREEN_GAME_WINDOW_H

// The game's one window, made through SDL, and what the desktop knows it by: its class
// (the desktop entry's StartupWMClass names it, so docks match the window to its menu
// entry), its title, its icon and its process. Full screen is a window the window manager
// manages (_NET_WM_STATE_FULLSCREEN), so its switcher and its close shortcut work; where no
// window manager runs (a kiosk, the tests' private X servers), SDL's request would change
// nothing, and the window itself is made the desktop's size at its top left corner.

#include <SDL.h>

#include "platform/files/running_window.h"

inline constexpr const char* WINDOW_INSTANCE = "stratofire";
inline constexpr const char* WINDOW_CLASS = "Stratofire";
inline constexpr const char* WINDOW_TITLE = "Stratofire";

// A window of the scaled picture's size, or full screen at the desktop's.
struct ScreenModeTYPE
{
    bool full_screen = false;
    int width = 0, height = 0;              // the window's size; in full screen the desktop's
    int shown_width = 0, shown_height = 0;  // the picture scaled on it
};

// A hidden window with the game's class, title and icon, for the picture to be set up in
// before it shows; `opengl`: made for a renderer on OpenGL, which SDL would otherwise make
// again. Null when SDL cannot make it (SDL_GetError says why).
SDL_Window* Make_Game_Window(const ScreenModeTYPE& mode, bool opengl);
// The window in `mode`, shown: made full screen or a window of its size.
void Show_Game_Window(SDL_Window* window, const ScreenModeTYPE& mode);

// Whether a window manager runs on the window's X server (it names a window of its own on
// the root window); true off X, where the desktop always manages windows.
bool Window_Manager_Runs(SDL_Window* window);

// Where a second copy finds the window: its X display, its X window, this process.
RunningWindowTYPE Game_Window_Record(SDL_Window* window);

#endif
