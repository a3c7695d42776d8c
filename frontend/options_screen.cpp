#include "frontend/options_screen.h"

#include <allegro.h>
#include <iterator>

#include "core/constants.h"
#include "core/conversions.h"
#include "core/data_files.h"
#include "core/screen_layout.h"
#include "frontend/button_screen.h"
#include "frontend/pass_polls.h"
#include "frontend/prompts.h"
#include "gameplay/globals.h"
#include "gameplay/levels_reached.h"
#include "platform/input/input_seam.h"
#include "settings/game_places.h"
#include "settings/options_file.h"

namespace {

enum OptionButton { NO_BUTTON = 0, SOUND_BUTTON = 1, MUSIC_BUTTON = 2, DEFAULTS_BUTTON = 3, LEAVE_BUTTON = 4 };

constexpr int PICTURE_IMAGE = OPTIONS_PICTURE_IMAGE;
static_assert(LEAVE_BUTTON < PICTURE_IMAGE, "every button has its picture");
static_assert(std::size(OPTIONS_BUTTON_AREAS) == LEAVE_BUTTON, "every button has its hot rectangle");
constexpr int VALUE_X = 320;
constexpr int SOUND_VALUE_Y = 250;
constexpr int MUSIC_VALUE_Y = 280;
constexpr int MAX_VOLUME = 255;
constexpr int VOLUME_DIGITS = 3;

int Options_Button_At(int x, int y)
{
    return Button_At(OPTIONS_BUTTON_AREAS, x, y);
}

// Asks until the answer is a volume; the global only ever receives a value in range.
int Ask_Volume(BITMAP* draw_buffer, const char* title)
{
    int volume;
    do {
        volume = GetNum(draw_buffer, title, "Enter number 0-255: ", 220, 190, VOLUME_DIGITS);
    } while (volume < 0 || volume > MAX_VOLUME);
    return volume;
}

} // namespace

void Display_Options()
{
    Input_Clear_Keybuf();
    set_palette(MenuPal);
    ButtonScreenTYPE options_screen(OPTIONS_IMAGES.name, LEAVE_BUTTON, PICTURE_IMAGE, OPTIONS_TITLE_PICTURE);
    BITMAP* option_menu_buffer = options_screen.Buffer();

    bool leaving = false;
    while (!leaving) {
        Poll_Pointer();
        Poll_Keys();
        textout_ex(option_menu_buffer, font, NumToString(sample_vol).c_str(), VALUE_X, SOUND_VALUE_Y, 15, 0);
        textout_ex(option_menu_buffer, font, NumToString(stream_vol).c_str(), VALUE_X, MUSIC_VALUE_Y, 15, 0);
        options_screen.Show();

        bool ready = options_screen.Ready();
        if (options_screen.Back(ready)) {
            options_screen.Click();
            Input_Clear_Keybuf();
            break;
        }
        const int button = options_screen.Choice(Options_Button_At(mouse_x, mouse_y), ready);
        if (button != NO_BUTTON) {
            options_screen.Click();
            switch (button) {
            case SOUND_BUTTON:
                sample_vol = Ask_Volume(option_menu_buffer, "Sound Effects Volume");
                break;
            case MUSIC_BUTTON:
                stream_vol = Ask_Volume(option_menu_buffer, "Music Volume");
                break;
            case DEFAULTS_BUTTON:
                if (Confirm(option_menu_buffer, "Set defaults?", 220, 190)) {
                    stream_vol = DEFAULT_STREAM_VOL;
                    sample_vol = DEFAULT_SAMPLE_VOL;
                }
                break;
            default:
                Input_Clear_Keybuf();
                leaving = true;
                break;
            }
            options_screen.Box_Answered();
        }
        if (!leaving) Yield_Pass();
    }
    // Remembered for the next run; the player is told when they cannot be.
    if (!Write_Options_File(Options_File(), OptionsTYPE{sample_vol, stream_vol, Highest_Level_Reached()}))
        Notice(option_menu_buffer, "Options not saved!", 220, 190);
    options_screen.Leave();
}
