// What the desktop sees of the game: its window's class, title and icon, read back with
// xprop as a dock reads them; and a refusal at start-up, which a player started from the
// menu sees in a window of the game's own before the program ends.

#include <cstdio>
#include <functional>
#include <regex>
#include <thread>

#include "tests/e2e/harness.h"

using namespace layout;

namespace {

std::string Hex(unsigned long window)
{
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", window);
    return text;
}

class Desktop : public PlayedGame {
protected:
    // xprop's lines for the properties a desktop knows a window by.
    std::string Xprop(unsigned long window)
    {
        static int run = 0;
        ProcessOptions xprop;
        xprop.argv = {Find_Program("xprop"), "-display", display_->Name(), "-id", Hex(window),
                      "WM_CLASS", "WM_NAME", "_NET_WM_NAME", "_NET_WM_ICON"};
        xprop.output_file = Scratch_Folder() + "/xprop-" + std::to_string(++run) + ".log";
        const ExitStatus status = Run_To_End(xprop, 10000ms);
        EXPECT_TRUE(status.exited && status.code == 0) << status.Describe();
        return Read_File(xprop.output_file);
    }

    // The game's class and title, and its icon.
    // They come just after the window shows: xprop is asked again for a few seconds.
    ::testing::AssertionResult Has_The_Games_Identity(unsigned long window)
    {
        const auto end = std::chrono::steady_clock::now() + Scaled(5000ms);
        for (;;) {
            const std::string said = Xprop(window);
            const std::string fault = Identity_Fault(said);
            if (fault.empty()) return ::testing::AssertionSuccess();
            if (std::chrono::steady_clock::now() >= end)
                return ::testing::AssertionFailure() << fault << " in xprop's\n" << said;
            std::this_thread::sleep_for(100ms);
        }
    }

    static std::string Identity_Fault(const std::string& said)
    {
        for (const char* line : {"WM_CLASS(STRING) = \"stratofire\", \"Stratofire\"\n",
                                 "WM_NAME(STRING) = \"Stratofire\"\n", "_NET_WM_NAME(UTF8_STRING) = \"Stratofire\"\n"})
            if (said.find(line) == std::string::npos) return std::string("no ") + line;
        std::string sizes;
        const std::regex icon("Icon \\(([0-9]+) x ([0-9]+)\\):");
        for (std::sregex_iterator at(said.begin(), said.end(), icon), end; at != end; ++at)
            sizes += (sizes.empty() ? "" : " ") + (*at)[1].str() + "x" + (*at)[2].str();
        // One size, the largest, as SDL takes it: docks scale it to theirs.
        if (sizes != "128x128") return "the icon's sizes are \"" + sizes + "\"";
        return "";
    }

    // No such window is left on the screen (the server may take a moment after the program's end).
    bool Message_Window_Gone()
    {
        const auto end = std::chrono::steady_clock::now() + 2000ms;
        while (display_->Find_Other_Window("Stratofire")) {
            if (std::chrono::steady_clock::now() >= end) return false;
            std::this_thread::sleep_for(20ms);
        }
        return true;
    }

    // The whole screen, saved for the eye when screenshots are asked for.
    void Save_Screen(const std::string& name) { Save_Screenshot(display_->Capture_Screen(), name); }
};

struct IdentityCase {
    const char* name;
    int screen_width, screen_height;
    std::vector<std::string> arguments;
    PictureView view;
};

void PrintTo(const IdentityCase& c, std::ostream* os)
{
    *os << c.name;
}

class WindowIdentity : public Desktop, public ::testing::WithParamInterface<IdentityCase> {
protected:
    WindowIdentity()
    {
        screen_width_ = GetParam().screen_width;
        screen_height_ = GetParam().screen_height;
    }
};

TEST_P(WindowIdentity, IsTheGamesClassTitleAndIcon)
{
    const IdentityCase& c = GetParam();
    display_->View_Picture(c.view);
    GameLaunch launch;
    launch.arguments = c.arguments;
    Start_Game(launch);
    ASSERT_TRUE(Wait_For_Window(20000ms)) << Game_Output();
    const unsigned long top = display_->Game_Top_Window();
    ASSERT_NE(top, 0u);
    EXPECT_TRUE(Has_The_Games_Identity(top));
}

// Full screen on a 640x480 screen, full screen scaled on a larger one, and a window.
INSTANTIATE_TEST_SUITE_P(, WindowIdentity,
                         ::testing::Values(IdentityCase{"PlainFullScreen", 640, 480, {}, PictureView{}},
                                           IdentityCase{"ScaledFullScreen", 1280, 1024, {}, {2, 0, 32, 1280, 1024}},
                                           IdentityCase{"Window", 1280, 1024, {"--window", "--scale", "1"}, {1, 0, 0, 640, 480}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first copy plays in a window: in full screen the library holds the keyboard and
// the pointer for itself, and nothing else on the screen could be worked.
class SecondCopy : public Desktop {
protected:
    SecondCopy()
    {
        screen_width_ = 1280;
        screen_height_ = 1024;
    }
};

// Where the first copy's window cannot be found (its record names a window that is gone),
// a second copy on the same scores says so in a window as well as on the terminal, and
// ends with status 1 once the window is closed: by Enter, by Esc, by a click on OK, by the
// close button, or by itself after 15 s. The copy left to time out waits while the others
// are closed, each over it.
TEST_F(SecondCopy, WhereTheFirstCopysWindowIsGoneShowsItsRefusalInAWindowUntilItIsClosed)
{
    ASSERT_NO_FATAL_FAILURE(Start_In_A_Window());
    ASSERT_TRUE(Wait_For_Menu(1)) << Describe_Menu(Last(), 1);
    const std::string record = Game_Folder() + "/scores.window";
    ASSERT_TRUE(Wait_For([&](const Screenshot&) { return Read_File(record).find(display_->Name()) != std::string::npos; },
                         10000ms))
        << "the first copy did not record its window";
    Write_File(record, "Stratofire window\n" + std::to_string(Game().Pid()) + "\n" +
                           std::to_string(display_->Gone_Window()) + "\n" + display_->Name() + "\n");

    const std::string refusal = "stratofire: Stratofire is already running with the high scores in " + Game_Folder() +
                                "; only one copy can play at a time\n";
    int run = 0;
    auto log_of = [&](int copy) { return Scratch_Folder() + "/second-" + std::to_string(copy) + ".log"; };
    // A second copy started, with its message window up and waiting; 0 when none came.
    auto start_second = [&](std::unique_ptr<ChildProcess>& second) {
        second = std::make_unique<ChildProcess>(Launch_Options(GameLaunch{}, "second-" + std::to_string(++run) + ".log"));
        return Wait_For_Message_Window(*second, 20000ms);
    };

    std::unique_ptr<ChildProcess> waiting;
    ASSERT_NE(start_second(waiting), 0u) << "no message window\n" << Read_File(log_of(run));
    const auto waiting_shown = std::chrono::steady_clock::now();
    Save_Screen("refusal-already-running.png");

    struct CloseCase {
        const char* what;
        std::function<void(unsigned long)> close;
    };
    const CloseCase cases[] = {
        {"Enter", [this](unsigned long) { display_->Key("Return", true), display_->Key("Return", false); }},
        {"Esc", [this](unsigned long) { display_->Key("Escape", true), display_->Key("Escape", false); }},
        {"a click on OK",
         [this](unsigned long window) {
             // The OK button is centred at the foot of the box, a margin above its edge.
             const Rect area = display_->Window_Area(window);
             const Rect game = display_->Window_Area(display_->Game_Top_Window());
             // The pointer moves in the picture's pixels: from the game window's corner.
             display_->MoveMouse(area.x + area.w / 2 - game.x, area.y + area.h - 40 - game.y);
             display_->MouseButton(true);
             display_->MouseButton(false);
         }},
        {"the close button", [this](unsigned long window) { display_->Close_Window(window); }},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<ChildProcess> second;
        const unsigned long window = start_second(second);
        ASSERT_NE(window, 0u) << "no message window\n" << Read_File(log_of(run));
        EXPECT_NE(Xprop(window).find("_NET_WM_NAME(UTF8_STRING) = \"Stratofire\"\n"), std::string::npos) << Xprop(window);
        // It waits for the player.
        std::this_thread::sleep_for(300ms);
        ASSERT_TRUE(second->Running());

        c.close(window);
        const std::optional<ExitStatus> status = second->WaitForExit(Scaled(10000ms));
        ASSERT_TRUE(status.has_value()) << "the second copy still runs after its window was closed";
        EXPECT_TRUE(status->exited && status->code == 1) << status->Describe();
        EXPECT_EQ(Read_File(log_of(run)), refusal);
    }

    // The one left alone goes after 15 s.
    EXPECT_TRUE(waiting->Running()) << "gone before its time";
    const std::optional<ExitStatus> timed_out = waiting->WaitForExit(Scaled(20000ms));
    ASSERT_TRUE(timed_out.has_value()) << "the message window did not go by itself";
    EXPECT_GE(std::chrono::steady_clock::now() - waiting_shown, 14500ms);
    EXPECT_TRUE(timed_out->exited && timed_out->code == 1) << timed_out->Describe();
    EXPECT_EQ(Read_File(log_of(1)), refusal);
    EXPECT_TRUE(Message_Window_Gone());

    // The first plays on.
    Move_Mouse(ITEM_X, ITEM_Y[2]);
    EXPECT_TRUE(Wait_For_Menu(2)) << Describe_Menu(Last(), 2);
}

} // namespace
