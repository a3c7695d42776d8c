// Where the game finds its data and keeps the scores, the lock that keeps two copies off
// one scores file, and the record of the window of the copy that holds it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files/running_window.h"
#include "platform/files/scores_lock.h"
#include "settings/game_places.h"
#include "tests/support/kept_place.h"
#include "tests/support/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

struct GamePlacesCase {
    const char* name;
    const char* working_folders;  // data folders present in the working directory
    bool installed_data;          // share/games/stratofire beside the executable's games/
    const char* xdg_data_home;    // null: unset
    const char* home;             // null: unset; "~": the test's own home
    bool expect_installed;
    const char* expect_scores;    // relative to the test's folder; "" for none
};

// The test list shows each case by its name.
void PrintTo(const GamePlacesCase& c, std::ostream* os)
{
    *os << c.name;
}

class GamePlaces : public ::testing::TestWithParam<GamePlacesCase>
{
protected:
    void SetUp() override
    {
        folder = Scratch_Path(std::string("places_") + GetParam().name);
        fs::create_directories(folder + "/cwd");
        fs::create_directories(folder + "/prefix/games");
    }

    KeptPlaceTYPE kept{"HOME", "XDG_DATA_HOME"};
    std::string folder;
};

TEST_P(GamePlaces, AreFoundFromTheWorkingDirectoryOrTheExecutable)
{
    const GamePlacesCase& c = GetParam();
    for (const char* p = c.working_folders; *p; ++p) {
        const char* name = *p == 'i' ? "images" : *p == 's' ? "sound" : "levels";
        fs::create_directories(folder + "/cwd/" + name);
    }
    if (c.installed_data) fs::create_directories(folder + "/prefix/share/games/stratofire/images");
    if (c.xdg_data_home) setenv("XDG_DATA_HOME", c.xdg_data_home[0] == '/' ? (folder + c.xdg_data_home).c_str() : c.xdg_data_home, 1);
    else unsetenv("XDG_DATA_HOME");
    if (c.home) setenv("HOME", (folder + "/home").c_str(), 1);
    else unsetenv("HOME");
    ASSERT_EQ(chdir((folder + "/cwd").c_str()), 0);

    GamePlacesTYPE places = Find_Game_Places(folder + "/prefix/games/stratofire");
    EXPECT_EQ(places.installed, c.expect_installed);
    if (!c.expect_installed) {
        EXPECT_EQ(places.data_folder, "");
        return;
    }
    EXPECT_EQ(places.data_folder, folder + "/prefix/share/games/stratofire");
    if (c.expect_scores[0]) EXPECT_EQ(places.scores_folder, folder + c.expect_scores);
    else EXPECT_FALSE(places.scores_folder.empty());  // from the password database
}

INSTANTIATE_TEST_SUITE_P(
    , GamePlaces,
    ::testing::Values(
        // A build folder (or any folder with the game's data) is the game's own folder.
        GamePlacesCase{"OwnFolder", "isl", true, nullptr, "~", false, ""},
        // A broken copy is still the game's own folder, for the start-up check to report.
        GamePlacesCase{"BrokenOwnFolder", "l", true, nullptr, "~", false, ""},
        GamePlacesCase{"NothingAnywhere", "", false, nullptr, "~", false, ""},
        GamePlacesCase{"InstalledWithHome", "", true, nullptr, "~", true, "/home/.local/share/stratofire"},
        GamePlacesCase{"InstalledWithXdgDataHome", "", true, "/xdg", "~", true, "/xdg/stratofire"},
        // The XDG rules ignore a relative XDG_DATA_HOME.
        GamePlacesCase{"RelativeXdgDataHomeIgnored", "", true, "xdg", "~", true, "/home/.local/share/stratofire"},
        GamePlacesCase{"InstalledWithoutHome", "", true, nullptr, nullptr, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The manual page says what the places above show: any one of the data folders makes the
// working directory the game's own.
TEST(GamePlacesManual, AnyOneDataFolderMakesTheGamesOwnFolder)
{
    std::ifstream in(STRATOFIRE_SOURCE_DIR "/packaging/stratofire.6");
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(page.find("Started from a folder that holds\n.IR images/ ,\n.I sound/\nor\n.I levels/\n"), std::string::npos)
        << page;
}

TEST(ScoresLockTest, OneHolderAtATime)
{
    const std::string folder = Scratch_Path("lock");
    fs::create_directories(folder);
    std::string why;
    EXPECT_EQ(Lock_Scores_Folder(folder, why), ScoresLock::taken);
    EXPECT_TRUE(fs::is_regular_file(folder + "/scores.lock"));
    EXPECT_EQ(fs::status(folder + "/scores.lock").permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    // flock belongs to the open file: a second opening conflicts even in this process.
    EXPECT_EQ(Lock_Scores_Folder(folder, why), ScoresLock::held_elsewhere);
    EXPECT_EQ(Lock_Scores_Folder(folder + "/missing", why), ScoresLock::unavailable);
    EXPECT_EQ(why, "scores.lock: No such file or directory");
    fs::create_directories(Scratch_Path("lock-other"));
    EXPECT_EQ(Lock_Scores_Folder(Scratch_Path("lock-other"), why), ScoresLock::taken);  // another file, another lock
}

// The lock needs only what a save needs: a folder the player can write in and pass
// through but not list (mode 0300) is locked all the same.
TEST(ScoresLockTest, AFolderThatCannotBeListedIsLockedAllTheSame)
{
    const std::string folder = Scratch_Path("lock-0300");
    fs::create_directories(folder);
    const pid_t child = fork();
    if (child == 0) {
        // Root may read any folder: the player is played by a user without privileges.
        const uid_t nobody = 65534;
        if (getuid() == 0 && (chown(folder.c_str(), nobody, nobody) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0))
            _exit(10);
        if (chmod(folder.c_str(), 0300) != 0) _exit(11);
        if (open(folder.c_str(), O_RDONLY | O_DIRECTORY) >= 0) _exit(12);  // it really cannot be read
        std::string why;
        if (Lock_Scores_Folder(folder, why) != ScoresLock::taken) _exit(13);
        if (Lock_Scores_Folder(folder, why) != ScoresLock::held_elsewhere) _exit(14);
        _exit(0);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: no user to play, 12: readable, 13: not taken, 14: taken twice";
}

// What stands where the lock file should be is never followed or waited on, and is named.
TEST(ScoresLockTest, ALockFileThatCannotBeUsedIsNamed)
{
    const std::string folder = Scratch_Path("lock-bad");
    fs::create_directories(folder + "/target");
    std::string why;
    fs::create_symlink("target", folder + "/scores.lock");
    EXPECT_EQ(Lock_Scores_Folder(folder, why), ScoresLock::unavailable);
    EXPECT_EQ(why, "scores.lock: Too many levels of symbolic links");
    fs::remove(folder + "/scores.lock");
    ASSERT_EQ(mkfifo((folder + "/scores.lock").c_str(), 0600), 0);
    EXPECT_EQ(Lock_Scores_Folder(folder, why), ScoresLock::unavailable);
    EXPECT_EQ(why.rfind("scores.lock", 0), 0u) << why;
    fs::remove(folder + "/scores.lock");
    fs::create_directories(folder + "/scores.lock");
    EXPECT_EQ(Lock_Scores_Folder(folder, why), ScoresLock::unavailable);
    EXPECT_EQ(why, "scores.lock: Is a directory");
}

// The record is read back as written; anything else in its place (it lies in the player's
// folder) is no record, and then the second copy shows its refusal in a window of its own.
TEST(RunningWindowTest, IsReadBackAsWrittenAndAnythingElseIsNoRecord)
{
    const std::string folder = Scratch_Path("running-window");
    fs::create_directories(folder);
    const std::string path = folder + "/scores.window";
    RunningWindowTYPE read;
    EXPECT_FALSE(Read_Running_Window(folder, read)) << "no record yet";

    ASSERT_TRUE(Record_Running_Window(folder, {":7.0", 0x1e00004, 4242}));
    ASSERT_TRUE(Read_Running_Window(folder, read));
    EXPECT_EQ(read.display, ":7.0");
    EXPECT_EQ(read.window, 0x1e00004u);
    EXPECT_EQ(read.pid, 4242);
    Forget_Running_Window(folder);
    EXPECT_FALSE(fs::exists(path));

    EXPECT_FALSE(Record_Running_Window(folder, {"", 5, 1})) << "a window on no display";
    EXPECT_FALSE(Record_Running_Window(folder, {":0\n1", 5, 1})) << "a display name of two lines";

    const std::vector<std::string> not_records = {
        "",
        "Stratofire window\n42\n5\n",                     // no display
        "Stratofire window\n42\n5\n:0\nmore\n",           // a line too many
        "Stratofire window\n42\n0x5\n:0\n",              // not decimal
        "Stratofire window\n-42\n5\n:0\n",
        "Stratofire window\n0\n5\n:0\n",                 // no process
        "Stratofire window\n42\n0\n:0\n",                // no window
        "Stratofire window\n42\n536870912\n:0\n",        // above X's 29 bits
        "Stratofire window\n99999999999999999999\n5\n:0\n",
        "Stratofire window\n42\n5\n\n",
        "Stratofire window\n42\n5\n:0\x1b[2J\n",         // a terminal's control sequence
        "Another window\n42\n5\n:0\n",
        "Stratofire window\n42\n5\n" + std::string(2000, 'x') + "\n",
    };
    for (const std::string& text : not_records) {
        std::ofstream(path, std::ios::binary) << text;
        EXPECT_FALSE(Read_Running_Window(folder, read)) << text;
    }
    fs::remove(path);
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    EXPECT_FALSE(Read_Running_Window(folder, read)) << "a FIFO is not waited on";
}

} // namespace
