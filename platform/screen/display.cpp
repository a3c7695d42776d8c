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
    int scale = 1;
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
    const int n = display.scale;
    Scale_Area(display.shown, display.scaled, n, area);
    blit(display.scaled, screen, area.x * n, area.y * n, display.left + area.x * n, display.top + area.y * n,
         area.w * n, area.h * n);
}

} // namespace

bool Display_Start(const DisplayPlanTYPE& plan, int desktop_width, int desktop_height)
{
    DisplayPlanTYPE had;
    if (!Set_Mode(plan, desktop_width, desktop_height, had)) return false;
    if (Display_Start_On_Screen(had.scale)) return true;
    set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    Refuse_Start("stratofire: not enough memory to scale the picture by " + std::to_string(had.scale) + "\n");
    return false;
}

bool Display_Start_On_Screen(int scale)
{
    Display_Stop();
    display.scale = scale;
    display.left = (screen->w - SCREEN_WIDTH * scale) / 2;
    display.top = (screen->h - SCREEN_HEIGHT * scale) / 2;
    if (display.scale > 1) {
        display.shown = create_bitmap_ex(8, SCREEN_WIDTH, SCREEN_HEIGHT);
        display.scaled = create_bitmap_ex(8, SCREEN_WIDTH * display.scale, SCREEN_HEIGHT * display.scale);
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
    if (display.scale > 1) Point_In_Picture(display.scale, display.left, display.top);
}

int Display_Scale()
{
    return display.scale;
}

void Show_Picture(BITMAP* picture)
{
    if (display.scale == 1) {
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
    if (display.scale == 1) {
        blit(picture, screen, x, y, x, y, w, h);
        return;
    }
    blit(picture, display.shown, x, y, x, y, w, h);
    Copy_Scaled({x, y, w, h});
}

void Clear_Picture()
{
    clear(screen);
    if (display.scale == 1) return;
    clear(display.shown);
    clear(display.scaled);
}

void Show_Text_Centre(const char* text, int x, int y, int colour, int background)
{
    if (display.scale == 1) {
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
