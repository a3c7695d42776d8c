// What comes from outside the game while it runs: signals, a file-size limit, and the X
// server going away. A signal ignored at start stays ignored; any other of the library's
// signals ends the game with that signal, promptly and without a core; a write past the
// file-size limit fails and the game plays on; a lost display ends it with status 1 and
// one line, wherever it happens.

#include "tests/e2e/harness.h"

#include <csignal>
#include <cstring>
#include <sstream>

using namespace layout;

namespace {

enum class Where { menu, play };

const char* Name_Of(Where where)
{
    return where == Where::menu ? "the menu" : "play";
}

// The game's output without ALSA's complaints about the missing card.
std::vector<std::string> Own_Lines(const std::string& output)
{
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("ALSA lib ", 0) != 0) lines.push_back(line);
    return lines;
}

class OutsideEvents : public PlayedGame {
protected:
    // Starts the game and brings it to the menu, or into play (the info bar shows).
    void Start_And_Reach(Where where)
    {
        Move_Mouse(630, 470);  // away from the items, where a case before may have left it
        Start_Game("", true);
        ASSERT_TRUE(Wait_For_Window(20000ms)) << Game_Output();
        ASSERT_TRUE(Wait_For_Menu(1)) << Describe_Menu(Last(), 1);
        if (where == Where::play) {
            ASSERT_NO_FATAL_FAILURE(Choose_Menu_Item(1));
            ASSERT_TRUE(Wait_For([](const Screenshot& shot) { return Shows_Text(shot, 45, INFO_Y, "Score:"); },
                                 15000ms))
                << "no info bar after play";
        }
    }

    // A private X server again, for the next case, after the last one was taken away.
    void Fresh_Display(const std::string& name)
    {
        display_ = std::make_unique<PrivateDisplay>(Game_Folder() + "/../xvfb-" + name + ".log");
    }
};

} // namespace

TEST_F(OutsideEvents, ASignalIgnoredAtStartStaysIgnored)
{
    for (int number : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(strsignal(number));
        Ignore_At_Start({number});
        ASSERT_NO_FATAL_FAILURE(Start_And_Reach(Where::menu));
        kill(Game().Pid(), number);
        kill(Game().Pid(), number);
        // Still the live menu: it follows the pointer, and keeps running meanwhile.
        Move_Mouse(ITEM_X, ITEM_Y[2]);
        EXPECT_TRUE(Wait_For_Menu(2, 10000ms)) << Describe_Menu(Last(), 2) << "\n" << Game_Output();
        Move_Mouse(ITEM_X, ITEM_Y[3]);
        EXPECT_TRUE(Wait_For_Menu(3, 10000ms)) << Describe_Menu(Last(), 3) << "\n" << Game_Output();
        ASSERT_TRUE(Game().Running()) << Game().WaitForExit(0ms)->Describe() << "\n" << Game_Output();
        EXPECT_EQ(Game_Output().find("Shutting down"), std::string::npos) << Game_Output();
        Game().Kill();
    }
}

TEST_F(OutsideEvents, ASignalEndsTheGameWithThatSignal)
{
    struct Case {
        int number;
        Where where;
    };
    // In play the screen is being drawn most of the time, where the library's handler
    // cannot shut it down cleanly and takes its other way out: several rounds of each.
    const Case cases[] = {{SIGINT, Where::menu}, {SIGTERM, Where::menu}, {SIGINT, Where::play},
                          {SIGTERM, Where::play}, {SIGINT, Where::play}, {SIGTERM, Where::play}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(strsignal(c.number)) + " in " + Name_Of(c.where));
        ASSERT_NO_FATAL_FAILURE(Start_And_Reach(c.where));
        kill(Game().Pid(), c.number);
        auto status = Game().WaitForExit(Scaled(5000ms));
        ASSERT_TRUE(status.has_value()) << "still running 5 s after the signal\n" << Game_Output();
        EXPECT_FALSE(status->exited) << status->Describe() << "\n" << Game_Output();
        EXPECT_EQ(status->signal, c.number) << status->Describe() << "\n" << Game_Output();
        EXPECT_FALSE(status->core_dumped) << Game_Output();
    }
}

// Under `ulimit -f 0` no file can grow at all: the record of the game's window, written
// once the window is there, fails instead of ending the game (by SIGXFSZ, status 153), and
// nothing is left of it, not even its temporary file.
TEST_F(OutsideEvents, UnderAFileSizeLimitOfNothingTheGameStartsAndPlays)
{
    Limit_File_Size_At_Start(0);
    ASSERT_NO_FATAL_FAILURE(Start_And_Reach(Where::play));
    ASSERT_TRUE(Game().Running()) << Game().WaitForExit(0ms)->Describe() << "\n" << Game_Output();
    for (const std::string& file : Files_Under(Game_Folder())) {
        EXPECT_EQ(file.find("scores.window"), std::string::npos) << file;
        EXPECT_FALSE(file.size() > 4 && file.compare(file.size() - 4, 4, ".tmp") == 0) << file;
    }
    Game().Kill();
}

TEST_F(OutsideEvents, ALostDisplayEndsTheGameWithStatusOneAndOneLine)
{
    const Where places[] = {Where::menu, Where::play, Where::menu, Where::play};
    int round = 0;
    for (Where where : places) {
        SCOPED_TRACE(std::string("lost in ") + Name_Of(where) + ", round " + std::to_string(round));
        if (!display_) Fresh_Display(std::to_string(round));
        ++round;
        ASSERT_NO_FATAL_FAILURE(Start_And_Reach(where));
        const std::string name = display_->Name();
        display_.reset();  // the X server ends under the running game
        auto status = Game().WaitForExit(Scaled(10000ms));
        ASSERT_TRUE(status.has_value()) << "still running 10 s after the display went\n" << Game_Output();
        EXPECT_TRUE(status->exited && status->code == 1) << status->Describe() << "\n" << Game_Output();
        const std::vector<std::string> lines = Own_Lines(Game_Output());
        ASSERT_EQ(lines.size(), 1u) << Game_Output();
        EXPECT_EQ(lines[0], "stratofire: lost the connection to the X display \"" + name + "\"; the game ends");
    }
}
