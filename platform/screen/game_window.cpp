/*
 * Makes the game's SDL window hidden, gives it its X class and icon, then shows it full screen or
 * as a window, and reports its X display, X window and process id. The X steps go through X_Window
 * and are skipped, or take their default, where the window is not on X. Make_Game_Window comes
 * before Show_Game_Window, which is what shows and raises the window.
 */
#include "platform/screen/game_window.h"

#include <string>
#include <vector>

#include <SDL_syswm.h>
#include <unistd.h>
#include <X11/Xutil.h>

#include "platform/screen/window_icon.h"
#include "platform/screen/x_properties.h"

namespace {

// The X side of the window, where the window is on X.
bool X_Window(SDL_Window* window, Display*& display, Window& x_window)
{
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo needs the caller's SDL version filled in first; when it fails, or the
    // window is on another video driver, the caller falls back.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    display = info.info.x11.display;
    x_window = info.info.x11.window;
    return true;
}

// SDL names the class after the executable in both of its fields; the desktop entry
// names "Stratofire". Set while the window is hidden, before anyone looks at it.
void Set_Class(SDL_Window* window)
{
    Display* display;
    Window x_window;
    if (!X_Window(window, display, x_window)) return;
    // XClassHint takes non-const strings, which it does not change.
    std::string instance = WINDOW_INSTANCE, window_class = WINDOW_CLASS;
    XClassHint hint{instance.data(), window_class.data()};
    XSetClassHint(display, x_window, &hint);
}

// The largest of the icon's sizes: docks scale it down to theirs.
void Set_Icon(SDL_Window* window)
{
    const std::vector<unsigned long> values = Read_Window_Icon();
    std::size_t best = values.size();
    // The icon's values are runs of width, height and width x height ARGB pixels, and the step
    // skips a whole run. With a 16x16 then a 32x32 icon, the runs start at 0 and 258, and 258 wins
    // by its width; best equal to the size means none was found.
    for (std::size_t at = 0; at + 1 < values.size(); at += 2 + values[at] * values[at + 1])
        if (best == values.size() || values[at] > values[best]) best = at;
    if (best == values.size()) return;
    const int side_w = static_cast<int>(values[best]), side_h = static_cast<int>(values[best + 1]);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, side_w, side_h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return;
    for (int y = 0; y < side_h; ++y) {
        // Rows are addressed through pitch, which may be more than side_w x 4 bytes.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(icon->pixels) + y * icon->pitch);
        for (int x = 0; x < side_w; ++x) row[x] = static_cast<Uint32>(values[best + 2 + y * side_w + x]);
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

} // namespace

SDL_Window* Make_Game_Window(const ScreenModeTYPE& mode, bool opengl)
{
    const Uint32 flags = SDL_WINDOW_HIDDEN | (opengl ? SDL_WINDOW_OPENGL : 0);
    SDL_Window* window = SDL_CreateWindow(WINDOW_TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, mode.width,
                                          mode.height, flags);
    if (!window) return nullptr;
    Set_Class(window);
    Set_Icon(window);
    return window;
}

void Show_Game_Window(SDL_Window* window, const ScreenModeTYPE& mode)
{
    const bool managed = Window_Manager_Runs(window);
    // Without a window manager the window is made borderless at the mode's size, which in full
    // screen is the desktop's, at the top left corner. Full screen is cleared first so that a
    // switch back from full screen also works.
    if (mode.full_screen && managed) {
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowBordered(window, mode.full_screen ? SDL_FALSE : SDL_TRUE);
        SDL_SetWindowSize(window, mode.width, mode.height);
        if (mode.full_screen) SDL_SetWindowPosition(window, 0, 0);
        else SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    SDL_ShowWindow(window);
    SDL_RaiseWindow(window);
}

bool Window_Manager_Runs(SDL_Window* window)
{
    Display* display;
    Window x_window;
    if (!X_Window(window, display, x_window)) return true;
    return X_Window_Manager_Runs(display, DefaultRootWindow(display));
}

RunningWindowTYPE Game_Window_Record(SDL_Window* window)
{
    RunningWindowTYPE running;
    running.pid = getpid();
    Display* display;
    Window x_window;
    if (window && X_Window(window, display, x_window)) {
        running.display = XDisplayString(display);
        running.window = x_window;
    }
    return running;
}
