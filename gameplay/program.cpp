#include "gameplay/program.h"

#include <allegro.h>
#include <SDL.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "assets/animation.h"
#include "frontend/main_menu.h"
#include "gameplay/felt_hits.h"
#include "gameplay/game_loop.h"
#include "gameplay/game_start.h"
#include "gameplay/globals.h"
#include "gameplay/input_actions.h"
#include "music/music_stream.h"
#include "objects/enemy_squadron.h"
#include "objects/plane.h"
#include "platform/input/pads.h"
#include "platform/process/clock.h"
#include "platform/process/close_button.h"
#include "platform/process/shown_text.h"
#include "platform/process/x_connection.h"
#include "platform/screen/display.h"
#include "platform/screen/start_refusal.h"
#include "platform/sound/sound_device.h"
#include "replay/replay_places.h"
#include "replay/replay_recorder.h"
#include "settings/display_settings.h"
#include "settings/game_places.h"
#include "settings/menu_settings.h"
#include "settings/pad_mappings.h"
#include "settings/pad_settings.h"
#include "settings/settings.h"
#include "settings/settings_places.h"
#include "settings/settings_sections.h"

namespace {

// What Program_Prepare found, for Program_Start.
DisplayPlanTYPE planned, other_planned;
bool verbose = false;

ScreenModeTYPE Screen_Mode(const DisplayPlanTYPE& plan)
{
    return {plan.mode == ScreenMode::fullscreen, plan.width, plan.height, plan.picture_width, plan.picture_height};
}

// What Alt+Enter switches to: the other mode at the scale asked for, as it would plan.
DisplayPlanTYPE Other_Plan(int desktop_width, int desktop_height, const DisplayRequestTYPE& command_line,
                           const DisplayRequestTYPE& settings)
{
    DisplayRequestTYPE other = command_line;
    other.mode = planned.mode == ScreenMode::window ? ScreenMode::fullscreen : ScreenMode::window;
    const DisplayPlanTYPE plan = Plan_Display(desktop_width, desktop_height, other, settings);
    return plan.refusal.empty() ? plan : Window_Instead(planned, desktop_width, desktop_height);
}

} // namespace

bool Program_Init()
{
    return Program_Prepare(DisplayRequestTYPE()) == 0 && Program_Start() == 0;
}

int Program_Prepare(const DisplayRequestTYPE& command_line, bool say_how_shown)
{
    verbose = say_how_shown;
    // Allegro draws, without a display of its own; SDL brings the picture, the sound and the
    // input to and from the player. SDL's signal handlers would turn SIGINT and SIGTERM into
    // a quit request: the game ends by the signal as any program does.
    if (!system_driver && install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "stratofire: cannot start the Allegro library: %s\n", allegro_error);
        return 1;
    }
    set_color_depth(8);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The window's own surface kept off OpenGL, which SDL would otherwise back it with.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The screen saver is the desktop's at the menu, and kept off in play (Keep_Screen_Awake).
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // On X where there is one (XWayland on a Wayland desktop too): the window's class and a
    // second copy's bringing it to the front are X's. Wayland only where it runs: the
    // attempt says something of its own on stderr otherwise.
    if (!std::getenv("SDL_VIDEODRIVER"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        Refuse_Start(Display_Start_Failure(SDL_GetError()));
        return 1;
    }
    End_Quietly_When_The_Display_Goes();
    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) desktop.w = desktop.h = 0;
    const std::string too_small = Screen_Too_Small(desktop.w, desktop.h);
    if (!too_small.empty()) {
        Refuse_Start("stratofire: " + too_small + "\n");
        return 1;
    }
    // Read before the window opens, so that what is wrong in it is named on the terminal.
    const SettingsTYPE settings(Settings_Files_To_Read(Find_Settings_Places(Game_Places())));
    for (const SettingsFileTYPE& file : settings.Files())
        if (!file.Problem().empty())
            std::fprintf(stderr, "stratofire: %s %s; the settings in it are left out\n", Shown_Text(file.Path()).c_str(),
                         file.Problem().c_str());
    Tell_Lines_Outside_Sections(settings, std::cerr);
    Use_Input_Bindings(Read_Input_Bindings(settings, std::cerr));
    Set_Menu_Demo_After(Read_Menu_Settings(settings, std::cerr).demo_after_seconds);
    Use_Rumble_Percent(Read_Pad_Settings(settings, std::cerr).rumble_percent);
    const DisplayRequestTYPE display_settings = Read_Display_Settings(settings, std::cerr);
    planned = Plan_Display(desktop.w, desktop.h, command_line, display_settings);
    if (!planned.refusal.empty()) {
        Refuse_Start("stratofire: " + planned.refusal + "\n");
        return 2;
    }
    if (!planned.notice.empty())
        std::fprintf(stderr, "stratofire: %s: %s\n", settings.Place_Of(DISPLAY_SECTION, "scale").c_str(),
                     planned.notice.c_str());
    other_planned = Other_Plan(desktop.w, desktop.h, command_line, display_settings);
    return 0;
}

int Program_Start()
{
    // The game on a screen keeps time by the machine's clock (a headless run steps its own).
    Use_Machine_Clock();
    if (!Display_Start(SCREEN_WIDTH, SCREEN_HEIGHT, Screen_Mode(planned), Screen_Mode(other_planned), planned.way,
                       verbose))
        return 1;
    Close_Button_Start(Game_Shutdown);
    buffer = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    menu_buffer = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    if (!buffer || !menu_buffer) {
        Refuse_Start("stratofire: not enough memory for the game's drawing surfaces\n");
        return 1;
    }
    Sound_Start();
    // The player's mappings go in before the first poll opens the pads connected now.
    Pads_Start(std::cerr);
    Add_Pad_Mappings(Pad_Mapping_Files(Find_Settings_Places(Game_Places())), Add_Pad_Mapping, std::cerr);
    return 0;
}

bool Program_Start_Headless(ScreenSeenEnum seen)
{
    if (!Display_Start_Headless(SCREEN_WIDTH, SCREEN_HEIGHT, seen)) {
        std::fprintf(stderr, "stratofire: cannot start the Allegro library without a screen: %s\n", allegro_error);
        return false;
    }
    if (!buffer) buffer = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    if (!menu_buffer) menu_buffer = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    if (!buffer || !menu_buffer) {
        std::fprintf(stderr, "stratofire: not enough memory for the game's drawing surfaces\n");
        return false;
    }
    clear(buffer);
    clear(menu_buffer);
    return true;
}

void Game_Shutdown()
{
    // Quitting, or closing the window, in the middle of a game still keeps its replay.
    if (Recorder_Game_Open()) {
        End_Game_Recording();
        Save_Recorded_Replay();
    }
    // The music's refill runs on a thread of its own, which must be gone before the library.
    stream_stop();
    Pads_Stop();
    if (menu_buffer) destroy_bitmap(menu_buffer);
    menu_buffer = nullptr;
    if (buffer) destroy_bitmap(buffer);
    buffer = nullptr;
    delete enemies;
    enemies = nullptr;
    // The global plane and its bank outlive allegro_exit: their bitmaps go first.
    Release_Count_Down_Sounds();
    plane_object.ReleaseImages();
    plane_images.ReleaseImages();
    Sound_Stop();
    Display_Stop();
    SDL_Quit();
    allegro_exit();
}
