// The installed game: run from anywhere, its data found from its executable, the player's
// scores kept in the player's own folder; and one game at a time on one scores file.

#include <filesystem>
#include <ostream>
#include <thread>

#include "tests/e2e/installed_game.h"

using namespace layout;
namespace fs = std::filesystem;

namespace {

class InstalledGame : public PlayedGame {
protected:
    // Installs the built game into a prefix of the test's own.
    void Install(const std::string& prefix) { Install_Build(prefix, Scratch_Folder() + "/install.log"); }

    // Menu, High Scores, Reset, Yes, Leave: the reset table is written when the screen is left.
    void Reset_The_Scores()
    {
        ASSERT_TRUE(Wait_For_Window(20000ms)) << Game_Output();
        ASSERT_TRUE(Wait_For_Menu(1)) << Describe_Menu(Last(), 1) << "\n" << Game_Output();
        ASSERT_NO_FATAL_FAILURE(Choose_Menu_Item(3));
        ASSERT_NO_FATAL_FAILURE(Click_And_Answer_Yes(BUTTON_X, RESET_BUTTON_Y, "Reset scores?"));
        ASSERT_TRUE(Click(BUTTON_X, SCORES_LEAVE_Y, [&](const Screenshot& shot) { return Menu_Shows(shot, 0); },
                          20000ms))
            << "the leave button did not lead back to the menu";
    }
};

struct InstallCase {
    const char* name;
    bool xdg_data_home;   // XDG_DATA_HOME set: the scores go there instead of ~/.local/share
    bool prefix_moved;    // the installed tree moved elsewhere after installing
};

// The test list shows each case by its name.
void PrintTo(const InstallCase& c, std::ostream* os)
{
    *os << c.name;
}

class InstalledGames : public InstalledGame, public ::testing::WithParamInterface<InstallCase> {};

TEST_P(InstalledGames, KeepTheScoresInThePlayersFolderAndWriteNothingElse)
{
    const InstallCase& c = GetParam();
    std::string prefix = Scratch_Folder() + "/prefix";
    ASSERT_NO_FATAL_FAILURE(Install(prefix));
    if (c.prefix_moved) {
        fs::rename(prefix, Scratch_Folder() + "/moved");
        prefix = Scratch_Folder() + "/moved";
    }
    const std::string elsewhere = Scratch_Folder() + "/elsewhere";
    fs::create_directories(elsewhere);
    GameLaunch launch;
    launch.executable = Installed_Program(prefix);
    launch.folder = elsewhere;
    std::string scores_folder = Home_Folder() + "/.local/share/stratofire";
    if (c.xdg_data_home) {
        launch.env["XDG_DATA_HOME"] = Scratch_Folder() + "/xdg-data";
        scores_folder = Scratch_Folder() + "/xdg-data/stratofire";
    }
    const std::set<std::string> installed = Files_Under(prefix);

    Start_Game(launch);
    ASSERT_NO_FATAL_FAILURE(Reset_The_Scores());

    EXPECT_EQ(Read_File(scores_folder + "/scores.dat"), Scores_Text(ScoreTable(10, {"anonymous", 0})));
    // Made for the player alone, with the folders above it that were not there.
    for (fs::path folder = scores_folder;
         folder.has_relative_path() && folder != Home_Folder() && folder != Scratch_Folder();
         folder = folder.parent_path())
        EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all) << folder;
    EXPECT_EQ(Files_Under(prefix), installed) << "the game wrote into its installed tree";
    EXPECT_TRUE(Files_Under(elsewhere).empty()) << "the game wrote into its working directory";
    EXPECT_TRUE(Game().Running());
}

INSTANTIATE_TEST_SUITE_P(, InstalledGames,
                         ::testing::Values(InstallCase{"Home", false, false}, InstallCase{"XdgDataHome", true, false},
                                           InstallCase{"MovedPrefix", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A player's folder that cannot be made is named for what stands in the way, and the game
// goes on to start without it.
TEST_F(InstalledGame, AScoresFolderThatCannotBeMadeIsNamed)
{
    const std::string prefix = Scratch_Folder() + "/prefix";
    ASSERT_NO_FATAL_FAILURE(Install(prefix));
    Write_File(Scratch_Folder() + "/not-a-folder", "");
    fs::create_symlink("loop", Scratch_Folder() + "/loop");
    const struct {
        const char* data_home;
        const char* why;
    } cases[] = {{"/not-a-folder", "Not a directory"}, {"/loop", "Too many levels of symbolic links"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data_home);
        GameLaunch launch;
        launch.executable = Installed_Program(prefix);
        launch.folder = Scratch_Folder();
        launch.env["XDG_DATA_HOME"] = Scratch_Folder() + c.data_home;
        Start_Game(launch);
        ASSERT_TRUE(Wait_For_Window(20000ms)) << Game_Output();
        const std::string said = Game_Output();
        EXPECT_NE(said.find("cannot make the folder " + Scratch_Folder() + c.data_home + "/stratofire for the high scores (" +
                            c.why + "): they will not be saved"),
                  std::string::npos)
            << said;
        Game().Kill();
    }
}

// Installed, the player's settings file is read, then the system-wide one for what the
// player's does not set; a file in the installed data folder is not read at all. Each bad
// line is named with its own file and line.
TEST_F(InstalledGame, ReadsThePlayersThenTheSystemsSettingsAndNotTheDataFolders)
{
    const std::string prefix = Scratch_Folder() + "/prefix";
    ASSERT_NO_FATAL_FAILURE(Install(prefix));
    const std::string data_file = prefix + "/share/games/stratofire/stratofire.cfg";
    const std::string player_file = Home_Folder() + "/.config/stratofire/stratofire.cfg";
    const std::string system_file = Scratch_Folder() + "/system/stratofire/stratofire.cfg";
    for (const std::string& file : {player_file, system_file}) fs::create_directories(fs::path(file).parent_path());
    Write_File(data_file, "[keys]\nfire = KEY_DATA\n");
    Write_File(player_file, "[keys]\nfire = KEY_PLAYER\n");
    Write_File(system_file, "[keys]\nfire = KEY_SYSTEM\n\n[joystick]\nmenu = strat\n");
    GameLaunch launch;
    launch.executable = Installed_Program(prefix);
    launch.folder = Scratch_Folder();
    launch.env["XDG_CONFIG_DIRS"] = Scratch_Folder() + "/system";
    Start_Game(launch);
    ASSERT_TRUE(Wait_For_Window(20000ms)) << Game_Output();
    const std::string said = Game_Output();
    EXPECT_NE(said.find("stratofire: " + player_file + ":2: unknown key name \"KEY_PLAYER\" for fire"), std::string::npos)
        << said;
    EXPECT_NE(said.find("stratofire: " + system_file + ":5: \"strat\" for menu in [joystick] is no pad button"),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("KEY_SYSTEM"), std::string::npos) << said;
    EXPECT_EQ(said.find("KEY_DATA"), std::string::npos) << said;
    Game().Kill();
}

// A second copy on the same scores file is turned away: the first, in full screen, holding
// the keyboard and the pointer, is brought to the front (here above a window laid over it),
// and the second ends by itself with status 1 and its line, without a window of its own;
// also when the second names the same display otherwise (":N.0", "unix:N"). Once the
// first is killed, the system has let go of its lock and a new copy starts as usual.
TEST_F(InstalledGame, ASecondCopyOnTheSameScoresBringsTheFirstToTheFrontAndEnds)
{
    Start_Game();
    ASSERT_TRUE(Wait_For_Window(20000ms)) << Game_Output();
    ASSERT_TRUE(Wait_For_Menu(1)) << Describe_Menu(Last(), 1);
    const unsigned long first = display_->Game_Top_Window();
    ASSERT_TRUE(Wait_For([&](const Screenshot&) { return fs::exists(Game_Folder() + "/scores.window"); }, 10000ms))
        << "the first copy did not record its window";

    for (const std::string& written : {display_->Name(), display_->Name() + ".0", "unix" + display_->Name()}) {
        SCOPED_TRACE("the second copy on " + written);
        const unsigned long cover = display_->Cover(Rect{0, 0, 640, 480});
        ASSERT_TRUE(Wait_For([&](const Screenshot& shot) { return !Menu_Shows(shot, 1); }, 5000ms));
        ProcessOptions options = Launch_Options(GameLaunch{}, "second.log");
        options.env["DISPLAY"] = written;
        ChildProcess second(options);
        const std::optional<ExitStatus> status = second.WaitForExit(Scaled(3000ms));
        ASSERT_TRUE(status.has_value()) << "the second copy still runs after 3 s";
        EXPECT_TRUE(status->exited && status->code == 1) << status->Describe();
        EXPECT_EQ(Read_File(Scratch_Folder() + "/second.log"), "stratofire: Stratofire is already running with the high "
                                                               "scores in " + Game_Folder() +
                                                                   "; only one copy can play at a time\n");
        EXPECT_EQ(display_->Find_Other_Window("Stratofire"), 0u) << "a window of the second copy's";

        // The first is in front of the window laid over it, and plays on: its menu still answers the pointer.
        EXPECT_EQ(display_->Topmost_Window(), first) << "the first copy's window is not at the top (the cover is 0x"
                                                      << std::hex << cover << ")";
        EXPECT_TRUE(Wait_For_Menu(1)) << Describe_Menu(Last(), 1);
    }
    Move_Mouse(ITEM_X, ITEM_Y[2]);
    EXPECT_TRUE(Wait_For_Menu(2)) << Describe_Menu(Last(), 2);
    EXPECT_FALSE(fs::exists(Scores_File()));

    Game().Kill();
    Start_Game();
    ASSERT_TRUE(Wait_For_Window(20000ms)) << Game_Output();
    Move_Mouse(630, 470);
    EXPECT_TRUE(Wait_For_Menu(1)) << Describe_Menu(Last(), 1) << "\n" << Game_Output();
}

} // namespace
