#ifndef STRATOFIRE_TESTS_E2E_HARNESS_H
#define STRATOFIRE_TESTS_E2E_HARNESS_H

// The fixture every scenario runs in: a scratch folder with a copy of the game's data,
// a private X server, the real executable started there with its audio routed into a
// WAV file, and the moves of a player (mouse, keys) with waits that poll the screen.

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/process.h"
#include "tests/e2e/screen.h"
#include "tests/e2e/sound_capture.h"
#include "tests/e2e/x_display.h"

using namespace std::chrono_literals;
using Millis = std::chrono::milliseconds;

// Where the screens put things (the menu's items, the boxes of the prompts).
namespace layout {
const int MENU_PICTURE_X = 70, MENU_PICTURE_Y = 0;
const int MENU_SECOND_X = 325, MENU_SECOND_Y = 335;
const int MENU_BRIEFING_X = 0, MENU_BRIEFING_Y = 0;
const int BOX_X = 220, BOX_Y = 190;   // every prompt box: (220, 190) to (420, 290)
const int BOX_TITLE_Y = BOX_Y + 20, BOX_LINE_Y = BOX_Y + 70;
const int YES_X = BOX_X + 50, NO_X = BOX_X + 135;
const int INFO_Y = 462;
const int ITEM_X = 210;                          // inside every menu item
const int ITEM_Y[] = {0, 75, 143, 206, 264};     // items 1 to 4: play, options, high scores, quit
const int BUTTON_X = 120;                        // inside the buttons of the options and high-score screens
const int SOUND_BUTTON_Y = 249, MUSIC_BUTTON_Y = 287, DEFAULTS_BUTTON_Y = 326, OPTIONS_LEAVE_Y = 363;
const int NUMBER_X = BOX_X + 8 + 20 * 8;         // typed digits, after "Enter number 0-255: "
const int RANK_X = 300, NAME_X = 328, SCORE_X = 430;   // columns of the high-score table
const int RESET_BUTTON_Y = 249, SCORES_LEAVE_Y = 293;     // the high-score screen's buttons
const int COLUMN_X = 36, COLUMN_Y = 230;   // the button column of the options and high-score screens
const int VALUE_X = 320, SOUND_VALUE_Y = 250, MUSIC_VALUE_Y = 280;   // the options' volumes
const int PLANE_X = 287, PLANE_Y = 380;    // where a new game puts the plane
const int SHOT_DX = 17, SHOT_DY = 5;       // where a shot starts, from the plane's corner
inline int Score_Row_Y(int row)                  // rows 1 to 10
{
    return 150 + 20 * row;
}
} // namespace layout

// The high-score table: name and score, best first.
using ScoreTable = std::vector<std::pair<std::string, int>>;
// As "scores.dat" holds it: one "name score" line each, ended by CR LF.
std::string Scores_Text(const ScoreTable& table);
// Text in its cells followed by an empty cell: nothing of a longer old text is left beside it.
bool Shows_Alone(const Screenshot& shot, int x, int y, const std::string& text);
// The ten rows of the high-score screen show the table.
::testing::AssertionResult Table_Shows(const Screenshot& shot, const ScoreTable& table);
// Every file and folder under `folder`, relative to it: what a run wrote there shows as a difference.
std::set<std::string> Files_Under(const std::string& folder);

// How a scenario starts the game; by default the built game in the scratch game folder.
struct GameLaunch {
    std::string executable;                  // empty: the built executable
    std::string folder;                      // empty: the scratch game folder
    std::map<std::string, std::string> env;  // beside DISPLAY and HOME
    std::vector<std::string> arguments;      // the command line after the program's name
    bool exit_checked = false;               // see Start_Game
};

class PlayedGame : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The scratch copy of the game folder: tests may write scores.dat and levels there.
    const std::string& Game_Folder() const { return game_folder_; }
    std::string Scores_File() const { return game_folder_ + "/scores.dat"; }
    // The game's six levels replaced by six copies of `level`, "levels/<stem>1.dat" to 6.
    void Use_Levels(const std::string& stem, const std::string& level);
    // Six levels without enemies: each is won at once and the next follows its banner, so
    // nothing but the player moves the plane, makes a sound or changes the info bar.
    void Use_Quiet_Levels() { Use_Levels("quiet", "0\n"); }
    // Six levels of forty destroyers: their torpedoes take 40 health a hit and they ram the
    // plane, so a game is soon over.
    void Use_Deadly_Levels();

    // Starts the game in `folder` (the scratch game folder by default). `exit_checked`:
    // the test will wait for the program to end by itself and check its status.
    void Start_Game(const std::string& folder = "", bool exit_checked = false);
    void Start_Game(const GameLaunch& launch);
    // Starts the game in a window at scale 1 (--window --scale 1) and waits for its window.
    void Start_In_A_Window();
    // The game's start as Start_Game makes it, for a second copy a test starts itself.
    ProcessOptions Launch_Options(const GameLaunch& launch, const std::string& log_name);
    const std::string& Scratch_Folder() const { return scratch_; }
    const std::string& Home_Folder() const { return home_; }
    // Signals the next Start_Game starts the game with ignored.
    void Ignore_At_Start(std::vector<int> signals) { ignored_at_start_ = std::move(signals); }
    // The size the next Start_Game lets the game's files grow to, as `ulimit -f` does.
    void Limit_File_Size_At_Start(long long bytes) { file_size_limit_ = bytes; }
    // The next games' sound goes to SDL's dummy device, captured nowhere.
    void Capture_No_Sound() { capture_sound_ = false; }
    // Waits for the game's window and gives it the focus.
    bool Wait_For_Window(Millis deadline);
    ChildProcess& Game() { return *game_; }
    std::string Game_Output() const;   // the game's stdout and stderr so far

    // Polls the screen until `expected` holds for a capture, or the deadline passes.
    // The last capture stays in `last`. Fails early if the game has ended.
    bool Wait_For(const std::function<bool(const Screenshot&)>& expected, Millis deadline);
    Screenshot& Last() { return *last_; }
    Screenshot Capture();

    // A click as a hand makes it: the pointer goes there, the button is held until the
    // screen shows that the game took it (`taken`), then let go; pressed again if missed.
    bool Click(int x, int y, const std::function<bool(const Screenshot&)>& taken, Millis deadline = 10000ms);
    // Clicks the button at (x, y) until the Yes/No box asking `question` shows, then Yes
    // until the box goes.
    void Click_And_Answer_Yes(int x, int y, const std::string& question);
    void Pause_Between_Presses();
    // `held`: how long a press is held before it is taken for missed.
    bool Press_Until(const std::function<void(bool)>& press, const std::function<bool(const Screenshot&)>& taken,
                     Millis deadline, Millis held = 1500ms);
    // "Game Over" takes no press for its first 1.5 s: short presses of `key`, again and
    // again, until one ends it and the screen shows `taken`.
    bool End_Game_Over(const std::string& key, const std::function<bool(const Screenshot&)>& taken);
    // A held key, let go once the screen shows its effect.
    bool Hold_Key(const std::string& key, const std::function<bool(const Screenshot&)>& taken,
                  Millis deadline = 10000ms);
    // Types letters and digits into a prompt whose typed text starts at (x, y), one at a time,
    // each checked on the screen before the next; then Enter, held until `closed`.
    bool Type_And_Enter(const std::string& text, int x, int y,
                        const std::function<bool(const Screenshot&)>& closed);

    // The menu as the bank "images/menu.dat" draws it, with item picture `item` (0: none).
    bool Menu_Shows(const Screenshot& shot, int item);
    // Points at a menu item, sees it highlighted, and clicks until the menu goes.
    void Choose_Menu_Item(int item);
    // On the options screen: opens a volume's number prompt and answers it.
    void Enter_Volume(int button_y, const std::string& title, const std::string& answer);
    // From the menu: the options screen, the sound effects' (or with `music`, the music's)
    // volume set to `value` and seen there, and back to the menu by the screen's button.
    void Set_Volume_From_The_Menu(bool music, const std::string& value);

    std::string Describe_Menu(const Screenshot& shot, int item);
    bool Wait_For_Menu(int item = 0, Millis deadline = 20000ms);
    void Move_Mouse(int x, int y);
    // Allegro keeps its pointer in the middle of the screen until its mouse driver sees a
    // motion, which may come only after the window appears: waits at start-up keep the
    // pointer moving by one pixel around where the test put it.
    void Nudge_Pointer();
    Rect Pointer_Area() const;   // where Allegro draws the pointer; left out of comparisons

    // A prompt box with this title (and, for a confirmation, "Yes" and "No") is on the screen.
    static bool Box_Shows(const Screenshot& shot, const std::string& title);
    static bool Confirm_Shows(const Screenshot& shot, const std::string& question);

    // The message box a refusing copy of the game shows: the window of that process, mapped,
    // given the keyboard focus. 0 if none came before the deadline or `copy` ended.
    unsigned long Wait_For_Message_Window(ChildProcess& copy, Millis deadline);

    // Waits until the latest half second of the game's audio is silence and returns where the
    // capture stands then (sound_->Mark()); -1 if that did not come before the deadline.
    long Wait_For_Quiet(Millis deadline = 10000ms);

    // Saves `shot` as a PNG under STRATOFIRE_SCREENSHOTS when that is set (tools/scripts/screenshots).
    void Save_Screenshot(const Screenshot& shot, const std::string& name);

    std::unique_ptr<PrivateDisplay> display_;
    int screen_width_ = 640, screen_height_ = 480;   // of the private X server; set before SetUp
    std::unique_ptr<SoundCapture> sound_;
    ImageBank menu_bank_;

private:
    // The menu's three pictures compared with the screen: the item picture, the controls
    // card and the briefing, the pointer left out.
    std::array<SpriteMatch, 3> Match_Menu(const Screenshot& shot, int item);

    std::string scratch_, game_folder_, home_;
    std::unique_ptr<ChildProcess> game_;
    std::unique_ptr<Screenshot> last_;
    std::chrono::steady_clock::time_point last_release_{};
    std::vector<int> ignored_at_start_;
    long long file_size_limit_ = -1;
    bool capture_sound_ = true;
    int mouse_x_ = 630, mouse_y_ = 470;
    bool nudge_ = false;
};

#endif
