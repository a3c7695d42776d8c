#include "frontend/main_menu.h"

#include <allegro.h>
#include <iterator>
#include <utility>

#include "assets/sound_effects.h"
#include "core/constants.h"
#include "core/data_files.h"
#include "core/screen_layout.h"
#include "frontend/high_score_screens.h"
#include "frontend/highlight.h"
#include "frontend/menu_steps.h"
#include "frontend/options_screen.h"
#include "frontend/pass_polls.h"
#include "frontend/practice_line.h"
#include "frontend/press_gate.h"
#include "frontend/prompts.h"
#include "gameplay/game_loop.h"
#include "gameplay/game_start.h"
#include "gameplay/globals.h"
#include "gameplay/input_actions.h"
#include "frontend/input_activity.h"
#include "platform/input/input_seam.h"
#include "platform/process/clock.h"
#include "platform/screen/display.h"
#include "settings/menu_settings.h"

namespace {

// The practice line (frontend/practice_line.h) is a stop of its own after the four items.
enum MenuItem { NO_ITEM = 0, PLAY_ITEM = 1, OPTIONS_ITEM = 2, SCORES_ITEM = 3, QUIT_ITEM = 4, PRACTICE_ITEM = 5 };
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
MenuDemoTYPE menu_demo;
int demo_after_seconds = DEFAULT_DEMO_AFTER_SECONDS;

// A demo is due once the menu has been left alone long enough, unless a game waits to be
// resumed: a demo would put its own in that one's place.
bool Demo_Due(long long idle_since)
{
    return menu_demo && demo_after_seconds > 0 && !GAME_STARTED &&
           Clock_Ms() - idle_since >= demo_after_seconds * 1000LL;
}

// The item whose hot rectangle holds (x, y), bounds included, or the practice line while
// it is shown.
int Menu_Item_At(int x, int y, bool practice_open)
{
    if (practice_open && PracticeLineTYPE::Part_At(x, y) != PracticeLineTYPE::NOWHERE) return PRACTICE_ITEM;
    return Button_At(MENU_BUTTON_AREAS, x, y);
}

void Play_Menu_Sound(SAMPLE* sample, bool loop)
{
    Play_Sound(sample, MENU_VOLUME, CENTRE_PAN, NORMAL_PITCH, loop ? 1 : 0);
}

// The practice line drawn as it now is, or taken away once it is no longer open.
void Update_Practice_Line(PracticeLineTYPE& line, bool lit)
{
    const bool open = PracticeLineTYPE::Open();
    if (open ? !line.Needs_Drawing(lit) : !line.Shown()) return;
    if (open) line.Draw(menu_buffer, lit);
    else line.Erase(menu_buffer);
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

void Set_Menu_Demo(MenuDemoTYPE demo)
{
    menu_demo = std::move(demo);
}

void Set_Menu_Demo_After(int seconds)
{
    demo_after_seconds = seconds;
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

void Active_Menu(int practice_level)
{
    AnimationTYPE menu_images;
    Menu_Init(menu_images);
    SAMPLE* menu_bg = nullptr;
    Read_Level_List();
    // A game, practice or for the high scores, with the menu music stopped meanwhile; the
    // high-score entry after one for the high scores that ended (lost or won), not one left
    // with Esc.
    auto play = [&menu_bg](int practice) {
        Release_Sound(menu_bg);
        if (practice) Ask_Practice(practice);
        Play_Game();
        if (!GAME_STARTED && !Practice_Level()) Get_High_Score();
        menu_bg = Load_Sound(MENU_LOOP_SOUND);
        Play_Menu_Sound(menu_bg, true);
    };
    // Asked for on the command line, the practice game comes before the menu is shown.
    if (practice_level) play(practice_level);
    else {
        menu_bg = Load_Sound(MENU_LOOP_SOUND);
        Play_Menu_Sound(menu_bg, true);
    }
    SAMPLE* menu_beep = Load_Sound(MENU_ITEM_SOUND);
    bool entering_menu = true;

    PressGateTYPE gate;
    HighlightTYPE highlight(QUIT_ITEM);
    highlight.Light_At_Start(PLAY_ITEM);  // the first Enter or pad button plays
    MenuStepsTYPE steps;
    PracticeLineTYPE practice;
    int drawn_item = NO_DRAWN_ITEM;
    InputActivityTYPE activity;
    long long idle_since = Clock_Ms();
    bool quitting = false;
    while (!quitting) {
        if (entering_menu) {
            set_palette(black_palette);
            // Shown from the fade on, as the rest of the menu is.
            Update_Practice_Line(practice, highlight.Lit() == PRACTICE_ITEM);
        }
        Poll_Pointer();
        Poll_Keys();
        if (activity.Seen()) idle_since = Clock_Ms();
        Show_Picture_And_Pointer(menu_buffer);
        if (entering_menu) {
            Fade_In(MenuPal, FADE_SPEED);
            entering_menu = false;
        }

        // A button still held from the screen or box that was just left does not click here.
        bool ready = gate.Ready();
        const bool practice_open = PracticeLineTYPE::Open();
        highlight.Set_Items(practice_open ? PRACTICE_ITEM : QUIT_ITEM);
        const int pointer_item = Menu_Item_At(mouse_x, mouse_y, practice_open);
        int step = steps.Step();
        // On the practice line, Left and Right step its level instead of the highlight.
        if (highlight.Lit() == PRACTICE_ITEM && steps.Across() != 0) {
            practice.Step(steps.Across());
            step = 0;
        }
        highlight.Update(pointer_item, mouse_x, mouse_y, step);
        const int lit = highlight.Lit();
        const int lit_picture = lit == PRACTICE_ITEM ? NO_ITEM : lit;
        if (lit_picture != drawn_item) {
            // Drawing the same picture again would change nothing.
            draw_sprite(menu_buffer, menu_images.GetImage(lit_picture), ITEM_IMAGE_X, ITEM_IMAGE_Y);
            drawn_item = lit_picture;
            practice.Forget();
        }
        Update_Practice_Line(practice, lit == PRACTICE_ITEM);
        int item = NO_ITEM;
        if (ready && pointer_item != NO_ITEM && (mouse_b & 1)) {
            item = pointer_item;
            // The arrows of the practice line step its level, once a click.
            const PracticeLineTYPE::PartEnum part = PracticeLineTYPE::Part_At(mouse_x, mouse_y);
            if (item == PRACTICE_ITEM && part != PracticeLineTYPE::WORDS) {
                practice.Step(part == PracticeLineTYPE::BACK_ARROW ? -1 : 1);
                gate.Rearm();
                item = NO_ITEM;
            }
        } else if (ready && Input_Action_Held(ActionEnum::choose)) {
            item = highlight.Choose();
            if (item == NO_ITEM) gate.Rearm();  // the first item is lit: the next press chooses it
        } else if (ready && Input_Action_Held(ActionEnum::back)) {
            // Back (Esc, the pad's back button) asks as Quit does, a game waiting or not. The
            // gate keeps the Esc that left a game, or answered a box, from asking at once.
            item = QUIT_ITEM;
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
                Fade_Out(FADE_SPEED);
                Clear_Picture();
                if (item == PLAY_ITEM || item == PRACTICE_ITEM) {
                    play(item == PRACTICE_ITEM ? practice.Level() : 0);
                } else if (item == OPTIONS_ITEM) {
                    Display_Options();
                } else {
                    Display_High_Scores();
                }
                entering_menu = true;
            }
            // A box drew over the surface.
            drawn_item = NO_DRAWN_ITEM;
            practice.Forget();
            gate.Rearm();
            idle_since = Clock_Ms();
        } else if (Demo_Due(idle_since)) {
            const bool played = menu_demo([&menu_bg] {
                Fade_Out(FADE_SPEED);
                Clear_Picture();
                Release_Sound(menu_bg);
            });
            if (played) {
                menu_bg = Load_Sound(MENU_LOOP_SOUND);
                Play_Menu_Sound(menu_bg, true);
                entering_menu = true;
                // The press that ended the demo does nothing more here: a button or Enter
                // still held, an arrow or a typed key.
                gate.Rearm();
                steps = MenuStepsTYPE();
                Input_Clear_Keybuf();
            }
            idle_since = Clock_Ms();
        }
        if (!quitting) Yield_Pass();
    }
    Fade_Out(FADE_SPEED);
}
