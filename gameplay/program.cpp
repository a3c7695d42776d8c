#include "gameplay/program.h"

#include <allegro.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "assets/animation.h"
#include "gameplay/game_start.h"
#include "gameplay/globals.h"
#include "objects/enemy_squadron.h"
#include "objects/plane.h"
#include "platform/input_actions.h"
#include "platform/joystick.h"
#include "platform/library_signals.h"
#include "platform/settings_file.h"
#include "platform/x_connection.h"

namespace {

bool Set_Game_Mode()
{
    if (set_gfx_mode(GFX_AUTODETECT, SCREEN_WIDTH, SCREEN_HEIGHT, 0, 0) == 0) return true;
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, SCREEN_WIDTH, SCREEN_HEIGHT, 0, 0) == 0) return true;
    std::fprintf(stderr, "stratofire: cannot set a %dx%d graphics mode, full screen or windowed: %s\n",
                 SCREEN_WIDTH, SCREEN_HEIGHT, allegro_error);
    return false;
}

} // namespace

bool Program_Init()
{
    End_Quietly_When_The_Display_Goes();
    const LaunchSignalsTYPE launch_signals;
    if (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) != 0) {
        std::fputs(Library_Start_Failure(allegro_error).c_str(), stderr);
        return false;
    }
    launch_signals.Settle_After_Library_Start();
    // Read before the mode is set, so that what is wrong in it is named on the terminal.
    const SettingsFileTYPE settings(Settings_File_Path());
    if (!settings.Problem().empty())
        std::fprintf(stderr, "stratofire: %s %s; the settings in it are left out\n", settings.Path().c_str(),
                     settings.Problem().c_str());
    Use_Input_Bindings(Read_Input_Bindings(settings, std::cerr));
    if (!Set_Game_Mode()) return false;
    install_keyboard();
    buffer = create_bitmap(SCREEN_W, SCREEN_H);
    menu_buffer = create_bitmap(SCREEN_W, SCREEN_H);
    if (!buffer || !menu_buffer) {
        set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
        std::fprintf(stderr, "stratofire: not enough memory for the game's drawing surfaces\n");
        return false;
    }
    install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, "");
    install_mouse();
    Joystick_Start();
    return true;
}

void Game_Shutdown()
{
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
    allegro_exit();
}
