// The game on screens larger than its picture: full screen at the desktop's size with the
// picture scaled by whole numbers, or to fit where only 1x would, a window on request, the
// close button, and the options.

#include <filesystem>
#include <map>
#include <set>
#include <thread>

#include "tests/e2e/harness.h"

using namespace layout;

namespace {

const int INFO_WEAPON_X = 485 + 8 * 8;   // after "Weapon: "

template <int WIDTH, int HEIGHT>
class LargeScreen : public PlayedGame {
protected:
    LargeScreen()
    {
        screen_width_ = WIDTH;
        screen_height_ = HEIGHT;
    }

    void View(int scale, int window_width = WIDTH, int window_height = HEIGHT)
    {
        PictureView view;
        view.scale = scale;
        view.window_width = window_width;
        view.window_height = window_height;
        if (window_width == WIDTH) {
            view.left = (WIDTH - 640 * scale) / 2;
            view.top = (HEIGHT - 480 * scale) / 2;
        }
        display_->View_Picture(view);
    }

    // The picture scaled to fit, width x height, in the middle of the full screen.
    void View_Fit(int width, int height)
    {
        PictureView view;
        view.width = width;
        view.height = height;
        view.window_width = WIDTH;
        view.window_height = HEIGHT;
        view.left = (WIDTH - width) / 2;
        view.top = (HEIGHT - height) / 2;
        display_->View_Picture(view);
    }

    // The menu of the same game on a 640x480 display of its own, as a reference screenshot.
    Screenshot Reference_Menu()
    {
        const std::string folder = Scratch_Folder() + "/reference";
        std::filesystem::create_directories(folder);
        for (const char* data : {"images", "sound", "levels"})
            std::filesystem::copy(std::filesystem::path(Game_Folder()) / data, std::filesystem::path(folder) / data,
                                  std::filesystem::copy_options::recursive);
        PrivateDisplay plain(Scratch_Folder() + "/reference-xvfb.log");
        GameLaunch launch;
        launch.folder = folder;
        ProcessOptions options = Launch_Options(launch, "reference.log");
        options.env["DISPLAY"] = plain.Name();
        const Rect pointer = Pointer_Area();
        plain.MoveMouse(pointer.x + 2, pointer.y + 2);
        ChildProcess game(options);
        EXPECT_TRUE(plain.WaitForGameWindow(Scaled(20000ms)));
        auto end = std::chrono::steady_clock::now() + Scaled(20000ms);
        bool nudge = false;
        while (std::chrono::steady_clock::now() < end) {
            nudge = !nudge;
            plain.MoveMouse(pointer.x + 2 + (nudge ? 1 : 0), pointer.y + 2);
            Screenshot shot = plain.Capture();
            if (Menu_Shows(shot, 1)) return shot;
            std::this_thread::sleep_for(50ms);
        }
        ADD_FAILURE() << "the reference game at 640x480 showed no menu";
        return plain.Capture();
    }

    // Equal pixel for pixel, the pointer left out.
    ::testing::AssertionResult Same_Picture(const Screenshot& scaled, const Screenshot& plain)
    {
        Rect pointer = Pointer_Area();
        pointer.w += 2;   // the nudge
        int differing = 0, first_x = -1, first_y = -1;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                if (x >= pointer.x && x < pointer.x + pointer.w && y >= pointer.y && y < pointer.y + pointer.h) continue;
                if (scaled.At(x, y) == plain.At(x, y)) continue;
                if (differing++ == 0) first_x = x, first_y = y;
            }
        if (differing == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << differing << " pixels differ, the first at " << first_x << ","
                                             << first_y;
    }

    void Start_With(const std::vector<std::string>& arguments)
    {
        GameLaunch launch;
        launch.arguments = arguments;
        launch.exit_checked = true;
        Start_Game(launch);
    }

    void Expect_Ends_With_Status_0(const char* after)
    {
        auto status = Game().WaitForExit(Scaled(10000ms));
        ASSERT_TRUE(status.has_value()) << "the program still runs 10 s after " << after;
        EXPECT_TRUE(status->exited && status->code == 0) << status->Describe() << "\n" << Game_Output();
    }

    // Starts the game as it would start on this screen and sees the menu come up as the
    // plain 640x480 picture (saved as `screenshot` when screenshots are asked for).
    void Start_And_See_The_Plain_Menu(const char* screenshot)
    {
        Start_With({});
        ASSERT_TRUE(Wait_For_Window(20000ms)) << "no " << WIDTH << "x" << HEIGHT << " game window\n" << Game_Output();
        // The game's pointer starts in the middle of the picture, and the X pointer with it:
        // elsewhere, its first motion would make it jump (at fit, onto the menu's options).
        // Once the menu's controls card shows, the game is up, and nothing has moved either.
        const Sprite& card = menu_bank_.images.at(5);
        ASSERT_TRUE(Wait_For(
            [&](const Screenshot& shot) {
                const SpriteMatch match = Match_Sprite(shot, card, menu_bank_.palette, MENU_SECOND_X, MENU_SECOND_Y);
                return match.compared > 0 && match.matching == match.compared;
            },
            20000ms))
            << "no menu";
        // The library moves the X pointer through its own thread: give the move a moment to land.
        bool pointer_in_middle = display_->PointerAt(320, 240);
        for (int look = 0; look < 40 && !pointer_in_middle; ++look) {
            std::this_thread::sleep_for(50ms);
            pointer_in_middle = display_->PointerAt(320, 240);
        }
        EXPECT_TRUE(pointer_in_middle) << "the X pointer is not in the middle of the picture";
        ASSERT_TRUE(Wait_For_Menu(1)) << Describe_Menu(Last(), 1);
        EXPECT_EQ(display_->Capture_Fault(), "");
        Save_Screenshot(display_->Capture_Screen(), screenshot);
        EXPECT_TRUE(Same_Picture(Last(), Reference_Menu()));
    }

    // Play from the menu until the info bar shows, then Esc back to the menu.
    void Play_Then_Esc(const char* screenshot = nullptr)
    {
        ASSERT_NO_FATAL_FAILURE(Choose_Menu_Item(1));
        ASSERT_TRUE(Wait_For([](const Screenshot& shot) { return Shows_Text(shot, INFO_WEAPON_X, INFO_Y, "laser"); },
                             20000ms))
            << "no play after the count-down";
        EXPECT_EQ(display_->Capture_Fault(), "");
        if (screenshot) Save_Screenshot(display_->Capture_Screen(), screenshot);
        ASSERT_TRUE(Hold_Key("Escape", [&](const Screenshot& shot) { return Menu_Shows(shot, 1); }))
            << "Esc did not bring the menu back";
    }

    // Options from the menu, left again by its button without a change.
    void Open_And_Leave_The_Options()
    {
        ASSERT_NO_FATAL_FAILURE(Choose_Menu_Item(2));
        ASSERT_TRUE(Wait_For([](const Screenshot& shot) { return Shows_Text(shot, 320, 250, "200"); }, 15000ms))
            << "no options screen";
        EXPECT_EQ(display_->Capture_Fault(), "");
        ASSERT_TRUE(Click(BUTTON_X, OPTIONS_LEAVE_Y, [](const Screenshot& shot) { return !Shows_Text(shot, 320, 250, "200"); }));
        ASSERT_TRUE(Wait_For_Menu(0)) << Describe_Menu(Last(), 0);
    }

    void Quit_By_Mouse()
    {
        Move_Mouse(ITEM_X, ITEM_Y[4]);
        ASSERT_TRUE(Wait_For_Menu(4)) << Describe_Menu(Last(), 4);
        ASSERT_TRUE(Click(ITEM_X, ITEM_Y[4], [](const Screenshot& shot) { return Confirm_Shows(shot, "Quit?"); }));
        // The box's title, which the pointer on "Yes" does not cover: a picture with the
        // pointer over the word must not pass for the box gone.
        ASSERT_TRUE(Click(YES_X + 12, BOX_LINE_Y + 4, [](const Screenshot& shot) { return !Box_Shows(shot, "Quit?"); }));
        Expect_Ends_With_Status_0("Quit, Yes");
    }
};

using Screen1920x1080 = LargeScreen<1920, 1080>;
using Screen2560x1600 = LargeScreen<2560, 1600>;
using Screen1366x768 = LargeScreen<1366, 768>;

class Screen639x479 : public PlayedGame {
protected:
    Screen639x479()
    {
        screen_width_ = 639;
        screen_height_ = 479;
    }
};

} // namespace

// Full screen on 1920x1080: 2x, centred, the 640x480 picture itself; then a whole round by
// mouse and keys on the scaled screen: play, Esc, options with a typed volume, high
// scores, quit, yes.
TEST_F(Screen1920x1080, FullScreenAt2xShowsThePlainPictureAndPlaysARoundByMouse)
{
    View(2);
    ASSERT_NO_FATAL_FAILURE(Start_And_See_The_Plain_Menu("screenshot-menu-2x.png"));
    ASSERT_NO_FATAL_FAILURE(Play_Then_Esc());

    ASSERT_NO_FATAL_FAILURE(Choose_Menu_Item(2));
    ASSERT_TRUE(Wait_For([](const Screenshot& shot) { return Shows_Text(shot, 320, 250, "200"); }, 15000ms))
        << "no options screen";
    ASSERT_NO_FATAL_FAILURE(Enter_Volume(SOUND_BUTTON_Y, "Sound Effects Volume", "17"));
    ASSERT_TRUE(Wait_For([](const Screenshot& shot) { return Shows_Alone(shot, 320, 250, "17"); }, 5000ms));
    EXPECT_EQ(display_->Capture_Fault(), "");
    ASSERT_TRUE(Click(BUTTON_X, OPTIONS_LEAVE_Y, [](const Screenshot& shot) { return !Shows_Text(shot, 320, 250, "17"); }));
    ASSERT_TRUE(Wait_For_Menu(0)) << Describe_Menu(Last(), 0);

    ASSERT_NO_FATAL_FAILURE(Choose_Menu_Item(3));
    ASSERT_TRUE(Wait_For([](const Screenshot& shot) { return Shows_Text(shot, 300, Score_Row_Y(1), "1."); }, 15000ms))
        << "no high-score screen";
    ASSERT_TRUE(Click(BUTTON_X, SCORES_LEAVE_Y, [&](const Screenshot& shot) { return Menu_Shows(shot, 0); }))
        << "the high-score screen's leave button did not lead back to the menu";

    ASSERT_NO_FATAL_FAILURE(Quit_By_Mouse());
}

// Full screen on 2560x1600: 3x, centred, the plain picture; a click on a scaled button acts.
TEST_F(Screen2560x1600, FullScreenAt3xShowsThePlainPictureAndTakesClicks)
{
    View(3);
    ASSERT_NO_FATAL_FAILURE(Start_And_See_The_Plain_Menu("screenshot-menu-3x.png"));
    ASSERT_NO_FATAL_FAILURE(Open_And_Leave_The_Options());
    ASSERT_NO_FATAL_FAILURE(Quit_By_Mouse());
}

// Full screen on 1366x768, where only 1x fits whole: the picture fits, 1024x768 at
// (171, 0), each of its pixels one block (1 or 2 screen pixels across, 1 or 2 down), the
// plain picture itself; clicks land on the buttons under the pointer; play shows.
TEST_F(Screen1366x768, FullScreenFitsThePictureAt1024x768AndTakesClicks)
{
    View_Fit(1024, 768);
    ASSERT_NO_FATAL_FAILURE(Start_And_See_The_Plain_Menu("screenshot-menu-fit.png"));
    ASSERT_NO_FATAL_FAILURE(Play_Then_Esc("play-fit.png"));
    ASSERT_NO_FATAL_FAILURE(Open_And_Leave_The_Options());
    ASSERT_NO_FATAL_FAILURE(Quit_By_Mouse());
}

// --window: a window of 3 x 640x480 on 2560x1600, whose close button ends the program with status 0.
TEST_F(Screen2560x1600, WindowHasTheLargestComfortableSizeAndItsCloseButtonQuits)
{
    View(3, 1920, 1440);
    Start_With({"--window"});
    ASSERT_TRUE(Wait_For_Window(20000ms)) << "no 1920x1440 window\n" << Game_Output();
    ASSERT_TRUE(Wait_For_Menu(1)) << Describe_Menu(Last(), 1);
    EXPECT_EQ(display_->Capture_Fault(), "");
    Save_Screenshot(display_->Capture_Screen(), "window-3x.png");
    display_->Close_Game_Window();
    Expect_Ends_With_Status_0("the close button");
}

// The options that end at once: --help, --version, a bad option, a scale that does not fit.
// Mistyped options are said on the terminal they were typed on; a scale the screen cannot
// take (which the settings file can ask for too) is said in a window as well, and the
// program ends once it is closed.
TEST_F(Screen1920x1080, OptionsThatEndAtOnceSayWhyWithTheirStatus)
{
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::vector<std::string> said;
        bool window = false;   // a refusal the player sees in a message window too
        std::map<std::string, std::string> env = {};
    };
    const Case cases[] = {
        {{"--help"}, 0, {"usage: stratofire", "--window", "--scale N", "Ctrl", "reads its pictures, sounds and levels from",
                         "stratofire.cfg", "scores.dat", "options.dat"}},
        {{"--version"}, 0, {"stratofire 1."}},
        {{"--zoom"}, 2, {"unknown option \"--zoom\"", "usage: stratofire"}},
        {{"--scale", "x"}, 2, {"--scale needs a whole number", "usage: stratofire"}},
        {{"--scale", "3"}, 2, {"--scale 3 does not fit a full screen of a 1920x1080 desktop; the largest that fits is 2"},
         true},
        {{"--window", "--scale", "3"}, 2, {"--scale 3 does not fit a window on a 1920x1080 desktop"}, true},
        // Outside text reaches the terminal with nothing it would act on.
        {{"--x\033]0;X\007\033[2J"}, 2, {"unknown option \"--x?]0;X??[2J\"", "usage: stratofire"}},
        {{"--scale", "\xc2\x9b" "2J\xe2\x80\xae"}, 2, {"not \"?2J?\""}},
        {{"--help"}, 0, {"    /x?]0;X?/stratofire/stratofire.cfg (not there)\n"}, false, {{"XDG_CONFIG_HOME", "/x\033]0;X\007"}}},
    };
    int run = 0;
    bool window_saved = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        GameLaunch launch;
        launch.arguments = c.arguments;
        launch.env = c.env;
        ProcessOptions options = Launch_Options(launch, "options-" + std::to_string(++run) + ".log");
        ChildProcess copy(options);
        if (c.window) {
            ASSERT_NE(Wait_For_Message_Window(copy, 20000ms), 0u) << Read_File(options.output_file);
            if (!window_saved) Save_Screenshot(display_->Capture_Screen(), "refusal-scale.png");
            window_saved = true;
            display_->Key("Return", true);
            display_->Key("Return", false);
        }
        const std::optional<ExitStatus> ended = copy.WaitForExit(Scaled(20000ms));
        ASSERT_TRUE(ended.has_value()) << "still running";
        const ExitStatus status = *ended;
        const std::string output = Read_File(options.output_file);
        EXPECT_TRUE(status.exited && status.code == c.status) << status.Describe() << "\n" << output;
        for (const std::string& words : c.said) EXPECT_NE(output.find(words), std::string::npos) << output;
        for (const char* control : {"\033", "\007", "\xc2\x9b", "\xe2\x80\xae"})
            EXPECT_EQ(output.find(control), std::string::npos) << output;
    }
}

// On a screen smaller than the picture, either way, the game says so in one line (and in
// its message window, closed here by Esc) and ends with status 1 before it writes anything:
// whatever the options, no scores file, no lock.
TEST_F(Screen639x479, IsNamedInOneLineAndNothingIsWritten)
{
    const std::set<std::string> before = Files_Under(Game_Folder());
    const std::vector<std::string> options[] = {{}, {"--window"}, {"--scale", "2"}, {"--fullscreen", "--scale", "1"}};
    int run = 0;
    for (const std::vector<std::string>& arguments : options) {
        GameLaunch launch;
        launch.arguments = arguments;
        launch.exit_checked = true;
        ProcessOptions options = Launch_Options(launch, "small-" + std::to_string(++run) + ".log");
        ChildProcess copy(options);
        ASSERT_NE(Wait_For_Message_Window(copy, 20000ms), 0u) << Read_File(options.output_file);
        display_->Key("Escape", true);
        display_->Key("Escape", false);
        const std::optional<ExitStatus> ended = copy.WaitForExit(Scaled(20000ms));
        ASSERT_TRUE(ended.has_value()) << "still running after its message window was closed";
        const ExitStatus status = *ended;
        const std::string output = Read_File(options.output_file);
        EXPECT_TRUE(status.exited && status.code == 1) << status.Describe() << "\n" << output;
        EXPECT_EQ(output, "stratofire: the screen is 639x479; the game needs at least 640x480\n");
    }
    EXPECT_EQ(Files_Under(Game_Folder()), before);
    EXPECT_FALSE(display_->FindGameWindow());
}

// The close button in the middle of a game ends it as cleanly, the scores file untouched.
TEST_F(Screen1920x1080, CloseButtonDuringPlayEndsWithStatus0AndLeavesTheScores)
{
    const ScoreTable table = {{"ace", 900}, {"bob", 800}, {"cy", 700}, {"dee", 600}, {"ed", 500},
                              {"flo", 400}, {"gil", 300}, {"hal", 200}, {"ian", 100}, {"jo", 50}};
    Write_File(Scores_File(), Scores_Text(table));
    View(2, 1280, 960);
    Start_With({"--window"});
    ASSERT_TRUE(Wait_For_Window(20000ms)) << "no 1280x960 window\n" << Game_Output();
    ASSERT_TRUE(Wait_For_Menu(1)) << Describe_Menu(Last(), 1);
    ASSERT_NO_FATAL_FAILURE(Choose_Menu_Item(1));
    ASSERT_TRUE(Wait_For([](const Screenshot& shot) { return Shows_Text(shot, INFO_WEAPON_X, INFO_Y, "laser"); },
                         20000ms))
        << "no play after the count-down";
    display_->Close_Game_Window();
    ASSERT_NO_FATAL_FAILURE(Expect_Ends_With_Status_0("the close button in play"));
    EXPECT_EQ(Read_File(Scores_File()), Scores_Text(table));
}
