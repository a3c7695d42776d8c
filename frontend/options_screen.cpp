#include "frontend/options_screen.h"

#include <allegro.h>
#include <algorithm>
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
constexpr int VOLUME_STEP = 16;  // Left and Right on a volume's button, lit

int Options_Button_At(int x, int y)
{
    return Button_At(OPTIONS_BUTTON_AREAS, x, y);
}

// A volume in its place, with spaces over the digits of a longer one drawn before: a
// volume stepped with Left and Right changes with no box over it to clear them.
void Draw_Volume(BITMAP* draw_buffer, int volume, int y)
{
    apstring text = NumToString(volume);
    while (text.length() < VOLUME_DIGITS) text += ' ';
    textout_ex(draw_buffer, font, text.c_str(), VALUE_X, y, 15, 0);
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
    options_screen.Step_Across_On(SOUND_BUTTON, MUSIC_BUTTON);
    BITMAP* option_menu_buffer = options_screen.Buffer();

    bool leaving = false;
    while (!leaving) {
        Poll_Pointer();
        Poll_Keys();
        Draw_Volume(option_menu_buffer, sample_vol, SOUND_VALUE_Y);
        Draw_Volume(option_menu_buffer, stream_vol, MUSIC_VALUE_Y);
        options_screen.Show();

        bool ready = options_screen.Ready();
        if (options_screen.Back(ready)) {
            options_screen.Click();
            Input_Clear_Keybuf();
            break;
        }
        const int button = options_screen.Choice(Options_Button_At(mouse_x, mouse_y), ready);
        if (options_screen.Across_Button() != NO_BUTTON) {
            // Heard at once, as loud as it now is; shown from the next pass.
            int& volume = options_screen.Across_Button() == SOUND_BUTTON ? sample_vol : stream_vol;
            volume = std::clamp(volume + options_screen.Across() * VOLUME_STEP, 0, MAX_VOLUME);
            options_screen.Click_At(volume);
        }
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
