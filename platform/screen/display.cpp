#include "platform/screen/display.h"

#include <cstdio>
#include <string>

#include "core/constants.h"
#include "platform/process/start_refusal.h"
#include "platform/screen/changed_areas.h"
#include "platform/screen/pointer_mapping.h"
#include "platform/screen/scaled_copy.h"

namespace {

struct ScaledScreen
{
    bool scaled_up = false;
    int width = SCREEN_WIDTH, height = SCREEN_HEIGHT;  // the picture on the screen
    int left = 0, top = 0;
    BITMAP* shown = nullptr;   // the picture as the screen shows it now
    BITMAP* scaled = nullptr;  // `shown` scaled, the source of every copy to the screen
};

ScaledScreen display;

std::string Size_Text(int width, int height)
{
    return std::to_string(width) + "x" + std::to_string(height);
}

bool Plain_Mode()
{
    if (set_gfx_mode(GFX_AUTODETECT, SCREEN_WIDTH, SCREEN_HEIGHT, 0, 0) == 0) return true;
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, SCREEN_WIDTH, SCREEN_HEIGHT, 0, 0) == 0) return true;
    Refuse_Start("stratofire: cannot set a " + Size_Text(SCREEN_WIDTH, SCREEN_HEIGHT) +
                 " graphics mode, full screen or windowed: " + allegro_error + "\n");
    return false;
}

bool Window_Mode(const DisplayPlanTYPE& plan)
{
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, plan.width, plan.height, 0, 0) == 0) return true;
    Refuse_Start("stratofire: cannot open a " + Size_Text(plan.width, plan.height) + " window: " + allegro_error +
                 "\n");
    return false;
}

// The mode itself; the plan that was had comes back in `had`.
bool Set_Mode(const DisplayPlanTYPE& plan, int desktop_width, int desktop_height, DisplayPlanTYPE& had)
{
    had = plan;
    if (plan.scale == 1 && plan.mode == ScreenMode::fullscreen) return Plain_Mode();
    if (plan.mode == ScreenMode::window) return Window_Mode(plan);
    // Exactly the desktop's size: the full-screen driver then has no mode to switch to.
    if (set_gfx_mode(GFX_XWINDOWS_FULLSCREEN, plan.width, plan.height, 0, 0) == 0) return true;
    had = Window_Instead(plan, desktop_width, desktop_height);
    std::fprintf(stderr, "stratofire: no full screen at %dx%d (%s); playing in a %dx%d window instead\n",
                 plan.width, plan.height, allegro_error, had.width, had.height);
    if (had.scale == 1) return Plain_Mode();
    return Window_Mode(had);
}

void Copy_Scaled(const PictureAreaTYPE& area)
{
    Scale_Area(display.shown, display.scaled, area);
    const int left = Scaled_Start(area.x, SCREEN_WIDTH, display.width);
    const int top = Scaled_Start(area.y, SCREEN_HEIGHT, display.height);
    const int right = Scaled_Start(area.x + area.w, SCREEN_WIDTH, display.width);
    const int bottom = Scaled_Start(area.y + area.h, SCREEN_HEIGHT, display.height);
    blit(display.scaled, screen, left, top, display.left + left, display.top + top, right - left, bottom - top);
}

} // namespace

bool Display_Start(const DisplayPlanTYPE& plan, int desktop_width, int desktop_height)
{
    DisplayPlanTYPE had;
    if (!Set_Mode(plan, desktop_width, desktop_height, had)) return false;
    if (Display_Start_On_Screen(had.picture_width, had.picture_height)) return true;
    set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    Refuse_Start("stratofire: not enough memory to scale the picture to " +
                 Size_Text(had.picture_width, had.picture_height) + "\n");
    return false;
}

bool Display_Start_On_Screen(int picture_width, int picture_height)
{
    Display_Stop();
    display.scaled_up = picture_width != SCREEN_WIDTH || picture_height != SCREEN_HEIGHT;
    display.width = picture_width;
    display.height = picture_height;
    display.left = (screen->w - picture_width) / 2;
    display.top = (screen->h - picture_height) / 2;
    if (display.scaled_up) {
        display.shown = create_bitmap_ex(8, SCREEN_WIDTH, SCREEN_HEIGHT);
        display.scaled = create_bitmap_ex(8, picture_width, picture_height);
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
    if (display.scaled_up) Point_In_Picture(display.width, display.height, display.left, display.top);
}

void Show_Picture(BITMAP* picture)
{
    if (!display.scaled_up) {
        blit(picture, screen, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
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

void Show_Text_Centre(const char* text, int x, int y, int colour, int background)
{
    if (!display.scaled_up) {
        textout_centre_ex(screen, font, text, x, y, colour, background);
        return;
    }
    textout_centre_ex(display.shown, font, text, x, y, colour, background);
    const int width = text_length(font, text), left = x - width / 2;
    PictureAreaTYPE area = {left, y, width, text_height(font)};
    // Clipped to the picture, as the text itself was.
    if (area.x < 0) {
        area.w += area.x;
        area.x = 0;
    }
    if (area.x + area.w > SCREEN_WIDTH) area.w = SCREEN_WIDTH - area.x;
    if (area.y + area.h > SCREEN_HEIGHT) area.h = SCREEN_HEIGHT - area.y;
    if (area.w > 0 && area.h > 0 && area.y >= 0) Copy_Scaled(area);
}
