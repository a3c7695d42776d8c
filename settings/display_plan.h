#ifndef STRATOFIRE_SETTINGS_DISPLAY_PLAN_H
#define STRATOFIRE_SETTINGS_DISPLAY_PLAN_H

// How the 640x480 picture goes on the player's screen: full screen or a window, and how
// large: a whole number of times, or "fit", as large as fits, each picture pixel a block
// as even as the screen allows. Pure arithmetic on the desktop's size and what the player
// asked for; touches nothing.

#include <string>

#include "platform/screen/picture_way.h"

enum class ScreenMode { unset, fullscreen, window };

// The scale "fit": the largest that fits, not a whole number.
constexpr int FIT_SCALE = -1;

// What the command line or the settings file asks for; unset parts are left to the plan.
struct DisplayRequestTYPE
{
    ScreenMode mode = ScreenMode::unset;
    int scale = 0;  // 0: unset; a whole number, or FIT_SCALE
    PictureWayEnum way = PictureWayEnum::best;  // only the settings file sets it
};

struct DisplayPlanTYPE
{
    ScreenMode mode = ScreenMode::fullscreen;
    int scale = 1;                                  // a whole number, or FIT_SCALE
    int width = 640, height = 480;                  // the window's size; in full screen the desktop's
    int picture_width = 640, picture_height = 480;  // the scaled picture on it
    int left = 0, top = 0;                          // where the scaled picture starts on it
    PictureWayEnum way = PictureWayEnum::best;
    std::string refusal;            // set: the command line asked for what cannot be had
    std::string notice;             // set: a line for the terminal about a setting not followed
};

// The largest whole scale at which the picture fits a full screen, and a window with room
// left for panels and a title bar; at least 1 even on a smaller screen.
int Largest_Full_Screen_Scale(int desktop_width, int desktop_height);
int Largest_Window_Scale(int desktop_width, int desktop_height);

// The command line wins over the settings; without either, full screen at the largest
// whole scale, or at "fit" where that is only 1 and the screen is at least FIT_BY_DEFAULT
// times the picture both ways (the small laptop screens: 1366x768, 1440x900, 1536x864).
// Full screen is the desktop's size at every scale, the picture centred on it. A desktop
// size of 0 (unknown) counts as 640x480.
constexpr double FIT_BY_DEFAULT = 1.25;
DisplayPlanTYPE Plan_Display(int desktop_width, int desktop_height, const DisplayRequestTYPE& command_line,
                             const DisplayRequestTYPE& settings);

// The line to end with, status 1, on a desktop smaller than the picture either way:
// "the screen is 639x479; the game needs at least 640x480". Empty when it fits, and when
// the desktop's size is not known (0).
std::string Screen_Too_Small(int desktop_width, int desktop_height);

// A scale as the player writes it: a whole number from 1 to MAX_SCALE, digits only, or
// "fit" (FIT_SCALE).
constexpr int MAX_SCALE = 99;  // far beyond any screen; keeps the arithmetic small
bool Scale_From_Text(const std::string& text, int& scale);
// A scale as the player reads it: "2", "fit".
std::string Scale_Text(int scale);

// The largest window that fits, no larger than planned: what Alt+Enter switches a full
// screen to where its scale would not fit a window.
DisplayPlanTYPE Window_Instead(const DisplayPlanTYPE& plan, int desktop_width, int desktop_height);

#endif
