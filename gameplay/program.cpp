#include "gameplay/program.h"

#include <allegro.h>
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
#include "platform/process/library_signals.h"
#include "platform/process/shown_text.h"
#include "platform/process/x_connection.h"
#include "platform/screen/display.h"
#include "platform/screen/start_refusal.h"
#include "platform/screen/window_identity.h"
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
DisplayPlanTYPE planned;
int desktop_width = 0, desktop_height = 0;

// The plan in the display's terms: full screen at scale 1 is the plain mode the game has
// always asked for; so is a window instead of a full screen at scale 1.
ScreenModeTYPE Screen_Mode(const DisplayPlanTYPE& plan, bool plain_at_scale_1)
{
    ScreenModeTYPE mode;
    mode.kind = plan.scale == 1 && plain_at_scale_1 ? ScreenModeTYPE::plain
                : plan.mode == ScreenMode::window  ? ScreenModeTYPE::window
                                                   : ScreenModeTYPE::full_screen;
    mode.width = plan.width;
    mode.height = plan.height;
    mode.shown_width = plan.picture_width;
    mode.shown_height = plan.picture_height;
    return mode;
}

} // namespace

bool Program_Init()
{
    return Program_Prepare(DisplayRequestTYPE()) == 0 && Program_Start() == 0;
}

int Program_Prepare(const DisplayRequestTYPE& command_line)
{
    End_Quietly_When_The_Display_Goes();
    const LaunchSignalsTYPE launch_signals;
    Name_Library_Window();
    if (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) != 0) {
        Refuse_Start(Library_Start_Failure(allegro_error));
        return 1;
    }
    launch_signals.Settle_After_Library_Start();
    if (get_desktop_resolution(&desktop_width, &desktop_height) != 0) desktop_width = desktop_height = 0;
    const std::string too_small = Screen_Too_Small(desktop_width, desktop_height);
    if (!too_small.empty()) {
        Refuse_Start("stratofire: " + too_small + "\n");
        return 1;
    }
    // Read before the mode is set, so that what is wrong in it is named on the terminal.
    const SettingsTYPE settings(Settings_Files_To_Read(Find_Settings_Places(Game_Places())));
    for (const SettingsFileTYPE& file : settings.Files())
        if (!file.Problem().empty())
            std::fprintf(stderr, "stratofire: %s %s; the settings in it are left out\n", Shown_Text(file.Path()).c_str(),
                         file.Problem().c_str());
    Tell_Lines_Outside_Sections(settings, std::cerr);
    Use_Input_Bindings(Read_Input_Bindings(settings, std::cerr));
    Set_Menu_Demo_After(Read_Menu_Settings(settings, std::cerr).demo_after_seconds);
    Use_Rumble_Percent(Read_Pad_Settings(settings, std::cerr).rumble_percent);
    planned = Plan_Display(desktop_width, desktop_height, command_line, Read_Display_Settings(settings, std::cerr));
    if (!planned.refusal.empty()) {
        Refuse_Start("stratofire: " + planned.refusal + "\n");
        return 2;
    }
    if (!planned.notice.empty())
        std::fprintf(stderr, "stratofire: %s: %s\n", settings.Place_Of(DISPLAY_SECTION, "scale").c_str(),
                     planned.notice.c_str());
    return 0;
}

int Program_Start()
{
    // The game on a screen keeps time by the machine's clock (a headless run steps its own).
    Use_Machine_Clock();
    const ScreenModeTYPE mode = Screen_Mode(planned, planned.mode == ScreenMode::fullscreen);
    const ScreenModeTYPE window_instead = Screen_Mode(Window_Instead(planned, desktop_width, desktop_height), true);
    if (!Display_Start(SCREEN_WIDTH, SCREEN_HEIGHT, mode, window_instead)) return 1;
    Mark_Library_Window();
    Close_Button_Start(Game_Shutdown);
    install_keyboard();
    buffer = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    menu_buffer = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    if (!buffer || !menu_buffer) {
        set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
        Refuse_Start("stratofire: not enough memory for the game's drawing surfaces\n");
        return 1;
    }
    install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, "");
    install_mouse();
    Display_Map_Pointer();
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
    Display_Stop();
    allegro_exit();
}
