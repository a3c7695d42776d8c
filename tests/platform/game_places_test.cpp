// Where the game finds its data and keeps the scores, and the lock that keeps two copies
// off one scores file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>

#include <unistd.h>

#include "platform/files/game_places.h"
#include "platform/files/scores_lock.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/kept_place.h"

namespace fs = std::filesystem;

namespace {

struct PlacesCase {
    const char* name;
    const char* working_folders;  // data folders present in the working directory
    bool installed_data;          // share/games/stratofire beside the executable's games/
    const char* xdg_data_home;    // null: unset
    const char* home;             // null: unset; "~": the test's own home
    bool expect_installed;
    const char* expect_scores;    // relative to the test's folder; "" for none
};

// The test list shows each case by its name.
void PrintTo(const PlacesCase& c, std::ostream* os)
{
    *os << c.name;
}

class GamePlaces : public ::testing::TestWithParam<PlacesCase>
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
    const PlacesCase& c = GetParam();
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
        PlacesCase{"OwnFolder", "isl", true, nullptr, "~", false, ""},
        // A broken copy is still the game's own folder, for the start-up check to report.
        PlacesCase{"BrokenOwnFolder", "l", true, nullptr, "~", false, ""},
        PlacesCase{"NothingAnywhere", "", false, nullptr, "~", false, ""},
        PlacesCase{"InstalledWithHome", "", true, nullptr, "~", true, "/home/.local/share/stratofire"},
        PlacesCase{"InstalledWithXdgDataHome", "", true, "/xdg", "~", true, "/xdg/stratofire"},
        // The XDG rules ignore a relative XDG_DATA_HOME.
        PlacesCase{"RelativeXdgDataHomeIgnored", "", true, "xdg", "~", true, "/home/.local/share/stratofire"},
        PlacesCase{"InstalledWithoutHome", "", true, nullptr, nullptr, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScoresLockTest, OneHolderAtATime)
{
    const std::string folder = Scratch_Path("lock");
    fs::create_directories(folder);
    EXPECT_EQ(Lock_Scores_Folder(folder), ScoresLock::taken);
    // flock belongs to the open file: a second opening conflicts even in this process.
    EXPECT_EQ(Lock_Scores_Folder(folder), ScoresLock::held_elsewhere);
    EXPECT_EQ(Lock_Scores_Folder(folder + "/missing"), ScoresLock::unavailable);
    fs::create_directories(Scratch_Path("lock-other"));
    EXPECT_EQ(Lock_Scores_Folder(Scratch_Path("lock-other")), ScoresLock::taken);  // another file, another lock
}

} // namespace
