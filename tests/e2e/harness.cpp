/*
 * Runs the game in end-to-end tests. PlayedGame's SetUp makes a scratch folder with copies of the
 * game's data, a sound capture and a private X display. Start_Game builds the child's options
 * through Launch_Options and launches it. The tests then poll screenshots with Wait_For and send
 * input through Press_Until (Click, Hold_Key, End_Game_Over) until the screen answers. TearDown
 * checks the game's output for sanitizer reports, saves pictures on failure and keeps or removes
 * the scratch folder. The fixture's members last_, last_release_, mouse_x_ and mouse_y_ carry
 * state from one call to the next.
 */
#include "tests/e2e/harness.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace {

// mkdtemp fills in the six X's in place. It falls back to /tmp when TMPDIR is unset or empty.
std::string Make_Scratch()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/stratofire-e2e-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch folder");
    return pattern;
}

std::string Describe_Rect(const Rect& r)
{
    // A width of 0 means nothing differed. Bounds are inclusive: x 10 with w 5 reads "x 10-14".
    if (r.w == 0) return "";
    return " (differing in x " + std::to_string(r.x) + "-" + std::to_string(r.x + r.w - 1) + ", y " +
           std::to_string(r.y) + "-" + std::to_string(r.y + r.h - 1) + ")";
}

bool Test_Failed()
{
    return ::testing::Test::HasFailure();
}

} // namespace

// Directories are listed too, as paths relative to `folder` and sorted by the set. A missing
// folder makes the iterator throw.
std::set<std::string> Files_Under(const std::string& folder)
{
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        files.insert(fs::relative(entry.path(), folder).string());
    return files;
}

std::string Scores_Text(const ScoreTable& table)
{
    std::string text;
    // Each entry becomes "name score" with CRLF, e.g. ACE and 1200 give "ACE 1200\r\n".
    for (const auto& [name, score] : table) text += name + " " + std::to_string(score) + "\r\n";
    return text;
}

// Besides the text itself, the cell just after it must read as a space in the same ink, so "120"
// is not taken as shown where "1200" is drawn.
bool Shows_Alone(const Screenshot& shot, int x, int y, const std::string& text)
{
    Rgb ink = 0;
    return Shows_Text(shot, x, y, text) && Ink_Of(shot, x, y, text, ink) &&
           Read_Text(shot, x + Text_Width(text), y, 1, ink) == " ";
}

::testing::AssertionResult Table_Shows(const Screenshot& shot, const ScoreTable& table)
{
    // Exactly ten rows are checked, so `table` must hold at least ten entries. On a mismatch, 24
    // bright characters from the rank column are reported.
    for (int r = 1; r <= 10; ++r) {
        const auto& [name, score] = table[static_cast<size_t>(r - 1)];
        int y = layout::Score_Row_Y(r);
        std::string rank = std::to_string(r) + ".";
        if (!Shows_Text(shot, layout::RANK_X, y, rank) || !Shows_Alone(shot, layout::NAME_X, y, name) ||
            !Shows_Alone(shot, layout::SCORE_X, y, std::to_string(score)))
            return ::testing::AssertionFailure() << "row " << r << " reads \""
                                                 << Read_Bright_Text(shot, layout::RANK_X, y, 24) << "\", expected "
                                                 << rank << " " << name << " " << score;
    }
    return ::testing::AssertionSuccess();
}

void PlayedGame::SetUp()
{
    // The game gets its own copies of images, sound and levels, so Use_Levels can overwrite level
    // files without touching the source folder.
    scratch_ = Make_Scratch();
    game_folder_ = scratch_ + "/game";
    home_ = scratch_ + "/home";
    fs::create_directories(game_folder_);
    fs::create_directories(home_);
    for (const char* folder : {"images", "sound", "levels"})
        fs::copy(fs::path(STRATOFIRE_GAME_DIR) / folder, fs::path(game_folder_) / folder, fs::copy_options::recursive);

    sound_ = std::make_unique<SoundCapture>(scratch_ + "/capture.raw");
    menu_bank_ = Load_Bank(game_folder_, "images/menu.dat");
    display_ = std::make_unique<PrivateDisplay>(scratch_ + "/xvfb.log", screen_width_, screen_height_);
}

void PlayedGame::TearDown()
{
    // A memory error or undefined behaviour reported by a sanitized game fails any scenario.
    std::string output = Game_Output();
    for (const char* report : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"})
        if (output.find(report) != std::string::npos) ADD_FAILURE() << "the game reported \"" << report << "\"";

    // This is read after the sanitizer check, so a sanitizer report alone still keeps the folder
    // and saves the pictures.
    bool failed = Test_Failed();
    std::string windows;
    if (failed && display_) {
        // If one save throws, the later pictures are skipped, but the windows are still described.
        try {
            Capture().Save_Png(scratch_ + "/at-failure.png");
            display_->Capture_Screen().Save_Png(scratch_ + "/screen-at-failure.png");
            if (last_) last_->Save_Png(scratch_ + "/last-awaited.png");
        } catch (const std::exception&) {
        }
        windows = display_->Describe_Windows();
    }
    game_.reset();       // ends the game by its id if it still runs
    display_.reset();    // then the X server
    if (failed) {
        std::cout << "[ e2e ] kept " << scratch_
                  << " (at-failure.png, screen-at-failure.png, last-awaited.png, game.log, capture.raw)\n";
        std::cout << "[ e2e ] windows on the screen at the failure:\n" << windows;
        std::cout << "[ e2e ] game output (ALSA's complaints about the missing card left out):\n";
        // The log is read again after the game is gone, so its last lines are included.
        std::istringstream lines(Game_Output());
        // rfind at position 0 is a prefix test: lines beginning with "ALSA lib " are dropped.
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("ALSA lib ", 0) != 0) std::cout << line << "\n";
    } else {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        fs::remove_all(scratch_, ignored);
    }
}

void PlayedGame::Start_Game(const std::string& folder, bool exit_checked)
{
    // An empty executable and empty env leave Launch_Options' defaults in place.
    GameLaunch launch;
    launch.folder = folder;
    launch.exit_checked = exit_checked;
    Start_Game(launch);
}

void PlayedGame::Start_In_A_Window()
{
    display_->View_Picture({1, 0, 0, 640, 480});
    GameLaunch launch;
    launch.arguments = {"--window", "--scale", "1"};
    Start_Game(launch);
    // Fails if the window does not appear within the scaled 20 s or the game exits first, and
    // prints the game's output.
    ASSERT_TRUE(Wait_For_Window(20000ms)) << Game_Output();
}

void PlayedGame::Start_Game(const GameLaunch& launch)
{
    // "game.log" is the file that Game_Output reads.
    ProcessOptions options = Launch_Options(launch, "game.log");
    // The pointer starts in a corner, away from everything the tests compare.
    display_->MoveMouse(mouse_x_, mouse_y_);
    game_ = std::make_unique<ChildProcess>(options);
}

ProcessOptions PlayedGame::Launch_Options(const GameLaunch& launch, const std::string& log_name)
{
    ProcessOptions options;
    options.argv = {launch.executable.empty() ? STRATOFIRE_EXECUTABLE : launch.executable};
    options.argv.insert(options.argv.end(), launch.arguments.begin(), launch.arguments.end());
    // Without a folder of its own, the game runs in the scratch copy.
    options.working_dir = launch.folder.empty() ? game_folder_ : launch.folder;
    // The player's own settings and scores, wherever the environment would point the game,
    // stay out: an empty XDG_DATA_HOME counts as unset. So do the machine's system-wide settings.
    options.env = {{"XDG_CONFIG_HOME", home_ + "/.config"}, {"XDG_DATA_HOME", ""}, {"XDG_CONFIG_DIRS", scratch_ + "/xdg"}};
    // Sound goes either to the capture's environment or to SDL's dummy driver.
    if (capture_sound_)
        for (const auto& [name, value] : sound_->Environment()) options.env[name] = value;
    else
        options.env["SDL_AUDIODRIVER"] = "dummy";
    // The launch's own variables override the defaults above, but DISPLAY and HOME are set after
    // them, so a launch cannot change those two.
    for (const auto& [name, value] : launch.env) options.env[name] = value;
    options.env["DISPLAY"] = display_->Name();
    options.env["HOME"] = home_;
    options.output_file = scratch_ + "/" + log_name;
    options.ignored_signals = ignored_at_start_;
    options.file_size_limit = file_size_limit_;
#if defined(__SANITIZE_ADDRESS__)
    const char* asan = std::getenv("ASAN_OPTIONS");
    // Any inherited ASAN_OPTIONS are kept and extended, e.g. "detect_leaks=1" becomes
    // "detect_leaks=1:verify_asan_link_order=0".
    std::string asan_options = asan ? asan : "";
    // What the libraries keep for good at exit (D-Bus's buffer of SDL's connection), which
    // LeakSanitizer would report and turn into exit status 1: the shared suppressions name
    // exactly those.
    options.env["LSAN_OPTIONS"] =
        std::string("print_suppressions=0:suppressions=") + STRATOFIRE_SOURCE_DIR + "/tests/support/lsan.supp";
    // A preloaded library comes before the sanitizer's runtime, which would refuse to start.
    if (launch.env.count("LD_PRELOAD")) asan_options += ":verify_asan_link_order=0";
    if (!asan_options.empty()) options.env["ASAN_OPTIONS"] = asan_options;
#endif
    return options;
}

bool PlayedGame::Wait_For_Window(Millis deadline)
{
    // Polls every 20 ms. It gives false once the game exits or the scaled deadline passes, and on
    // success gives the game window focus.
    auto end = std::chrono::steady_clock::now() + Scaled(deadline);
    while (!display_->FindGameWindow()) {
        if (!game_->Running() || std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(20ms);
    }
    display_->FocusGame();
    return true;
}

std::string PlayedGame::Game_Output() const
{
    // SDL's disk driver, which the tests' sound goes through, announces itself.
    std::istringstream lines(Read_File(scratch_ + "/game.log"));
    std::string output;
    // rfind at position 0 makes both filters prefix tests.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("CRITICAL: You are using the SDL disk", 0) != 0 && line.rfind("CRITICAL:  Writing to file", 0) != 0)
            output += line + "\n";
    return output;
}

Screenshot PlayedGame::Capture()
{
    return display_->Capture();
}

bool PlayedGame::Wait_For(const std::function<bool(const Screenshot&)>& expected, Millis deadline)
{
    auto end = std::chrono::steady_clock::now() + Scaled(deadline);
    while (true) {
        // Whether the game runs is sampled before the capture, so a frame taken just after it
        // exits is still checked. With no game started, only the deadline ends the wait.
        bool running = !game_ || game_->Running();
        // The capture is kept for Last() and for TearDown's last-awaited.png.
        last_ = std::make_unique<Screenshot>(Capture());
        if (expected(*last_)) return true;
        // Since this follows the check, `expected` is evaluated at least once, even with a
        // deadline already past.
        if (!running || std::chrono::steady_clock::now() >= end) return false;
        // About one frame of the game (16 ms) between captures; the test leaves it the processor.
        std::this_thread::sleep_for(15ms);
    }
}

void PlayedGame::Move_Mouse(int x, int y)
{
    // The stored position is used by Pointer_Area, Nudge_Pointer and Start_Game.
    mouse_x_ = x;
    mouse_y_ = y;
    display_->MoveMouse(x, y);
}

Rect PlayedGame::Pointer_Area() const
{
    // With the pointer at (100, 50), this covers x 98 to 117 and y 48 to 73, the area left out of
    // sprite matches.
    return Rect{mouse_x_ - 2, mouse_y_ - 2, 20, 26};
}

// last_release_ is set by Press_Until. If 120 ms have already passed since then, sleep_until
// returns at once.
void PlayedGame::Pause_Between_Presses()
{
    // The game reads buttons and keys as held state once per pass, and its boxes wait
    // to see them up before they act: like a hand, leave a moment between two presses.
    std::this_thread::sleep_until(last_release_ + Scaled(120ms));
}

// Each round pauses, presses, waits up to `held` for `taken`, releases, then allows 300 ms for a
// late answer. The deadline is checked only after a whole round, so the last round can run past
// it. This needs a started game.
bool PlayedGame::Press_Until(const std::function<void(bool)>& press,
                             const std::function<bool(const Screenshot&)>& taken, Millis deadline, Millis held)
{
    // Like a hand: press and hold until the screen answers; a press the game missed (it
    // was busy, or still waiting to see the last one let go) is let go and made again.
    auto end = std::chrono::steady_clock::now() + Scaled(deadline);
    while (true) {
        Pause_Between_Presses();
        press(true);
        bool seen = Wait_For(taken, held);
        press(false);
        last_release_ = std::chrono::steady_clock::now();
        if (seen || Wait_For(taken, 300ms)) return true;
        if (std::chrono::steady_clock::now() >= end || !game_->Running()) return false;
    }
}

bool PlayedGame::Click(int x, int y, const std::function<bool(const Screenshot&)>& taken, Millis deadline)
{
    // The pointer is placed first, so the lambda's PointerAt check compares against these
    // coordinates.
    Move_Mouse(x, y);
    return Press_Until(
        [&](bool down) {
            // Put back where it belongs before every press, should it have moved.
            if (down && !display_->PointerAt(x, y)) Move_Mouse(x, y);
            display_->MouseButton(down);
        },
        taken, deadline);
}

bool PlayedGame::Hold_Key(const std::string& key, const std::function<bool(const Screenshot&)>& taken,
                          Millis deadline)
{
    // Uses Press_Until's default deadline handling, which Hold_Key's own deadline feeds.
    return Press_Until([&](bool down) { display_->Key(key, down); }, taken, deadline);
}

bool PlayedGame::End_Game_Over(const std::string& key, const std::function<bool(const Screenshot&)>& taken)
{
    // Allows 10 s in all, holding the key 200 ms in each round.
    return Press_Until([&](bool down) { display_->Key(key, down); }, taken, 10000ms, 200ms);
}

bool PlayedGame::Type_And_Enter(const std::string& text, int x, int y,
                                const std::function<bool(const Screenshot&)>& closed)
{
    // Each key is tapped, and then the prompt must show everything typed so far within 5 s: "42"
    // waits for "4", then for "42". Enter is then held until `closed` holds.
    for (size_t i = 0; i < text.size(); ++i) {
        std::string so_far = text.substr(0, i + 1);
        std::string key(1, text[i]);
        display_->Key(key, true);
        display_->Key(key, false);
        if (!Wait_For([&](const Screenshot& shot) { return Shows_Text(shot, x, y, so_far); }, 5000ms)) {
            // The message reads back as many bright characters as were typed.
            ADD_FAILURE() << "typed \"" << so_far << "\" but the prompt shows \""
                          << Read_Bright_Text(Last(), x, y, static_cast<int>(so_far.size())) << "\"";
            return false;
        }
    }
    return Hold_Key("Return", closed);
}

std::array<SpriteMatch, 3> PlayedGame::Match_Menu(const Screenshot& shot, int item)
{
    const Rect pointer = Pointer_Area();
    // The item's picture and images 5 and 6 are each matched with the pointer's area left out.
    // images.at throws for an index past the bank.
    return {Match_Sprite(shot, menu_bank_.images.at(item), menu_bank_.palette, layout::MENU_PICTURE_X,
                         layout::MENU_PICTURE_Y, pointer),
            Match_Sprite(shot, menu_bank_.images.at(5), menu_bank_.palette, layout::MENU_SECOND_X,
                         layout::MENU_SECOND_Y, pointer),
            Match_Sprite(shot, menu_bank_.images.at(6), menu_bank_.palette, layout::MENU_BRIEFING_X,
                         layout::MENU_BRIEFING_Y, pointer)};
}

bool PlayedGame::Menu_Shows(const Screenshot& shot, int item)
{
    const auto [picture, second, briefing] = Match_Menu(shot, item);
    // Only the item's picture must have compared some pixels; the other two also pass when none
    // were compared.
    return picture.compared > 0 && picture.matching == picture.compared && second.matching == second.compared &&
           briefing.matching == briefing.compared;
}

std::string PlayedGame::Describe_Menu(const Screenshot& shot, int item)
{
    const auto [picture, second, briefing] = Match_Menu(shot, item);
    return "menu image " + std::to_string(item) + " at (70, 0): " + std::to_string(picture.matching) + " of " +
           std::to_string(picture.compared) + " pixels as drawn" + Describe_Rect(picture.differing) + "; image 5 at (325, 335): " +
           std::to_string(second.matching) + " of " + std::to_string(second.compared) + Describe_Rect(second.differing) +
           "; image 6 at (0, 0): " + std::to_string(briefing.matching) + " of " + std::to_string(briefing.compared) +
           Describe_Rect(briefing.differing);
}

void PlayedGame::Choose_Menu_Item(int item)
{
    // `item` indexes layout::ITEM_Y directly.
    int y = layout::ITEM_Y[item];
    Move_Mouse(layout::ITEM_X, y);
    ASSERT_TRUE(Wait_For_Menu(item)) << Describe_Menu(Last(), item);
    // Taken when the menu fades out (quit asks first instead, and has its own test).
    Rect picture{layout::MENU_PICTURE_X, layout::MENU_PICTURE_Y, menu_bank_.images.at(0).width,
                 menu_bank_.images.at(0).height};
    // A click counts once the picture's brightness falls below 80% of the lit menu, e.g. below 0.4
    // from 0.5.
    double lit = Last().Brightness(picture);
    ASSERT_TRUE(Click(layout::ITEM_X, y, [&](const Screenshot& shot) { return shot.Brightness(picture) < 0.8 * lit; }))
        << "a click on menu item " << item << " did not leave the menu";
}

void PlayedGame::Enter_Volume(int button_y, const std::string& title, const std::string& answer)
{
    // The prompt counts as up only when both the title and the "Enter number 0-255: " line show.
    ASSERT_TRUE(Click(layout::BUTTON_X, button_y, [&](const Screenshot& shot) {
        return Box_Shows(shot, title) && Shows_Text(shot, layout::BOX_X + 8, layout::BOX_LINE_Y, "Enter number 0-255: ");
    })) << "no \"" << title << "\" prompt";
    ASSERT_TRUE(Type_And_Enter(answer, layout::NUMBER_X, layout::BOX_LINE_Y,
                               [&](const Screenshot& shot) { return !Box_Shows(shot, title); }))
        << "the \"" << title << "\" prompt stayed after " << answer << " and Enter";
}

void PlayedGame::Nudge_Pointer()
{
    // Each call toggles a one-pixel offset on the real pointer. mouse_x_ stays put, so
    // Pointer_Area still covers both places.
    nudge_ = !nudge_;
    display_->MoveMouse(mouse_x_ + (nudge_ ? 1 : 0), mouse_y_);
}

bool PlayedGame::Wait_For_Menu(int item, Millis deadline)
{
    return Wait_For(
        [&](const Screenshot& shot) {
            // This runs on every poll, so the pointer alternates between x and x+1 while the menu
            // is awaited.
            Nudge_Pointer();
            return Menu_Shows(shot, item);
        },
        deadline);
}

bool PlayedGame::Box_Shows(const Screenshot& shot, const std::string& title)
{
    // The title's left edge is chosen so that the text centres on BOX_X + 100.
    return Shows_Text(shot, Centred_Left(layout::BOX_X + 100, title), layout::BOX_TITLE_Y, title);
}

bool PlayedGame::Confirm_Shows(const Screenshot& shot, const std::string& question)
{
    return Box_Shows(shot, question) && Shows_Text(shot, layout::YES_X, layout::BOX_LINE_Y, "Yes") &&
           Shows_Text(shot, layout::NO_X, layout::BOX_LINE_Y, "No");
}

unsigned long PlayedGame::Wait_For_Message_Window(ChildProcess& copy, Millis deadline)
{
    const auto end = std::chrono::steady_clock::now() + Scaled(deadline);
    // Returns 0 when the deadline passes or the copy exits before it shows a window.
    while (std::chrono::steady_clock::now() < end && copy.Running()) {
        const unsigned long window = display_->Window_Of_Process(copy.Pid());
        if (window) {
            // As a window manager gives a new window the keyboard; the test servers run none.
            display_->Focus(window);
            return window;
        }
        std::this_thread::sleep_for(20ms);
    }
    return 0;
}

long PlayedGame::Wait_For_Quiet(Millis deadline)
{
    // -1 stays the answer unless quiet is seen.
    long mark = -1;
    const bool quiet = Wait_For(
        [&](const Screenshot&) {
            const int rate = sound_->Rate();
            mark = sound_->Mark();
            // More than one rate's worth must be captured, and the half-rate span before the mark
            // must be silent: with rate 44100 and mark 100000, 77950 to 100000 is checked.
            return rate > 0 && mark > rate && sound_->Active_Fraction(mark - rate / 2, mark) == 0.0;
        },
        deadline);
    return quiet ? mark : -1;
}

void PlayedGame::Save_Screenshot(const Screenshot& shot, const std::string& name)
{
    const char* folder = std::getenv("STRATOFIRE_SCREENSHOTS");
    // Saves only when STRATOFIRE_SCREENSHOTS names a folder.
    if (!folder || !*folder) return;
    fs::create_directories(folder);
    shot.Save_Png(std::string(folder) + "/" + name);
}

void PlayedGame::Use_Levels(const std::string& stem, const std::string& level)
{
    // The names file gives the count 6, then six paths such as levels/deadly1.dat to deadly6.dat,
    // each file holding the same `level` text.
    std::string names = "6\n";
    for (int i = 1; i <= 6; ++i) {
        const std::string name = "levels/" + stem + std::to_string(i) + ".dat";
        Write_File(game_folder_ + "/" + name, level);
        names += name + "\n";
    }
    Write_File(game_folder_ + "/levels/level_names.dat", names);
}

void PlayedGame::Use_Deadly_Levels()
{
    // The level text is a count line, 40, followed by 40 lines "3 0".
    std::string level = "40\n";
    for (int i = 0; i < 40; ++i) level += "3 0\n";
    Use_Levels("deadly", level);
}

void PlayedGame::Click_And_Answer_Yes(int x, int y, const std::string& question)
{
    // The first click waits for the box with Yes and No. The second lands 12 right and 4 below
    // "Yes" and waits for the box to go.
    ASSERT_TRUE(Click(x, y, [&](const Screenshot& shot) { return Confirm_Shows(shot, question); }))
        << "no \"" << question << "\" box";
    ASSERT_TRUE(Click(layout::YES_X + 12, layout::BOX_LINE_Y + 4, [&](const Screenshot& shot) { return !Box_Shows(shot, question); }))
        << "a click on \"Yes\" left the box up";
}

void PlayedGame::Set_Volume_From_The_Menu(bool music, const std::string& value)
{
    // Music's value is read at y 280 and sound's at 250.
    const int value_y = music ? 280 : 250;
    auto shown = [&](const Screenshot& shot) { return Shows_Alone(shot, 320, value_y, value); };
    ASSERT_NO_FATAL_FAILURE(Choose_Menu_Item(2));
    // The options screen is taken as open when "200" reads at (320, 250), so the test depends on
    // that field showing 200 on entry.
    ASSERT_TRUE(Wait_For([](const Screenshot& shot) { return Shows_Text(shot, 320, 250, "200"); }, 15000ms))
        << "no options screen";
    ASSERT_NO_FATAL_FAILURE(music ? Enter_Volume(layout::MUSIC_BUTTON_Y, "Music Volume", value)
                                  : Enter_Volume(layout::SOUND_BUTTON_Y, "Sound Effects Volume", value));
    ASSERT_TRUE(Wait_For(shown, 5000ms)) << "the volume typed is not shown";
    // The leave button is clicked until the new value no longer shows, and then the main menu's
    // first item must come back.
    ASSERT_TRUE(Click(layout::BUTTON_X, layout::OPTIONS_LEAVE_Y, [&](const Screenshot& shot) { return !shown(shot); }));
    ASSERT_TRUE(Wait_For_Menu(0)) << Describe_Menu(Last(), 0);
}
