#include "frontend/options_screen.h"

#include <allegro.h>

#include "assets/animation.h"
#include "assets/bmp_check.h"
#include "assets/sound_effects.h"
#include "core/constants.h"
#include "core/conversions.h"
#include "frontend/press_gate.h"
#include "frontend/prompts.h"
#include "frontend/screen_copy.h"
#include "gameplay/globals.h"
#include "platform/input.h"

namespace {

enum OptionButton { NO_BUTTON = 0, SOUND_BUTTON = 1, MUSIC_BUTTON = 2, DEFAULTS_BUTTON = 3, LEAVE_BUTTON = 4 };

constexpr int COLUMN_X = 36;
constexpr int COLUMN_Y = 230;
constexpr int PICTURE_IMAGE = 5;
constexpr int PICTURE_X = 22;
constexpr int PICTURE_Y = 100;
constexpr int VALUE_X = 320;
constexpr int SOUND_VALUE_Y = 250;
constexpr int MUSIC_VALUE_Y = 280;
constexpr int MAX_VOLUME = 255;
constexpr int VOLUME_DIGITS = 3;

int Options_Button_At(int x, int y)
{
    if (x < O_BUTTON_LEFT || x > O_BUTTON_RIGHT) return NO_BUTTON;
    if (y >= O_BUTTON_1_TOP && y <= O_BUTTON_1_BOTTOM) return SOUND_BUTTON;
    if (y >= O_BUTTON_2_TOP && y <= O_BUTTON_2_BOTTOM) return MUSIC_BUTTON;
    if (y >= O_BUTTON_3_TOP && y <= O_BUTTON_3_BOTTOM) return DEFAULTS_BUTTON;
    if (y >= O_BUTTON_4_TOP && y <= O_BUTTON_4_BOTTOM) return LEAVE_BUTTON;
    return NO_BUTTON;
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

void Click(SAMPLE* menu_beep)
{
    Play_Sound(menu_beep, 127, 127, 1000, 0);
}

} // namespace

void Display_Options()
{
    Input_Clear_Keybuf();
    set_palette(MenuPal);
    SAMPLE* menu_beep = load_sample("sound/menuitem.wav");
    AnimationTYPE Option_Images;
    Option_Images.LoadImages("images/oimages.dat");
    // Loaded for its palette, which becomes the menu palette; the picture is not shown.
    BITMAP* title_sprite = Load_Checked_Bmp("images/otitle.bmp", MenuPal);
    BITMAP* option_menu_buffer = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    clear(option_menu_buffer);
    draw_sprite(option_menu_buffer, Option_Images.GetImage(NO_BUTTON), COLUMN_X, COLUMN_Y);
    draw_sprite(option_menu_buffer, Option_Images.GetImage(PICTURE_IMAGE), PICTURE_X, PICTURE_Y);

    PressGateTYPE gate;
    ScreenCopyTYPE options_screen;
    bool leaving = false;
    while (!leaving) {
        Input_Poll_Mouse();
        Input_Poll_Keyboard();
        textout_ex(option_menu_buffer, font, NumToString(sample_vol).c_str(), VALUE_X, SOUND_VALUE_Y, 15, 0);
        textout_ex(option_menu_buffer, font, NumToString(stream_vol).c_str(), VALUE_X, MUSIC_VALUE_Y, 15, 0);
        show_mouse(option_menu_buffer);
        options_screen.Show(option_menu_buffer);

        bool ready = gate.Ready();
        if (ready && Input_Key(KEY_ESC)) {
            Click(menu_beep);
            Input_Clear_Keybuf();
            break;
        }
        int button = Options_Button_At(mouse_x, mouse_y);
        draw_sprite(option_menu_buffer, Option_Images.GetImage(button), COLUMN_X, COLUMN_Y);
        if (button != NO_BUTTON && ready && (mouse_b & 1)) {
            Click(menu_beep);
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
            // The Enter, Esc or click that answered the box may still be held.
            gate.Rearm();
            options_screen.Forget();  // the box drew on the screen itself
        }
        if (!leaving) Yield_Pass();
    }

    Release_Sound(menu_beep);
    fade_out(5);
    // The pointer comes off the buffer before it goes; the menu shows it on its own again.
    show_mouse(nullptr);
    destroy_bitmap(option_menu_buffer);
    if (title_sprite) destroy_bitmap(title_sprite);
}
