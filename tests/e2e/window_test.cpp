// The game's window and sound through SDL as a player meets them: Alt+Enter between full
// screen and a window, full screen under a window manager and its close shortcut, the
// pointer in the picture's middle, the picture through SDL's renderer or the processor as
// the settings ask, and a sound device missing or going away.

#include <map>
#include <sstream>
#include <thread>

#include "tests/e2e/harness.h"

using namespace layout;

namespace {

class GameWindow : public PlayedGame {
protected:
    GameWindow()
    {
        screen_width_ = 1920;
        screen_height_ = 1080;
    }

    // Full screen on 1920x1080 shows the picture at 2x in its middle; a window holds it at 2x.
    void View_Full_Screen() { display_->View_Picture({2, 320, 60, 1920, 1080}); }
    void View_Window() { display_->View_Picture({2, 0, 0, 1280, 960}); }

    void Press_Alt_Enter()
    {
        display_->Key("Alt_L", true);
        display_->Key("Return", true);
        std::this_thread::sleep_for(100ms);
        display_->Key("Return", false);
        display_->Key("Alt_L", false);
    }

    // The game started with `settings` in its folder's settings file and --verbose, up to its menu.
    void Start_With_Settings(const std::string& settings, std::map<std::string, std::string> env = {})
    {
        Write_File(Game_Folder() + "/stratofire.cfg", settings);
        GameLaunch launch;
        launch.arguments = {"--verbose"};
        launch.env = std::move(env);
        View_Full_Screen();
        Start_Game(launch);
        ASSERT_TRUE(Wait_For_Window(20000ms)) << Game_Output();
        ASSERT_TRUE(Wait_For_Menu(1)) << Describe_Menu(Last(), 1) << "\n" << Game_Output();
    }

    // The lines the game wrote on stderr that start with `start`.
    int Lines_Starting(const std::string& start)
    {
        std::istringstream lines(Game_Output());
        int count = 0;
        for (std::string line; std::getline(lines, line);) count += line.rfind(start, 0) == 0;
        return count;
    }
};

// Alt+Enter makes the full screen a window of the window's own scale and back, and is no
// Enter of the menu's: Play stays lit, no game starts.
TEST_F(GameWindow, AltEnterSwitchesToAWindowAndBackEachAtItsScale)
{
    View_Full_Screen();
    Start_Game();
    ASSERT_TRUE(Wait_For_Window(20000ms)) << Game_Output();
    ASSERT_TRUE(Wait_For_Menu(1)) << Describe_Menu(Last(), 1);

    Press_Alt_Enter();
    View_Window();
    ASSERT_TRUE(display_->WaitForGameWindow(Scaled(10000ms))) << "no 1280x960 window after Alt+Enter";
    display_->FocusGame();
    EXPECT_TRUE(Wait_For_Menu(1)) << Describe_Menu(Last(), 1);
    EXPECT_EQ(display_->Capture_Fault(), "");

    Press_Alt_Enter();
    View_Full_Screen();
    ASSERT_TRUE(display_->WaitForGameWindow(Scaled(10000ms))) << "no full screen after the second Alt+Enter";
    EXPECT_TRUE(Wait_For_Menu(1)) << Describe_Menu(Last(), 1);
    EXPECT_EQ(display_->Capture_Fault(), "");
    EXPECT_TRUE(Game().Running());
}

// Under a window manager full screen is the manager's (_NET_WM_STATE_FULLSCREEN), so its
// shortcuts work there: Alt+Enter gives a window of the manager's and back, and Alt+F4
// closes the game as its close button does, status 0.
TEST_F(GameWindow, UnderAWindowManagerFullScreenIsItsAndItsCloseShortcutEndsTheGame)
{
    ProcessOptions manager;
    manager.argv = {Find_Program("openbox"), "--config-file", "/etc/xdg/openbox/rc.xml"};
    manager.env = {{"DISPLAY", display_->Name()}, {"HOME", Home_Folder()}};
    manager.output_file = Scratch_Folder() + "/openbox.log";
    ChildProcess openbox(manager);
    ASSERT_TRUE(Wait_For([&](const Screenshot&) { return display_->Window_Manager_Ready(); }, 10000ms));

    View_Full_Screen();
    GameLaunch launch;
    launch.exit_checked = true;
    Start_Game(launch);
    ASSERT_TRUE(Wait_For_Window(20000ms)) << Game_Output();
    ASSERT_TRUE(Wait_For_Menu(1)) << Describe_Menu(Last(), 1);
    EXPECT_TRUE(display_->Full_Screen_State(display_->FindGameWindow()));

    Press_Alt_Enter();
    View_Window();
    ASSERT_TRUE(display_->WaitForGameWindow(Scaled(10000ms))) << "no 1280x960 window after Alt+Enter";
    EXPECT_FALSE(display_->Full_Screen_State(display_->FindGameWindow()));
    // The manager places the window where it likes, and may move it once it shows; the
    // pointer, left where it was on the screen, is put back where the menu is not compared.
    EXPECT_TRUE(Wait_For(
        [&](const Screenshot&) {
            if (!display_->FindGameWindow()) return false;
            Nudge_Pointer();
            return Menu_Shows(Capture(), 1);
        },
        10000ms))
        << Describe_Menu(Last(), 1);
    Press_Alt_Enter();
    View_Full_Screen();
    ASSERT_TRUE(display_->WaitForGameWindow(Scaled(10000ms))) << "no full screen after the second Alt+Enter";
    EXPECT_TRUE(Wait_For([&](const Screenshot&) { return display_->Full_Screen_State(display_->FindGameWindow()); },
                         5000ms));

    display_->Key("Alt_L", true);
    display_->Key("F4", true);
    display_->Key("F4", false);
    display_->Key("Alt_L", false);
    const std::optional<ExitStatus> status = Game().WaitForExit(Scaled(10000ms));
    ASSERT_TRUE(status.has_value()) << "Alt+F4 left the game running";
    EXPECT_TRUE(status->exited && status->code == 0) << status->Describe() << "\n" << Game_Output();
}

// In a window the pointer starts in the picture's middle, as in full screen: not over a
// menu item, where a first Enter would choose it.
TEST_F(GameWindow, InAWindowThePointerStartsInThePicturesMiddle)
{
    ASSERT_NO_FATAL_FAILURE(Start_In_A_Window());
    EXPECT_TRUE(Wait_For([&](const Screenshot&) { return display_->PointerAt(320, 240); }, 5000ms))
        << "the pointer is not in the middle of the picture";
}

// The settings can send the picture through SDL's renderer (here OpenGL drawn by the
// processor, as on these machines) or the processor's writing, and the picture is the same.
TEST_F(GameWindow, ThePictureIsTheSameThroughTheRendererTheSettingsAskFor)
{
    ASSERT_NO_FATAL_FAILURE(Start_With_Settings("[display]\nrenderer = gpu\n"));
    EXPECT_EQ(display_->Capture_Fault(), "");
    EXPECT_EQ(Lines_Starting("stratofire: SDL's renderer draws the picture (opengl"), 1) << Game_Output();
}

// A renderer that cannot be made (no OpenGL library) costs one line: the processor draws.
TEST_F(GameWindow, ARendererThatCannotBeMadeLeavesThePictureToTheProcessor)
{
    ASSERT_NO_FATAL_FAILURE(Start_With_Settings("[display]\nrenderer = gpu\n",
                                                {{"SDL_OPENGL_LIBRARY", "/nonexistent/libGL.so.1"}}));
    EXPECT_EQ(display_->Capture_Fault(), "");
    EXPECT_EQ(Lines_Starting("stratofire: the graphics card cannot draw the picture (no OpenGL"), 1) << Game_Output();
    EXPECT_EQ(Lines_Starting("stratofire: the processor writes the picture into the window"), 1) << Game_Output();
}

// Without a sound device, or with one that goes away in play, one line says so and a game
// plays on in silence.
TEST_F(GameWindow, ASoundDeviceMissingOrGoneCostsOneLineAndTheGamePlaysOn)
{
    struct Case {
        const char* what;
        std::map<std::string, std::string> env;
        const char* line;
    } cases[] = {
        {"no device", {{"SDL_AUDIODRIVER", "nosuchdriver"}}, "stratofire: no sound device ("},
        // A disk that takes nothing: the device fails at its first write.
        {"gone", {{"SDL_DISKAUDIOFILE", "/dev/full"}}, "stratofire: the sound device went away"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Start_With_Settings("", c.env));
        ASSERT_TRUE(Hold_Key("Return", [&](const Screenshot& shot) { return !Menu_Shows(shot, 1); }));
        EXPECT_TRUE(Wait_For([](const Screenshot& shot) { return Shows_Text(shot, 485, INFO_Y, "Weapon:"); }, 20000ms))
            << "no play";
        EXPECT_EQ(Lines_Starting(c.line), 1) << Game_Output();
    }
}

} // namespace
