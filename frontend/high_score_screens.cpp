#include "frontend/high_score_screens.h"

#include <allegro.h>
#include <iterator>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/data_files.h"
#include "core/screen_layout.h"
#include "frontend/button_screen.h"
#include "frontend/pass_polls.h"
#include "frontend/prompts.h"
#include "gameplay/globals.h"
#include "objects/plane.h"
#include "platform/input/input_seam.h"
#include "platform/process/close_button.h"
#include "platform/screen/display.h"
#include "replay/replay_places.h"
#include "scores/score_list.h"
#include "settings/game_places.h"

namespace {

enum ScoreButton { NO_BUTTON = 0, RESET_BUTTON = 1, LEAVE_BUTTON = 2 };

constexpr int PICTURE_IMAGE = HIGH_SCORE_PICTURE_IMAGE;
static_assert(LEAVE_BUTTON < PICTURE_IMAGE, "every button has its picture");
static_assert(std::size(HIGH_SCORE_BUTTON_AREAS) == LEAVE_BUTTON, "every button has its hot rectangle");

// The ten rows of the table: rank at x 300, rows at y 170 to 350, 8 pixels high.
constexpr int ROWS_LEFT = 300;
constexpr int ROWS_TOP = Score_Row_Y(1);
constexpr int ROWS_BOTTOM = Score_Row_Y(NUM_HIGH_SCORES) + 7;
// Under the table, beside the ranks: the line that says the game's replay was lost.
constexpr int REPLAY_NOTE_Y = ROWS_BOTTOM + 23;
// Beside the row of the entry just made, clear of the widest score.
constexpr int NEW_ENTRY_MARK_X = 528;
const char* const NEW_ENTRY_MARK = "<- NEW";

int High_Score_Button_At(int x, int y)
{
    return Button_At(HIGH_SCORE_BUTTON_AREAS, x, y);
}

// The player is told when the scores could not be stored instead of believing they were.
bool Save_Scores(const ScoreListTYPE& score_list, BITMAP* draw_buffer)
{
    if (score_list.WriteToFile(Scores_File().c_str())) return true;
    Notice(draw_buffer, "Scores not saved!", 220, 190);
    return false;
}

// The rank, from 1, of the entry just placed in the table with `score`: it stands above
// every entry of a lower or equal score.
int New_Entry_Rank(const ScoreListTYPE& score_list, int score)
{
    int rank = 1;
    while (rank < NUM_HIGH_SCORES && score_list.GetEntry(rank - 1).score > score) ++rank;
    return rank;
}

// The game just played is kept as the replay of its new entry; the replays of the entries
// below follow the table. False when it could not be kept.
bool Keep_Entry_Replay(const ScoreListTYPE& score_list, const apstring& name, int score)
{
    const int rank = New_Entry_Rank(score_list, score);
    std::vector<std::string> names;
    for (int i = 0; i < NUM_HIGH_SCORES; ++i) names.push_back(score_list.GetEntry(i).name.c_str());
    return Keep_Recorded_Replay(rank, name.c_str(), names);
}

// The screen, with the row of an entry just made marked (`new_rank`, from 1; 0: none) until
// the table is reset, and a line under the table when that entry lost its replay.
void Show_High_Scores(int new_rank, bool replay_lost)
{
    Input_Clear_Keybuf();
    set_palette(MenuPal);
    bool changed = false;
    ScoreListTYPE score_list;
    score_list.ReadFromFile(Scores_File().c_str());
    ButtonScreenTYPE scores_screen(HIGH_SCORE_IMAGES.name, LEAVE_BUTTON, PICTURE_IMAGE, HIGH_SCORE_TITLE_PICTURE);
    BITMAP* score_menu_buffer = scores_screen.Buffer();

    bool leaving = false;
    while (!leaving) {
        Poll_Pointer();
        Poll_Keys();
        score_list.DisplayList(score_menu_buffer);
        if (new_rank && !changed)
            textout_ex(score_menu_buffer, font, NEW_ENTRY_MARK, NEW_ENTRY_MARK_X, Score_Row_Y(new_rank), 15, 0);
        if (replay_lost) textout_ex(score_menu_buffer, font, "Replay not saved!", ROWS_LEFT, REPLAY_NOTE_Y, 15, 0);
        scores_screen.Show();

        bool ready = scores_screen.Ready();
        if (scores_screen.Back(ready)) {
            scores_screen.Click();
            if (changed && Save_Scores(score_list, score_menu_buffer)) Forget_Kept_Replays();
            Input_Clear_Keybuf();
            break;
        }
        const int button = scores_screen.Choice(High_Score_Button_At(mouse_x, mouse_y), ready);
        if (button != NO_BUTTON) {
            scores_screen.Click();
            if (button == RESET_BUTTON) {
                if (Confirm(score_menu_buffer, "Reset scores?", 220, 190)) {
                    score_list.ResetList();
                    changed = true;  // written when the screen is left
                    // Shorter names and scores, and the new entry's mark, must not leave
                    // characters of the old table beside them.
                    rectfill(score_menu_buffer, ROWS_LEFT, ROWS_TOP, SCREEN_WIDTH - 1, ROWS_BOTTOM, 0);
                }
            } else {
                if (changed && Save_Scores(score_list, score_menu_buffer)) Forget_Kept_Replays();
                Input_Clear_Keybuf();
                leaving = true;
            }
            scores_screen.Box_Answered();
        }
        if (!leaving) Yield_Pass();
    }
    scores_screen.Leave();
}

} // namespace

void Display_High_Scores()
{
    Show_High_Scores(0, false);
}

void Get_High_Score()
{
    Clear_Picture();
    set_palette(MenuPal);
    ScoreListTYPE score_list;
    score_list.ReadFromFile(Scores_File().c_str());
    const int score = plane_object.GetScore();
    if (score < score_list.Lowest_Score()) return;

    bool replay_lost = false;
    int new_rank = 0;
    {
        // Closing the window while the name is typed keeps the score, under the name so far.
        const EntryFinishedBeforeCloseTYPE keep_the_score;
        apstring name = GetText(buffer, "High Score!", "Enter name: ", 220, 190, 10, true);
        if (name.length() == 0) name = "anonymous";
        score_list.InsertNewEntry(name, score);
        const bool saved =
            Close_Requested() ? score_list.WriteToFile(Scores_File().c_str()) : Save_Scores(score_list, buffer);
        replay_lost = saved && !Keep_Entry_Replay(score_list, name, score);
        // The table shown is the file's: an entry it could not take is not there to mark.
        if (saved) new_rank = New_Entry_Rank(score_list, score);
    }

    set_palette(MenuPal);
    Show_High_Scores(new_rank, replay_lost);
}
