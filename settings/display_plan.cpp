/*
 * Turns the desktop's size and the two display requests into a plan. Plan_Display settles the mode
 * and the room the picture may take: the desktop, or the desktop less the window allowance. It
 * then finds the largest whole scale in that room and the default scale, and weighs the requested
 * scale against them. Place sizes the picture and the surface, and centres one on the other.
 * Window_Instead reuses the same room and Place, and nothing keeps state between calls.
 */
#include "settings/display_plan.h"

#include <algorithm>

#include "core/constants.h"

namespace {

// Room a window leaves on the desktop for panels, docks and its own title bar and frame.
constexpr int WINDOW_ROOM_WIDTH = 64;
constexpr int WINDOW_ROOM_HEIGHT = 96;

// Divides both ways and keeps the smaller result: with a 640x480 picture, 1920x1080 gives min(3,
// 2) = 2. A room smaller than the picture, even a negative one, still gives 1.
int Fitting_Scale(int width, int height)
{
    return std::max(1, std::min(width / SCREEN_WIDTH, height / SCREEN_HEIGHT));
}

std::string Size_Text(int width, int height)
{
    return std::to_string(width) + "x" + std::to_string(height);
}

// The largest picture of the picture's shape within width x height, never smaller than
// the picture itself.
void Fitted_Picture(int width, int height, int& picture_width, int& picture_height)
{
    // Cross-multiplying in long compares the two shapes without rounding and without int overflow.
    // On 1366x768, 655680 > 491520, so the height is filled: the picture is 768 high and 768 * 640
    // / 480 = 1024 wide.
    if (static_cast<long>(width) * SCREEN_HEIGHT <= static_cast<long>(height) * SCREEN_WIDTH) {
        picture_width = width;
        picture_height = width * SCREEN_HEIGHT / SCREEN_WIDTH;
    } else {
        picture_height = height;
        picture_width = height * SCREEN_WIDTH / SCREEN_HEIGHT;
    }
    if (picture_width < SCREEN_WIDTH || picture_height < SCREEN_HEIGHT) {
        picture_width = SCREEN_WIDTH;
        picture_height = SCREEN_HEIGHT;
    }
}

// Where only 1 whole scale fits, a screen this much larger is worth filling.
bool Fit_By_Default(int width, int height)
{
    return width >= FIT_BY_DEFAULT * SCREEN_WIDTH && height >= FIT_BY_DEFAULT * SCREEN_HEIGHT;
}

// `width` x `height`: the room the picture may take, the desktop or a window's.
void Place(DisplayPlanTYPE& plan, int desktop_width, int desktop_height, int width, int height)
{
    if (plan.scale == FIT_SCALE) {
        Fitted_Picture(width, height, plan.picture_width, plan.picture_height);
        // A fit that lands on the picture's own size, whether by shape or by the clamp, is
        // recorded as whole scale 1.
        if (plan.picture_width == SCREEN_WIDTH) plan.scale = 1;
    } else {
        plan.picture_width = SCREEN_WIDTH * plan.scale;
        plan.picture_height = SCREEN_HEIGHT * plan.scale;
    }
    // A window is exactly the picture, so left and top come out 0. Full screen is the desktop,
    // grown if the picture is larger; the 1024x768 fit on 1366x768 gets left = 171 and top = 0.
    if (plan.mode == ScreenMode::fullscreen) {
        plan.width = std::max(desktop_width, plan.picture_width);
        plan.height = std::max(desktop_height, plan.picture_height);
    } else {
        plan.width = plan.picture_width;
        plan.height = plan.picture_height;
    }
    plan.left = (plan.width - plan.picture_width) / 2;
    plan.top = (plan.height - plan.picture_height) / 2;
}

int Window_Room_Width(int desktop_width)
{
    return desktop_width - WINDOW_ROOM_WIDTH;
}

int Window_Room_Height(int desktop_height)
{
    return desktop_height - WINDOW_ROOM_HEIGHT;
}

} // namespace

int Largest_Full_Screen_Scale(int desktop_width, int desktop_height)
{
    return Fitting_Scale(desktop_width, desktop_height);
}

int Largest_Window_Scale(int desktop_width, int desktop_height)
{
    return Fitting_Scale(Window_Room_Width(desktop_width), Window_Room_Height(desktop_height));
}

DisplayPlanTYPE Plan_Display(int desktop_width, int desktop_height, const DisplayRequestTYPE& command_line,
                             const DisplayRequestTYPE& settings)
{
    // With the picture's own size standing in, the largest scale is 1 and 640 < 800 rules out fit,
    // so the default becomes 1.
    if (desktop_width <= 0 || desktop_height <= 0) {
        desktop_width = SCREEN_WIDTH;
        desktop_height = SCREEN_HEIGHT;
    }
    DisplayPlanTYPE plan;
    plan.way = settings.way;
    plan.mode = command_line.mode != ScreenMode::unset ? command_line.mode
              : settings.mode != ScreenMode::unset    ? settings.mode
                                                      : ScreenMode::fullscreen;
    const bool window = plan.mode == ScreenMode::window;
    const int room_width = window ? Window_Room_Width(desktop_width) : desktop_width;
    const int room_height = window ? Window_Room_Height(desktop_height) : desktop_height;
    const int largest = Fitting_Scale(room_width, room_height);
    // Fit replaces a largest scale of 1 only in a room at least 1.25 times the picture both ways.
    // A 1366x768 full screen (1366 >= 800, 768 >= 600) defaults to fit, while 1920x1080 keeps 2.
    const int by_default = largest == 1 && Fit_By_Default(room_width, room_height) ? FIT_SCALE : largest;
    const std::string where = window ? "a window on a " : "a full screen of a ";
    const std::string fits = "; the largest that fits is " + std::to_string(largest);
    plan.scale = by_default;
    // A refusal returns before Place, so the size fields keep their defaults. FIT_SCALE is
    // negative and never exceeds largest, so --scale fit is always taken.
    if (command_line.scale != 0) {
        if (command_line.scale > largest) {
            plan.refusal = "--scale " + std::to_string(command_line.scale) + " does not fit " + where +
                           Size_Text(desktop_width, desktop_height) + " desktop" + fits;
            return plan;
        }
        plan.scale = command_line.scale;
    } else if (settings.scale != 0) {
        // A setting that is too large is not refused: the notice is set and the default scale
        // chosen above stays.
        if (settings.scale > largest)
            plan.notice = "scale = " + std::to_string(settings.scale) + " does not fit " + where +
                          Size_Text(desktop_width, desktop_height) + " desktop; " + Scale_Text(by_default) +
                          " is used";
        else
            plan.scale = settings.scale;
    }
    Place(plan, desktop_width, desktop_height, room_width, room_height);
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
    if (text == "fit") {
        scale = FIT_SCALE;
        return true;
    }
    // Anything longer than two characters is rejected before a digit is read, which caps the
    // number at 99. "05" reads as 5, while "0", "+2" and " 2" fail.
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

std::string Scale_Text(int scale)
{
    return scale == FIT_SCALE ? "fit" : std::to_string(scale);
}

DisplayPlanTYPE Window_Instead(const DisplayPlanTYPE& plan, int desktop_width, int desktop_height)
{
    if (desktop_width <= 0 || desktop_height <= 0) {
        desktop_width = SCREEN_WIDTH;
        desktop_height = SCREEN_HEIGHT;
    }
    DisplayPlanTYPE window;
    window.mode = ScreenMode::window;
    // Fit stays fit and is refitted to the window's room. A whole scale drops to what that room
    // holds: full screen at 3 on 2560x1440 (room 2496x1344) becomes a 1280x960 window at 2.
    window.scale = plan.scale == FIT_SCALE ? FIT_SCALE
                                           : std::min(plan.scale, Largest_Window_Scale(desktop_width, desktop_height));
    Place(window, desktop_width, desktop_height, Window_Room_Width(desktop_width), Window_Room_Height(desktop_height));
    return window;
}
