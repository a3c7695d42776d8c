#include "frontend/high_score_screens.h"

#include <allegro.h>

#include "assets/animation.h"
#include "assets/bmp_check.h"
#include "assets/sound_effects.h"
#include "core/constants.h"
#include "frontend/press_gate.h"
#include "frontend/prompts.h"
#include "frontend/screen_copy.h"
#include "gameplay/globals.h"
#include "objects/plane.h"
#include "platform/input.h"
#include "scores/score_list.h"

namespace {

enum ScoreButton { NO_BUTTON = 0, RESET_BUTTON = 1, LEAVE_BUTTON = 2 };

const char* const SCORES_FILE = "scores.dat";

constexpr int COLUMN_X = 36;
constexpr int COLUMN_Y = 230;
constexpr int PICTURE_IMAGE = 3;
constexpr int PICTURE_X = 22;
constexpr int PICTURE_Y = 100;

// The ten rows of the table: rank at x 300, rows at y 170 to 350, 8 pixels high.
constexpr int ROWS_LEFT = 300;
constexpr int ROWS_TOP = 170;
constexpr int ROWS_BOTTOM = 150 + 20 * NUM_HIGH_SCORES + 7;

int High_Score_Button_At(int x, int y)
{
    if (x < HS_BUTTON_LEFT || x > HS_BUTTON_RIGHT) return NO_BUTTON;
    if (y >= HS_BUTTON_1_TOP && y <= HS_BUTTON_1_BOTTOM) return RESET_BUTTON;
    if (y >= HS_BUTTON_2_TOP && y <= HS_BUTTON_2_BOTTOM) return LEAVE_BUTTON;
    return NO_BUTTON;
}

void Click(SAMPLE* menu_beep)
{
    Play_Sound(menu_beep, 127, 127, 1000, 0);
}

// The player is told when the scores could not be stored instead of believing they were.
void Save_Scores(const ScoreListTYPE& score_list, BITMAP* draw_buffer)
{
    if (!score_list.WriteToFile(SCORES_FILE)) Notice(draw_buffer, "Scores not saved!", 220, 190);
}

} // namespace

void Display_High_Scores()
{
    Input_Clear_Keybuf();
    set_palette(MenuPal);
    bool changed = false;
    ScoreListTYPE score_list;
    score_list.ReadFromFile(SCORES_FILE);
    SAMPLE* menu_beep = load_sample("sound/menuitem.wav");
    AnimationTYPE HS_Images;
    HS_Images.LoadImages("images/hsimages.dat");
    // Loaded for its palette, which becomes the menu palette; the picture is not shown.
    BITMAP* title_sprite = Load_Checked_Bmp("images/hstitle.bmp", MenuPal);
    BITMAP* score_menu_buffer = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    clear(score_menu_buffer);
    draw_sprite(score_menu_buffer, HS_Images.GetImage(NO_BUTTON), COLUMN_X, COLUMN_Y);
    draw_sprite(score_menu_buffer, HS_Images.GetImage(PICTURE_IMAGE), PICTURE_X, PICTURE_Y);

    PressGateTYPE gate;
    ScreenCopyTYPE scores_screen;
    bool leaving = false;
    while (!leaving) {
        Input_Poll_Mouse();
        Input_Poll_Keyboard();
        score_list.DisplayList(score_menu_buffer);
        show_mouse(score_menu_buffer);
        scores_screen.Show(score_menu_buffer);

        bool ready = gate.Ready();
        if (ready && Input_Key(KEY_ESC)) {
            Click(menu_beep);
            if (changed) Save_Scores(score_list, score_menu_buffer);
            Input_Clear_Keybuf();
            break;
        }
        int button = High_Score_Button_At(mouse_x, mouse_y);
        draw_sprite(score_menu_buffer, HS_Images.GetImage(button), COLUMN_X, COLUMN_Y);
        if (button != NO_BUTTON && ready && (mouse_b & 1)) {
            Click(menu_beep);
            if (button == RESET_BUTTON) {
                if (Confirm(score_menu_buffer, "Reset scores?", 220, 190)) {
                    score_list.ResetList();
                    changed = true;  // written when the screen is left
                    // Shorter names and scores must not leave characters of the old ones beside them.
                    show_mouse(nullptr);
                    rectfill(score_menu_buffer, ROWS_LEFT, ROWS_TOP, SCREEN_WIDTH - 1, ROWS_BOTTOM, 0);
                }
            } else {
                if (changed) Save_Scores(score_list, score_menu_buffer);
                Input_Clear_Keybuf();
                leaving = true;
            }
            // The Enter, Esc or click that answered the box may still be held.
            gate.Rearm();
            scores_screen.Forget();  // the box drew on the screen itself
        }
        if (!leaving) Yield_Pass();
    }

    Release_Sound(menu_beep);
    fade_out(5);
    // The pointer comes off the buffer before it goes; the menu shows it on its own again.
    show_mouse(nullptr);
    destroy_bitmap(score_menu_buffer);
    if (title_sprite) destroy_bitmap(title_sprite);
}

void Get_High_Score()
{
    clear(screen);
    set_palette(MenuPal);
    ScoreListTYPE score_list;
    score_list.ReadFromFile(SCORES_FILE);
    const int score = plane_object.GetScore();
    if (score < score_list.Lowest_Score()) return;

    apstring name = GetText(buffer, "High Score!", "Enter name: ", 220, 190, 10);
    if (name.length() == 0) name = "anonymous";
    score_list.InsertNewEntry(name, score);
    Save_Scores(score_list, buffer);

    set_palette(MenuPal);
    Display_High_Scores();
}
