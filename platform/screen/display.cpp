#include "platform/screen/display.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/process/clock.h"
#include "platform/screen/changed_areas.h"
#include "platform/screen/pointer_mapping.h"
#include "platform/screen/scaled_copy.h"
#include "platform/screen/start_refusal.h"

namespace {

struct ShownScreen
{
    bool scaled_up = false;
    int picture_width = 0, picture_height = 0;  // the game's picture
    int width = 0, height = 0;                  // the picture on the screen
    int left = 0, top = 0;
    BITMAP* shown = nullptr;     // the picture as the screen shows it now
    BITMAP* scaled = nullptr;    // scaled up: `shown` scaled, the source of every copy to the screen
    BITMAP* under = nullptr;     // what the pointer covers in a picture while it is shown
    bool unseen = false;         // headless, and nobody looks: nothing is kept or copied
};

ShownScreen display;
BITMAP* headless_screen = nullptr;  // the memory bitmap standing in for the screen, headless

std::string Size_Text(int width, int height)
{
    return std::to_string(width) + "x" + std::to_string(height);
}

bool Plain_Mode(int width, int height)
{
    if (set_gfx_mode(GFX_AUTODETECT, width, height, 0, 0) == 0) return true;
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, width, height, 0, 0) == 0) return true;
    Refuse_Start("stratofire: cannot set a " + Size_Text(width, height) +
                 " graphics mode, full screen or windowed: " + allegro_error + "\n");
    return false;
}

bool Window_Mode(const ScreenModeTYPE& mode)
{
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, mode.width, mode.height, 0, 0) == 0) return true;
    Refuse_Start("stratofire: cannot open a " + Size_Text(mode.width, mode.height) + " window: " + allegro_error +
                 "\n");
    return false;
}

bool Plain_Or_Window_Mode(int picture_width, int picture_height, const ScreenModeTYPE& mode)
{
    if (mode.kind == ScreenModeTYPE::plain) return Plain_Mode(picture_width, picture_height);
    return Window_Mode(mode);
}

// The mode itself; the mode that was had comes back in `had`.
bool Set_Mode(int picture_width, int picture_height, const ScreenModeTYPE& mode, const ScreenModeTYPE& window_instead,
              ScreenModeTYPE& had)
{
    had = mode;
    if (mode.kind != ScreenModeTYPE::full_screen) return Plain_Or_Window_Mode(picture_width, picture_height, mode);
    // Exactly the desktop's size: the full-screen driver then has no mode to switch to.
    if (set_gfx_mode(GFX_XWINDOWS_FULLSCREEN, mode.width, mode.height, 0, 0) == 0) return true;
    had = window_instead;
    std::fprintf(stderr, "stratofire: no full screen at %dx%d (%s); playing in a %dx%d window instead\n",
                 mode.width, mode.height, allegro_error, had.width, had.height);
    return Plain_Or_Window_Mode(picture_width, picture_height, had);
}

// The screen brought to `area` of the kept picture.
void Copy_To_Screen(const PictureAreaTYPE& area)
{
    if (!display.scaled_up) {
        blit(display.shown, screen, area.x, area.y, display.left + area.x, display.top + area.y, area.w, area.h);
        return;
    }
    Scale_Area(display.shown, display.scaled, area);
    const int left = Scaled_Start(area.x, display.picture_width, display.width);
    const int top = Scaled_Start(area.y, display.picture_height, display.height);
    const int right = Scaled_Start(area.x + area.w, display.picture_width, display.width);
    const int bottom = Scaled_Start(area.y + area.h, display.picture_height, display.height);
    blit(display.scaled, screen, left, top, display.left + left, display.top + top, right - left, bottom - top);
}

void Show(BITMAP* picture)
{
    // At scale 1 a copy costs more by its rows and rectangles than by its pixels (the
    // library writes the screen row by row, and the X server takes each rectangle as a
    // request of its own): the tiles of a frame of play, hundreds of them, cost the game and
    // the X server more than the one rectangle round them. Scaled, each pixel costs its block.
    std::vector<PictureAreaTYPE> areas;
    if (display.scaled_up) areas = Changed_Areas(picture, display.shown);
    else if (const PictureAreaTYPE bounds = Changed_Bounds(picture, display.shown); bounds.w > 0) areas = {bounds};
    for (const PictureAreaTYPE& area : areas) {
        blit(picture, display.shown, area.x, area.y, area.x, area.y, area.w, area.h);
        Copy_To_Screen(area);
    }
}

void Stop_Showing()
{
    if (display.scaled) destroy_bitmap(display.scaled);
    if (display.shown) destroy_bitmap(display.shown);
    if (display.under) destroy_bitmap(display.under);
    display = ShownScreen();
}

// The position of a fade (0 to 64) `ms` after its start: the library moves it on by half
// its speed at each retrace of a 70 Hz screen.
constexpr long long FADE_STEP_MS = 16;
constexpr long long RETRACES_A_SECOND = 70;

void Fade(const RGB* source, const RGB* dest, int speed)
{
    PALETTE between;
    const long long start = Clock_Ms();
    // Counted by step, not by the clock read: a clock that stands still ends it too.
    for (long long step = 0;; ++step) {
        if (step > 0) Sleep_Until_Ms(start + step * FADE_STEP_MS);
        const long long position = step * FADE_STEP_MS * RETRACES_A_SECOND * speed / 2000;
        if (position >= 64) break;
        fade_interpolate(source, dest, between, static_cast<int>(position), 0, PAL_SIZE - 1);
        set_palette(between);
    }
    set_palette(dest);
}

// Clipped to the picture; empty (w or h 0) when it lies outside.
PictureAreaTYPE Inside_Picture(PictureAreaTYPE area)
{
    if (area.x < 0) {
        area.w += area.x;
        area.x = 0;
    }
    if (area.y < 0) {
        area.h += area.y;
        area.y = 0;
    }
    if (area.x + area.w > display.picture_width) area.w = display.picture_width - area.x;
    if (area.y + area.h > display.picture_height) area.h = display.picture_height - area.y;
    if (area.w < 0 || area.h < 0) area.w = area.h = 0;
    return area;
}

} // namespace

bool Display_Start(int picture_width, int picture_height, const ScreenModeTYPE& mode,
                   const ScreenModeTYPE& window_instead)
{
    ScreenModeTYPE had;
    if (!Set_Mode(picture_width, picture_height, mode, window_instead, had)) return false;
    if (Display_Start_On_Screen(picture_width, picture_height, had.shown_width, had.shown_height)) return true;
    set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    Refuse_Start("stratofire: not enough memory to scale the picture to " +
                 Size_Text(had.shown_width, had.shown_height) + "\n");
    return false;
}

bool Display_Start_On_Screen(int picture_width, int picture_height, int shown_width, int shown_height)
{
    Stop_Showing();
    display.scaled_up = shown_width != picture_width || shown_height != picture_height;
    display.picture_width = picture_width;
    display.picture_height = picture_height;
    display.width = shown_width;
    display.height = shown_height;
    display.left = (screen->w - shown_width) / 2;
    display.top = (screen->h - shown_height) / 2;
    display.shown = create_bitmap_ex(8, picture_width, picture_height);
    if (display.scaled_up) display.scaled = create_bitmap_ex(8, shown_width, shown_height);
    if (!display.shown || (display.scaled_up && !display.scaled)) {
        Stop_Showing();
        return false;
    }
    // The screen and the picture kept of it start alike: black.
    clear(display.shown);
    if (display.scaled) clear(display.scaled);
    clear(screen);
    return true;
}

bool Display_Start_Headless(int picture_width, int picture_height, ScreenSeenEnum seen)
{
    const bool unseen = seen == ScreenSeenEnum::unseen;
    if (headless_screen && screen == headless_screen && display.unseen == unseen && (unseen || display.shown))
        return true;
    if (!system_driver && install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0) return false;
    set_color_depth(8);
    if (!headless_screen) headless_screen = create_bitmap(picture_width, picture_height);
    if (!headless_screen) return false;
    screen = headless_screen;
    if (unseen) {
        Stop_Showing();
        display.unseen = true;
    } else if (!Display_Start_On_Screen(picture_width, picture_height, picture_width, picture_height)) {
        return false;
    }
    if (!Clock_Stepped()) Use_Stepped_Clock();
    return true;
}

void Display_Stop()
{
    Stop_Showing();
    // A screen put in place of the headless one (by a test) is its owner's to free.
    if (headless_screen && screen == headless_screen) {
        destroy_bitmap(headless_screen);
        headless_screen = nullptr;
        screen = nullptr;
    }
}

void Display_Map_Pointer()
{
    if (display.scaled_up)
        Point_In_Picture(display.picture_width, display.picture_height, display.width, display.height, display.left,
                         display.top);
}

void Show_Picture(BITMAP* picture)
{
    if (!display.unseen) Show(picture);
}

void Show_Picture_And_Pointer(BITMAP* picture)
{
    // Drawn as the library's documentation draws a pointer of one's own: not while the
    // pointer is off the window, where the desktop shows its own.
    if (display.unseen) return;
    BITMAP* const pointer = mouse_sprite;
    if (!pointer || !mouse_on_screen()) {
        Show(picture);
        return;
    }
    if (!display.under || display.under->w != pointer->w || display.under->h != pointer->h) {
        if (display.under) destroy_bitmap(display.under);
        display.under = create_bitmap_ex(8, pointer->w, pointer->h);
        if (!display.under) {
            Show(picture);
            return;
        }
    }
    // Drawn into the picture for the comparison and taken out again: blit clips the pointer's
    // area to the picture the same way both times.
    const int x = mouse_x - mouse_x_focus, y = mouse_y - mouse_y_focus;
    blit(picture, display.under, x, y, 0, 0, pointer->w, pointer->h);
    draw_sprite(picture, pointer, x, y);
    Show(picture);
    blit(display.under, picture, 0, 0, x, y, pointer->w, pointer->h);
}

void Clear_Picture()
{
    if (display.unseen) return;
    clear(screen);
    clear(display.shown);
    if (display.scaled) clear(display.scaled);
}

void Show_Text(const char* text, int x, int y, int colour, int background)
{
    if (display.unseen) return;
    textout_ex(display.shown, font, text, x, y, colour, background);
    // Clipped to the picture, as the text itself was.
    const PictureAreaTYPE area = Inside_Picture({x, y, text_length(font, text), text_height(font)});
    if (area.w > 0 && area.h > 0) Copy_To_Screen(area);
}

void Fade_In(const RGB* palette, int speed)
{
    Fade(black_palette, palette, speed);
}

void Fade_Out(int speed)
{
    PALETTE now;
    get_palette(now);
    Fade(now, black_palette, speed);
}

void Show_Text_Centre(const char* text, int x, int y, int colour, int background)
{
    Show_Text(text, x - text_length(font, text) / 2, y, colour, background);
}
