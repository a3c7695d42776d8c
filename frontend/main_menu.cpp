#include "frontend/main_menu.h"

#include <allegro.h>
#include <iterator>

#include "assets/sound_effects.h"
#include "core/constants.h"
#include "core/data_files.h"
#include "core/screen_layout.h"
#include "frontend/high_score_screens.h"
#include "frontend/highlight.h"
#include "frontend/menu_steps.h"
#include "frontend/options_screen.h"
#include "frontend/pass_polls.h"
#include "frontend/press_gate.h"
#include "frontend/prompts.h"
#include "frontend/screen_copy.h"
#include "gameplay/game_loop.h"
#include "gameplay/game_start.h"
#include "gameplay/globals.h"
#include "gameplay/input_actions.h"
#include "platform/input/input_seam.h"
#include "platform/screen/display.h"

namespace {

enum MenuItem { NO_ITEM = 0, PLAY_ITEM = 1, OPTIONS_ITEM = 2, SCORES_ITEM = 3, QUIT_ITEM = 4 };
static_assert(QUIT_ITEM < MENU_ITEM_PICTURES, "every item has its picture");
static_assert(std::size(MENU_BUTTON_AREAS) == QUIT_ITEM, "every item has its hot rectangle");

constexpr int ITEM_IMAGE_X = MENU_PICTURE_PLACE.x;
constexpr int ITEM_IMAGE_Y = MENU_PICTURE_PLACE.y;
constexpr int SECOND_IMAGE = MENU_SECOND_PICTURE;
constexpr int SECOND_IMAGE_X = CONTROLS_CARD_PLACE.x;
constexpr int SECOND_IMAGE_Y = CONTROLS_CARD_PLACE.y;
constexpr int FADE_SPEED = 5;
constexpr int MENU_VOLUME = 127;
constexpr int CENTRE_PAN = 127;
constexpr int NORMAL_PITCH = 1000;
constexpr int NO_DRAWN_ITEM = -1;  // the item picture on the surface is not known

void (*menu_game)() = nullptr;

// The item whose hot rectangle holds (x, y), bounds included.
int Menu_Item_At(int x, int y)
{
    return Button_At(MENU_BUTTON_AREAS, x, y);
}

void Play_Menu_Sound(SAMPLE* sample, bool loop)
{
    Play_Sound(sample, MENU_VOLUME, CENTRE_PAN, NORMAL_PITCH, loop ? 1 : 0);
}

void Play_Game()
{
    if (menu_game) menu_game();
    else Run_Game();
}

} // namespace

void Set_Menu_Game(void (*run_game)())
{
    menu_game = run_game;
}

void Menu_Init(AnimationTYPE& menu_images)
{
    clear(menu_buffer);
    menu_images.LoadImages(MENU_IMAGES.name);
    set_palette(menu_images.GetPallete());
    get_palette(MenuPal);
    draw_sprite(menu_buffer, menu_images.GetImage(NO_ITEM), ITEM_IMAGE_X, ITEM_IMAGE_Y);
    draw_sprite(menu_buffer, menu_images.GetImage(SECOND_IMAGE), SECOND_IMAGE_X, SECOND_IMAGE_Y);
    draw_sprite(menu_buffer, menu_images.GetImage(MENU_BRIEFING_PICTURE), BRIEFING_PLACE.x, BRIEFING_PLACE.y);
}

void Display_Menu()
{
    Show_Picture(menu_buffer);
}

void Active_Menu()
{
    AnimationTYPE menu_images;
    Menu_Init(menu_images);
    SAMPLE* menu_bg = Load_Sound(MENU_LOOP_SOUND);
    Play_Menu_Sound(menu_bg, true);
    SAMPLE* menu_beep = Load_Sound(MENU_ITEM_SOUND);
    bool entering_menu = true;
    Read_Level_List();

    PressGateTYPE gate;
    HighlightTYPE highlight(QUIT_ITEM);
    highlight.Light_At_Start(PLAY_ITEM);  // the first Enter or pad button plays
    MenuStepsTYPE steps;
    ScreenCopyTYPE menu_screen;
    int drawn_item = NO_DRAWN_ITEM;
    // The surface changes only when the pointer moves, a new item picture is drawn, or a
    // box or screen drew on it; a pass without any of these has nothing to copy.
    bool surface_changed = true;
    int copied_x = -1, copied_y = -1;
    bool quitting = false;
    while (!quitting) {
        if (entering_menu) set_palette(black_palette);
        Poll_Pointer();
        Poll_Keys();
        const int pointer_x = mouse_x, pointer_y = mouse_y;
        show_mouse(menu_buffer);
        if (surface_changed || pointer_x != copied_x || pointer_y != copied_y) {
            menu_screen.Show(menu_buffer);
            surface_changed = false;
            copied_x = pointer_x;
            copied_y = pointer_y;
        }
        if (entering_menu) {
            fade_in(MenuPal, FADE_SPEED);
            entering_menu = false;
        }

        // A button still held from the screen or box that was just left does not click here.
        bool ready = gate.Ready();
        const int pointer_item = Menu_Item_At(mouse_x, mouse_y);
        highlight.Update(pointer_item, mouse_x, mouse_y, steps.Step());
        const int lit = highlight.Lit();
        if (lit != drawn_item) {
            // Drawing the same picture again would change nothing. A new one is drawn with
            // the pointer lifted, so the pointer does not carry a patch of the old one.
            show_mouse(nullptr);
            draw_sprite(menu_buffer, menu_images.GetImage(lit), ITEM_IMAGE_X, ITEM_IMAGE_Y);
            drawn_item = lit;
            surface_changed = true;
        }
        int item = NO_ITEM;
        if (ready && pointer_item != NO_ITEM && (mouse_b & 1)) {
            item = pointer_item;
        } else if (ready && Input_Action_Held(ActionEnum::choose)) {
            item = highlight.Choose();
            if (item == NO_ITEM) gate.Rearm();  // the first item is lit: the next press chooses it
        }
        if (item != NO_ITEM) {
            if (item == QUIT_ITEM) {
                Play_Menu_Sound(menu_beep, false);
                if (Confirm(menu_buffer, "Quit?", 220, 190)) {
                    Release_Sound(menu_bg);
                    Release_Sound(menu_beep);
                    quitting = true;
                }
            } else {
                Play_Menu_Sound(menu_beep, false);
                fade_out(FADE_SPEED);
                Clear_Picture();
                if (item == PLAY_ITEM) {
                    Release_Sound(menu_bg);  // stops the menu music for the game
                    Play_Game();
                    if (!GAME_STARTED) Get_High_Score();  // lost or won, not left with Esc
                    menu_bg = Load_Sound(MENU_LOOP_SOUND);
                    Play_Menu_Sound(menu_bg, true);
                } else if (item == OPTIONS_ITEM) {
                    Display_Options();
                } else {
                    Display_High_Scores();
                }
                entering_menu = true;
            }
            // The box or screen drew over the surface and the screen.
            menu_screen.Forget();
            drawn_item = NO_DRAWN_ITEM;
            surface_changed = true;
            gate.Rearm();
        }
        if (!quitting) Yield_Pass();
    }
    fade_out(FADE_SPEED);
    // Shutdown destroys menu_buffer next; the pointer must not be drawn into it any more.
    show_mouse(nullptr);
}
