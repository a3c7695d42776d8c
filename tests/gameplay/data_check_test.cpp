// The start-up data check: everything a game cannot run without, named when missing.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/data_check.h"
#include "tests/support/game_fixture.h"

namespace {

using DataCheck = GameFolderTest;

// Substring test that the checks below use, so that each message is matched only in the parts that
// matter.
bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

// The folder the fixture builds holds all the data, so the check gives an empty message and
// Game_Data_Present agrees.
TEST_F(DataCheck, CompleteDataPasses)
{
    EXPECT_EQ(Check_Game_Data(), "");
    EXPECT_TRUE(Game_Data_Present());
}

TEST_F(DataCheck, NamesWhatIsMissingAndWhereToRunFrom)
{
    // what labels the case in SCOPED_TRACE, damage breaks the fresh folder, and expected lists the
    // substrings that the message must hold.
    struct Case
    {
        const char* what;
        std::function<void(GameFolder&)> damage;
        std::vector<std::string> expected;
    };
    namespace fs = std::filesystem;
    const Case cases[] = {
        {"a data folder", [](GameFolder& f) { fs::remove_all(f.Path("sound")); }, {"missing folder \"sound/\""}},
        {"every data folder",
         [](GameFolder& f) {
             // With all three folders gone, the message names each one, not only the first it
             // finds.
             for (const char* d : {"images", "sound", "levels"}) fs::remove_all(f.Path(d));
         },
         {"missing folder \"images/\"", "missing folder \"sound/\"", "missing folder \"levels/\""}},
        {"an image list", [](GameFolder& f) { fs::remove(f.Path("images/enemy_bullets.dat")); },
         {"missing file \"images/enemy_bullets.dat\""}},
        {"a screen's image list", [](GameFolder& f) { fs::remove(f.Path("images/hsimages.dat")); },
         {"missing file \"images/hsimages.dat\""}},
        {"a list without its count", [](GameFolder& f) { f.Write_Text("images/plane.dat", "plane.bmp\n"); },
         {"\"images/plane.dat\" does not start with a count"}},
        {"an image a list names",
         [](GameFolder& f) { fs::remove(f.Path("images/explode_3.bmp")); },
         {"images/explode_3.bmp\" (named in \"images/explode.dat\")"}},
        {"a list short of its images", [](GameFolder& f) { f.Write_Text("images/menu.dat", "2\n"); },
         {"\"images/menu.dat\" names 0 of the 2 images it announces"}},
        {"the level list", [](GameFolder& f) { fs::remove(f.Path("levels/level_names.dat")); },
         {"missing file \"levels/level_names.dat\""}},
        {"an image name the loader cannot take",
         [](GameFolder& f) { f.Write_Text("images/enemy.dat", "1 images/\xe9nemy.bmp\n"); },
         {"an image name in \"images/enemy.dat\" is not valid UTF-8"}},
        {"a picture the loader cannot take",
         [](GameFolder& f) { f.Write_Text("images/explode_3.bmp", "not a picture\n"); },
         {"images/explode_3.bmp\" (named in \"images/explode.dat\") is not a BMP file"}},
        {"a level list announcing more than it can hold",
         [](GameFolder& f) {
             // The count 2000000000 is over the 1000000 limit of a string list, so the message
             // gives both numbers and does not report the six names.
             f.Write_Text("levels/level_names.dat", "2000000000 levels/level1.dat levels/level2.dat levels/level3.dat "
                                                    "levels/level4.dat levels/level5.dat levels/level6.dat\n");
         },
         {"\"levels/level_names.dat\" announces 2000000000 level files, more than a list can hold (1000000)"}},
        {"a level list of five",
         [](GameFolder& f) { f.Write_Levels({"0", "0", "0", "0", "0"}); },
         {"\"levels/level_names.dat\" names 5 level files; the game needs 6"}},
        {"a level list announcing six and naming four",
         [](GameFolder& f) {
             // The count announces 6, but only the four names present are reported against the six
             // the game needs.
             f.Write_Text("levels/level_names.dat", "6 levels/level1.dat levels/level2.dat levels/level3.dat "
                                                    "levels/level4.dat\n");
         },
         {"names 4 level files; the game needs 6"}},
        {"a level file it names", [](GameFolder& f) { fs::remove(f.Path("levels/level6.dat")); },
         {"missing level file \"levels/level6.dat\" (named in \"levels/level_names.dat\")"}},
    };
    // Every case damages a new folder, so one case's damage never carries into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Goes back to old_dir_ first, so the working directory is not inside the folder that the
        // assignment below replaces.
        std::filesystem::current_path(old_dir_);
        folder_ = std::make_unique<GameFolder>();
        // The check looks for its data relative to the working directory, so it must run from
        // inside the new folder; the message also reports that directory.
        std::filesystem::current_path(folder_->Path(""));
        c.damage(*folder_);

        // Whatever is missing, the message always ends with where to run the game from and what
        // the current folder is, and Game_Data_Present reports false.
        std::string message = Check_Game_Data();
        for (const std::string& part : c.expected) EXPECT_TRUE(Contains(message, part)) << message;
        EXPECT_TRUE(Contains(message, "Run stratofire from the folder that holds images/, sound/ and levels/"))
            << message;
        EXPECT_TRUE(Contains(message, "the current folder is " + std::filesystem::current_path().string()))
            << message;
        EXPECT_FALSE(Game_Data_Present());
    }
}

// The seventh entry names a file that the check does not require, because only the first six level
// files are checked.
TEST_F(DataCheck, OnlyTheSixLevelsPlayedAreNeeded)
{
    folder_->Write_Text("levels/level_names.dat",
                        "7 levels/level1.dat levels/level2.dat levels/level3.dat levels/level4.dat "
                        "levels/level5.dat levels/level6.dat levels/never_played.dat\n");
    EXPECT_EQ(Check_Game_Data(), "");
}
