#include "platform/screen/display.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/process/clock.h"
#include "platform/screen/changed_areas.h"
#include "platform/screen/game_window.h"
#include "platform/screen/start_refusal.h"
#include "platform/screen/surface_output.h"
#include "platform/screen/texture_output.h"

namespace {

// The memory bitmap standing in for the screen of a game without one, at scale 1.
class MemoryScreenOutputTYPE : public PictureOutputTYPE
{
public:
    bool Takes_Tiles() const override { return false; }
    void Set_Palette(const RGB*) override {}
    void Send(BITMAP* shown, const PictureAreaTYPE& area) override
    {
        blit(shown, screen, area.x, area.y, area.x, area.y, area.w, area.h);
    }
    void Present() override {}
};

struct ShownScreen
{
    int picture_width = 0, picture_height = 0;
    BITMAP* shown = nullptr;  // the picture as the window shows it now
    std::unique_ptr<PictureOutputTYPE> output;  // none: headless and nobody looks
    PALETTE palette = {};     // the colours the output has
    bool palette_sent = false;
    BITMAP* under = nullptr;  // what the pointer covers in a picture while it is shown
};

ShownScreen display;
BITMAP* headless_screen = nullptr;  // the memory bitmap standing in for the screen, headless

// The window, the renderer where the graphics card draws, and the two modes Alt+Enter swaps.
SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
ScreenModeTYPE mode_now, mode_other;
// The menus' pointer shows once the player moves the mouse over the window, not at the
// middle where the game put it: a player on the keys alone never sees it over the screens.
bool pointer_on_window = false;
int put_x = -1, put_y = -1;  // where the game put the pointer, in the window

// The arrow the menus point with: 'X' its outline, '.' inside it; its tip is the pointer's place.
const char* const ARROW[] = {
    "X", "XX", "X.X", "X..X", "X...X", "X....X", "X.....X", "X......X", "X.......X", "X........X",
    "X.....XXXXX", "X..X..X", "X.X X..X", "XX  X..X", "X    X..X", "     X..X", "      XX",
};
BITMAP* arrow = nullptr;

void Draw_Arrow(const RGB* palette)
{
    const int rows = static_cast<int>(sizeof ARROW / sizeof ARROW[0]);
    if (!arrow) arrow = create_bitmap_ex(8, 11, rows);
    if (!arrow) return;
    // The library's nearest colour leaves out 0, the sprites' see-through colour.
    const int outline = bestfit_color(palette, 0, 0, 0), inside = bestfit_color(palette, 63, 63, 63);
    clear(arrow);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; ARROW[y][x]; ++x)
            if (ARROW[y][x] != ' ') putpixel(arrow, x, y, ARROW[y][x] == 'X' ? outline : inside);
}

void Send_Whole()
{
    display.output->Send(display.shown, {0, 0, display.picture_width, display.picture_height});
    display.output->Present();
}

// A new palette (set_palette since the last picture) reaches the output, and every pixel with it.
bool Take_Palette()
{
    PALETTE now;
    get_palette(now);
    if (display.palette_sent && std::memcmp(now, display.palette, sizeof now) == 0) return false;
    std::memcpy(display.palette, now, sizeof now);
    display.palette_sent = true;
    display.output->Set_Palette(display.palette);
    Draw_Arrow(display.palette);
    return true;
}

void Show(BITMAP* picture)
{
    if (!display.output) return;
    const bool whole = Take_Palette();
    // With the palette, every pixel changed: the picture goes whole.
    std::vector<PictureAreaTYPE> areas;
    if (whole) areas = {{0, 0, display.picture_width, display.picture_height}};
    else if (display.output->Takes_Tiles()) areas = Changed_Areas(picture, display.shown);
    else if (const PictureAreaTYPE bounds = Changed_Bounds(picture, display.shown); bounds.w > 0) areas = {bounds};
    for (const PictureAreaTYPE& area : areas) {
        blit(picture, display.shown, area.x, area.y, area.x, area.y, area.w, area.h);
        display.output->Send(display.shown, area);
    }
    if (!areas.empty()) display.output->Present();
}

// The picture centred in `width` x `height`, at the mode's size or as large as fits there.
PicturePlaceTYPE Place_In(int width, int height, int shown_width, int shown_height)
{
    if (shown_width > width || shown_height > height) {
        shown_width = std::min(width, height * display.picture_width / display.picture_height);
        shown_height = shown_width * display.picture_height / display.picture_width;
    }
    return {display.picture_width, display.picture_height, (width - shown_width) / 2, (height - shown_height) / 2,
            shown_width, shown_height};
}

PicturePlaceTYPE Window_Place()
{
    int width = 0, height = 0;
    if (renderer) SDL_GetRendererOutputSize(renderer, &width, &height);
    else SDL_GetWindowSize(window, &width, &height);
    return Place_In(width, height, mode_now.shown_width, mode_now.shown_height);
}

// The output for the window as it is now, the whole picture on it.
void Make_Window_Output()
{
    const PicturePlaceTYPE place = Window_Place();
    display.output = renderer ? Texture_Output(renderer, place) : nullptr;
    if (!display.output) {
        if (renderer) {
            std::fprintf(stderr, "stratofire: the graphics card cannot hold the picture (%s); the processor draws it\n",
                         SDL_GetError());
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
        }
        display.output = Window_Surface_Output(window, place);
    }
    if (!display.output) return;
    display.palette_sent = false;
    Take_Palette();
    Send_Whole();
}

// Whether a graphics card may be there to draw: without one (a virtual machine, a server)
// asking for OpenGL only starts a software one, which costs many times the window's surface.
bool Graphics_Card_Present()
{
    return access("/dev/dri", F_OK) == 0 || access("/dev/nvidia0", F_OK) == 0;
}

// The window, made for OpenGL where the graphics card is to draw (SDL would make it again
// for its renderer otherwise), and without where OpenGL cannot be had. It is made at the
// window mode's size: a window manager gives that size back when full screen ends.
bool Open_Window(bool& card, std::string& why)
{
    const ScreenModeTYPE& windowed = mode_now.full_screen ? mode_other : mode_now;
    if (card && (window = Make_Game_Window(windowed, true))) return true;
    if (card) why = std::string("no OpenGL: ") + SDL_GetError();
    card = false;
    window = Make_Game_Window(windowed, false);
    return window != nullptr;
}

void Stop_Showing()
{
    display.output.reset();
    if (display.shown) destroy_bitmap(display.shown);
    if (display.under) destroy_bitmap(display.under);
    display = ShownScreen();
    if (arrow) destroy_bitmap(arrow);
    arrow = nullptr;
}

bool Keep_Picture(int picture_width, int picture_height)
{
    Stop_Showing();
    display.picture_width = picture_width;
    display.picture_height = picture_height;
    display.shown = create_bitmap_ex(8, picture_width, picture_height);
    if (!display.shown) return false;
    clear(display.shown);
    return true;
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
        if (display.output && Take_Palette()) Send_Whole();
    }
    set_palette(dest);
    if (display.output && Take_Palette()) Send_Whole();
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

bool Display_Start(int picture_width, int picture_height, const ScreenModeTYPE& mode, const ScreenModeTYPE& other,
                   PictureWayEnum way, bool verbose)
{
    mode_now = mode;
    mode_other = other;
    // The way the picture goes, and why, for the line --verbose asks for.
    std::string why = way == PictureWayEnum::processor ? "as the settings ask" : "no graphics card found";
    bool card = way == PictureWayEnum::graphics_card || (way == PictureWayEnum::best && Graphics_Card_Present());
    if (!Open_Window(card, why)) {
        Refuse_Start(std::string("stratofire: cannot open the game's window: ") + SDL_GetError() + "\n");
        return false;
    }
    if (card) renderer = Hardware_Renderer(window, way == PictureWayEnum::graphics_card, why);
    if (!renderer && way == PictureWayEnum::graphics_card)
        std::fprintf(stderr, "stratofire: the graphics card cannot draw the picture (%s); the processor does\n",
                     why.c_str());
    Show_Game_Window(window, mode_now);
    if (!Keep_Picture(picture_width, picture_height)) {
        Refuse_Start("stratofire: not enough memory for the picture\n");
        return false;
    }
    Make_Window_Output();
    if (!display.output) {
        Refuse_Start(std::string("stratofire: cannot draw into the game's window: ") + SDL_GetError() + "\n");
        return false;
    }
    if (verbose)
        std::fprintf(stderr, renderer ? "stratofire: SDL's renderer draws the picture (%s), in step with the monitor\n"
                                      : "stratofire: the processor writes the picture into the window (%s)\n",
                     why.c_str());
    SDL_ShowCursor(SDL_DISABLE);
    const PicturePlaceTYPE place = Window_Place();
    put_x = place.left + place.width / 2;
    put_y = place.top + place.height / 2;
    SDL_WarpMouseInWindow(window, put_x, put_y);
    mouse_x = display.picture_width / 2;
    mouse_y = display.picture_height / 2;
    pointer_on_window = false;
    return true;
}

bool Display_Start_On_Surface(int picture_width, int picture_height, SDL_Surface* surface, int shown_width,
                              int shown_height)
{
    if (!Keep_Picture(picture_width, picture_height)) return false;
    pointer_on_window = true;
    display.output = Memory_Surface_Output(surface, Place_In(surface->w, surface->h, shown_width, shown_height));
    Take_Palette();
    return true;
}

bool Display_Start_Headless(int picture_width, int picture_height, ScreenSeenEnum seen)
{
    const bool unseen = seen == ScreenSeenEnum::unseen;
    if (headless_screen && screen == headless_screen && !display.output == unseen && (unseen || display.shown))
        return true;
    if (!system_driver && install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0) return false;
    set_color_depth(8);
    if (!headless_screen) headless_screen = create_bitmap(picture_width, picture_height);
    if (!headless_screen) return false;
    screen = headless_screen;
    if (unseen) {
        Stop_Showing();
    } else {
        if (!Keep_Picture(picture_width, picture_height)) return false;
        display.output = std::make_unique<MemoryScreenOutputTYPE>();
        clear(screen);
    }
    if (!Clock_Stepped()) Use_Stepped_Clock();
    return true;
}

void Display_Stop()
{
    Stop_Showing();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    renderer = nullptr;
    window = nullptr;
    // A screen put in place of the headless one (by a test) is its owner's to free.
    if (headless_screen && screen == headless_screen) {
        destroy_bitmap(headless_screen);
        headless_screen = nullptr;
        screen = nullptr;
    }
}

SDL_Window* Display_Window()
{
    return window;
}

void Display_Switch_Mode()
{
    if (!window) return;
    std::swap(mode_now, mode_other);
    Show_Game_Window(window, mode_now);
    Make_Window_Output();
}

void Display_Window_Changed()
{
    if (window) Make_Window_Output();
}

void Display_Picture_Point(int x, int y, int& picture_x, int& picture_y)
{
    if (!window) {
        picture_x = x;
        picture_y = y;
        return;
    }
    const PicturePlaceTYPE place = Window_Place();
    picture_x = Picture_Coordinate(x, place.left, place.width, place.picture_width);
    picture_y = Picture_Coordinate(y, place.top, place.height, place.picture_height);
}

void Display_Pointer_Moved(int x, int y)
{
    if (x == put_x && y == put_y) return;
    put_x = put_y = -1;
    pointer_on_window = true;
}

void Display_Pointer_Left()
{
    pointer_on_window = false;
}

void Keep_Screen_Awake(bool awake)
{
    if (!window) return;
    if (awake) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

void Show_Picture(BITMAP* picture)
{
    Show(picture);
}

void Show_Picture_And_Pointer(BITMAP* picture)
{
    // Not while the pointer is off the window, where the desktop shows its own.
    if (!display.output || !arrow || !pointer_on_window) {
        Show(picture);
        return;
    }
    if (!display.under) display.under = create_bitmap_ex(8, arrow->w, arrow->h);
    if (!display.under) {
        Show(picture);
        return;
    }
    // Drawn into the picture for the comparison and taken out again: blit clips the pointer's
    // area to the picture the same way both times.
    blit(picture, display.under, mouse_x, mouse_y, 0, 0, arrow->w, arrow->h);
    draw_sprite(picture, arrow, mouse_x, mouse_y);
    Show(picture);
    blit(display.under, picture, 0, 0, mouse_x, mouse_y, arrow->w, arrow->h);
}

void Clear_Picture()
{
    if (!display.output) return;
    clear(display.shown);
    Send_Whole();
}

void Show_Text(const char* text, int x, int y, int colour, int background)
{
    if (!display.output) return;
    textout_ex(display.shown, font, text, x, y, colour, background);
    // Clipped to the picture, as the text itself was.
    const PictureAreaTYPE area = Inside_Picture({x, y, text_length(font, text), text_height(font)});
    if (area.w <= 0 || area.h <= 0) return;
    display.output->Send(display.shown, area);
    display.output->Present();
}

void Show_Text_Centre(const char* text, int x, int y, int colour, int background)
{
    Show_Text(text, x - text_length(font, text) / 2, y, colour, background);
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
