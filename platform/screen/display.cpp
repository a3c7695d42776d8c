#include "platform/screen/display.h"

#include <cstdio>
#include <string>

#include "platform/screen/changed_areas.h"
#include "platform/screen/pointer_mapping.h"
#include "platform/screen/scaled_copy.h"
#include "platform/screen/start_refusal.h"

namespace {

struct ScaledScreen
{
    bool scaled_up = false;
    int picture_width = 0, picture_height = 0;  // the game's picture
    int width = 0, height = 0;                  // the picture on the screen
    int left = 0, top = 0;
    BITMAP* shown = nullptr;   // the picture as the screen shows it now
    BITMAP* scaled = nullptr;  // `shown` scaled, the source of every copy to the screen
};

ScaledScreen display;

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

void Copy_Scaled(const PictureAreaTYPE& area)
{
    Scale_Area(display.shown, display.scaled, area);
    const int left = Scaled_Start(area.x, display.picture_width, display.width);
    const int top = Scaled_Start(area.y, display.picture_height, display.height);
    const int right = Scaled_Start(area.x + area.w, display.picture_width, display.width);
    const int bottom = Scaled_Start(area.y + area.h, display.picture_height, display.height);
    blit(display.scaled, screen, left, top, display.left + left, display.top + top, right - left, bottom - top);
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
    Display_Stop();
    display.scaled_up = shown_width != picture_width || shown_height != picture_height;
    display.picture_width = picture_width;
    display.picture_height = picture_height;
    display.width = shown_width;
    display.height = shown_height;
    display.left = (screen->w - shown_width) / 2;
    display.top = (screen->h - shown_height) / 2;
    if (display.scaled_up) {
        display.shown = create_bitmap_ex(8, picture_width, picture_height);
        display.scaled = create_bitmap_ex(8, shown_width, shown_height);
        if (!display.shown || !display.scaled) {
            Display_Stop();
            return false;
        }
        clear(display.shown);
        clear(display.scaled);
        clear(screen);
    }
    return true;
}

void Display_Stop()
{
    if (display.scaled) destroy_bitmap(display.scaled);
    if (display.shown) destroy_bitmap(display.shown);
    display = ScaledScreen();
}

void Display_Map_Pointer()
{
    if (display.scaled_up)
        Point_In_Picture(display.picture_width, display.picture_height, display.width, display.height, display.left,
                         display.top);
}

void Show_Picture(BITMAP* picture)
{
    if (!display.scaled_up) {
        blit(picture, screen, 0, 0, 0, 0, picture->w, picture->h);
        return;
    }
    for (const PictureAreaTYPE& area : Changed_Areas(picture, display.shown)) {
        blit(picture, display.shown, area.x, area.y, area.x, area.y, area.w, area.h);
        Copy_Scaled(area);
    }
}

void Show_Picture_Area(BITMAP* picture, int x, int y, int w, int h)
{
    if (!display.scaled_up) {
        blit(picture, screen, x, y, x, y, w, h);
        return;
    }
    blit(picture, display.shown, x, y, x, y, w, h);
    Copy_Scaled({x, y, w, h});
}

void Clear_Picture()
{
    clear(screen);
    if (!display.scaled_up) return;
    clear(display.shown);
    clear(display.scaled);
}

void Show_Text(const char* text, int x, int y, int colour, int background)
{
    if (!display.scaled_up) {
        textout_ex(screen, font, text, x, y, colour, background);
        return;
    }
    textout_ex(display.shown, font, text, x, y, colour, background);
    PictureAreaTYPE area = {x, y, text_length(font, text), text_height(font)};
    // Clipped to the picture, as the text itself was.
    if (area.x < 0) {
        area.w += area.x;
        area.x = 0;
    }
    if (area.x + area.w > display.picture_width) area.w = display.picture_width - area.x;
    if (area.y + area.h > display.picture_height) area.h = display.picture_height - area.y;
    if (area.w > 0 && area.h > 0 && area.y >= 0) Copy_Scaled(area);
}

void Show_Text_Centre(const char* text, int x, int y, int colour, int background)
{
    Show_Text(text, x - text_length(font, text) / 2, y, colour, background);
}
