/*
 * Turns the desktop's size and two display requests, the command line's and the settings file's,
 * into a plan: the mode, the whole scale, the window's size and the picture's offset on it.
 * Plan_Display picks the mode (command line, then settings, then full screen) and the scale. It
 * refuses a command-line scale that does not fit, and lowers a settings one with a notice. Place
 * then sizes the window and centres the picture. Window_Instead makes the same kind of plan as a
 * window, and the largest scales are the desktop's size divided by SCREEN_WIDTH x SCREEN_HEIGHT,
 * less room for panels and frame in a window.
 */
#include "platform/screen/display_plan.h"

#include <algorithm>

#include "core/constants.h"

namespace {

// Room a window leaves on the desktop for panels, docks and its own title bar and frame.
constexpr int WINDOW_ROOM_WIDTH = 64;
constexpr int WINDOW_ROOM_HEIGHT = 96;

// Whole times the picture fits on both sides, never below 1, even on a desktop smaller than the
// picture; with a 640x480 picture on 1920x1080 it is min(3, 2) = 2.
int Fitting_Scale(int width, int height)
{
    return std::max(1, std::min(width / SCREEN_WIDTH, height / SCREEN_HEIGHT));
}

std::string Size_Text(int width, int height)
{
    return std::to_string(width) + "x" + std::to_string(height);
}

void Place(DisplayPlanTYPE& plan, int desktop_width, int desktop_height)
{
    const int picture_width = SCREEN_WIDTH * plan.scale, picture_height = SCREEN_HEIGHT * plan.scale;
    // Full screen above scale 1 covers the desktop with the picture centred in it; at scale 1, and
    // in a window, the window is exactly the picture. With a 640x480 picture at scale 2 on
    // 1920x1080 the picture is 1280x960 at left 320, top 60.
    if (plan.mode == ScreenMode::fullscreen && plan.scale > 1) {
        plan.width = desktop_width;
        plan.height = desktop_height;
    } else {
        plan.width = picture_width;
        plan.height = picture_height;
    }
    plan.left = (plan.width - picture_width) / 2;
    plan.top = (plan.height - picture_height) / 2;
}

} // namespace

int Largest_Full_Screen_Scale(int desktop_width, int desktop_height)
{
    return Fitting_Scale(desktop_width, desktop_height);
}

int Largest_Window_Scale(int desktop_width, int desktop_height)
{
    return Fitting_Scale(desktop_width - WINDOW_ROOM_WIDTH, desktop_height - WINDOW_ROOM_HEIGHT);
}

DisplayPlanTYPE Plan_Display(int desktop_width, int desktop_height, const DisplayRequestTYPE& command_line,
                             const DisplayRequestTYPE& settings)
{
    // An unknown desktop size (0 or less) counts as just the picture's, so the largest scale there
    // is 1.
    if (desktop_width <= 0 || desktop_height <= 0) {
        desktop_width = SCREEN_WIDTH;
        desktop_height = SCREEN_HEIGHT;
    }
    DisplayPlanTYPE plan;
    plan.mode = command_line.mode != ScreenMode::unset ? command_line.mode
              : settings.mode != ScreenMode::unset    ? settings.mode
                                                      : ScreenMode::fullscreen;
    const bool window = plan.mode == ScreenMode::window;
    const int largest = window ? Largest_Window_Scale(desktop_width, desktop_height)
                               : Largest_Full_Screen_Scale(desktop_width, desktop_height);
    const std::string where = window ? "a window on a " : "a full screen of a ";
    const std::string fits = "; the largest that fits is " + std::to_string(largest);
    plan.scale = largest;
    // A scale of 0 or less is unset and leaves the largest. A command-line scale too large is
    // refused and returned before Place, so that plan gets no size; a settings one is only noted
    // and the largest used.
    if (command_line.scale > 0) {
        if (command_line.scale > largest) {
            plan.refusal = "--scale " + std::to_string(command_line.scale) + " does not fit " + where +
                           Size_Text(desktop_width, desktop_height) + " desktop" + fits;
            return plan;
        }
        plan.scale = command_line.scale;
    } else if (settings.scale > 0) {
        if (settings.scale > largest)
            plan.notice = "scale = " + std::to_string(settings.scale) + " does not fit " + where +
                          Size_Text(desktop_width, desktop_height) + " desktop; " + std::to_string(largest) +
                          " is used";
        else
            plan.scale = settings.scale;
    }
    Place(plan, desktop_width, desktop_height);
    return plan;
}

std::string Screen_Too_Small(int desktop_width, int desktop_height)
{
    if (desktop_width <= 0 || desktop_height <= 0) return "";
    if (desktop_width >= SCREEN_WIDTH && desktop_height >= SCREEN_HEIGHT) return "";
    return "the screen is " + Size_Text(desktop_width, desktop_height) + "; the game needs at least " +
           Size_Text(SCREEN_WIDTH, SCREEN_HEIGHT);
}

bool Scale_From_Text(const std::string& text, int& scale)
{
    // Two digits at most keep the number from overflowing; "07" reads as 7, and anything outside 1
    // to MAX_SCALE is false and leaves `scale` as it was.
    if (text.empty() || text.size() > 2) return false;
    int number = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        number = number * 10 + (c - '0');
    }
    if (number < 1 || number > MAX_SCALE) return false;
    scale = number;
    return true;
}

DisplayPlanTYPE Window_Instead(const DisplayPlanTYPE& plan, int desktop_width, int desktop_height)
{
    if (desktop_width <= 0 || desktop_height <= 0) {
        desktop_width = SCREEN_WIDTH;
        desktop_height = SCREEN_HEIGHT;
    }
    DisplayPlanTYPE window;
    window.mode = ScreenMode::window;
    // Never larger than the planned scale: a full-screen scale of 2 on 1366x768 becomes 1, since
    // (768 - 96) / 480 is 1.
    window.scale = std::min(plan.scale, Largest_Window_Scale(desktop_width, desktop_height));
    Place(window, desktop_width, desktop_height);
    return window;
}
