// Bad data the game finds before it sets the screen mode: the real executable, run with no
// display in a scratch copy of the game folder, must refuse to start, say what is wrong
// and where to run from, and end with status 1 without ever starting the library.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/robustness/run_program.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/text_files.h"

namespace {

namespace fs = std::filesystem;

// The game folder of this build, its files linked rather than copied, so a test can
// remove or replace any of them without touching the real one.
class GameCopy
{
public:
    GameCopy()
    {
        static int serial = 0;
        root_ = Scratch_Path("game_copy_" + std::to_string(serial++));
        fs::create_directories(root_);
        for (const char* folder : {"images", "sound", "levels"}) {
            fs::create_directories(root_ / folder);
            for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(STRATOFIRE_GAME_DIR) / folder))
                fs::create_symlink(entry.path(), root_ / folder / entry.path().filename());
        }
    }
    ~GameCopy()
    {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    fs::path Path(const std::string& name) const { return root_ / name; }

    // The first image an image list names.
    std::string First_Image(const std::string& list) const
    {
        std::ifstream in(Path(list));
        int count = 0;
        std::string name;
        in >> count >> name;
        return name;
    }

    ProgramRun Run() const { return Run_Program(STRATOFIRE_EXECUTABLE, root_.string()); }

private:
    fs::path root_;
};

struct Damage
{
    const char* row;
    std::function<void(GameCopy&)> damage;
    std::vector<std::string> expected;  // parts of the message
};

void Expect_Refusal(const Damage& c, const ProgramRun& run)
{
    SCOPED_TRACE(c.row);
    ASSERT_FALSE(run.timed_out);
    EXPECT_TRUE(run.exited) << "ended by signal " << run.status << "\n" << run.output;
    EXPECT_EQ(run.status, 1) << run.output;
    for (const std::string& part : c.expected) EXPECT_NE(run.output.find(part), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Run stratofire from the folder that holds images/, sound/ and levels/"),
              std::string::npos)
        << run.output;
    // Refused by the data check, not by a failed start of the library without a display.
    EXPECT_EQ(run.output.find("cannot start the Allegro library"), std::string::npos) << run.output;
}

void Run_Cases(const std::vector<Damage>& cases)
{
    for (const Damage& c : cases) {
        GameCopy game;
        c.damage(game);
        Expect_Refusal(c, game.Run());
    }
}

} // namespace

TEST(StartUp, MissingDataFolderIsNamed)
{
    Run_Cases({
        {"sound/ missing", [](GameCopy& g) { fs::remove_all(g.Path("sound")); }, {"missing folder \"sound/\""}},
        {"every folder missing",
         [](GameCopy& g) {
             for (const char* f : {"images", "sound", "levels"}) fs::remove_all(g.Path(f));
         },
         {"missing folder \"images/\"", "missing folder \"levels/\""}},
    });
}

TEST(StartUp, MissingListFileIsNamed)
{
    Run_Cases({
        {"image list", [](GameCopy& g) { fs::remove(g.Path("images/enemy.dat")); },
         {"missing file \"images/enemy.dat\""}},
        {"level list", [](GameCopy& g) { fs::remove(g.Path("levels/level_names.dat")); },
         {"missing file \"levels/level_names.dat\""}},
    });
}

TEST(StartUp, MissingImageIsNamedWithItsList)
{
    GameCopy probe;
    const std::string image = probe.First_Image("images/explode.dat");
    ASSERT_FALSE(image.empty());
    Run_Cases({
        {"explosion image", [image](GameCopy& g) { fs::remove(g.Path(image)); },
         {"missing image \"" + image + "\" (named in \"images/explode.dat\")"}},
    });
}

TEST(StartUp, CorruptBmpIsNamedWithWhatIsWrong)
{
    GameCopy probe;
    const std::string image = probe.First_Image("images/plane.dat");
    ASSERT_FALSE(image.empty());
    const std::string good = Read_File(probe.Path(image));
    ASSERT_GT(good.size(), 54u);
    std::string lowest_height = good;
    lowest_height.replace(22, 4, std::string("\x00\x00\x00\x80", 4));  // height INT_MIN
    const std::string named = "the image \"" + image + "\" (named in \"images/plane.dat\")";
    Run_Cases({
        {"not a picture", [image](GameCopy& g) { Write_File(g.Path(image), "this is no picture\n"); },
         {named + " is not a BMP file"}},
        {"empty file", [image](GameCopy& g) { Write_File(g.Path(image), ""); }, {named + " is not a BMP file"}},
        {"cut short", [image, good](GameCopy& g) { Write_File(g.Path(image), good.substr(0, good.size() / 2)); },
         {named + " is cut short"}},
        {"impossible height", [image, lowest_height](GameCopy& g) { Write_File(g.Path(image), lowest_height); },
         {named + " has a width or height outside 1 to 4096 pixels"}},
    });
}

TEST(StartUp, ImageNameTheLoaderCannotTakeIsRefused)
{
    Run_Cases({
        {"5,000-character name",
         [](GameCopy& g) { Write_File(g.Path("images/enemy.dat"), "1 images/" + std::string(5000, 'e') + ".bmp\n"); },
         {"an image name in \"images/enemy.dat\" is 1024 bytes long or longer"}},
        {"name cut inside a UTF-8 sequence",
         [](GameCopy& g) { Write_File(g.Path("images/enemy.dat"), "1 images/enemy\xc3\n"); },
         {"an image name in \"images/enemy.dat\" is not valid UTF-8"}},
    });
}

TEST(StartUp, LevelListTooShortIsRefused)
{
    Run_Cases({
        {"five levels",
         [](GameCopy& g) {
             std::string list = "5\n";
             for (int i = 1; i <= 5; ++i) list += "levels/level" + std::to_string(i) + ".dat\n";
             Write_File(g.Path("levels/level_names.dat"), list);
         },
         {"\"levels/level_names.dat\" names 5 level files; the game needs 6"}},
        {"a count of six over two names",
         [](GameCopy& g) { Write_File(g.Path("levels/level_names.dat"), "6 levels/level1.dat levels/level2.dat\n"); },
         {"names 2 level files; the game needs 6"}},
        {"no count", [](GameCopy& g) { Write_File(g.Path("levels/level_names.dat"), "levels/level1.dat\n"); },
         {"\"levels/level_names.dat\" does not start with a count of 0 or more"}},
        {"negative count", [](GameCopy& g) { Write_File(g.Path("levels/level_names.dat"), "-6\n"); },
         {"\"levels/level_names.dat\" does not start with a count of 0 or more"}},
    });
}

// Each image list must hold as many images as the code that draws from it indexes;
// a shorter one used to pass here and end the game later at the first missing index.
TEST(StartUp, ImageListShorterThanTheGameUsesIsRefused)
{
    auto list_of = [](const std::string& list, int count) {
        return [list, count](GameCopy& g) {
            std::ifstream in(g.Path(list));
            int announced = 0;
            in >> announced;
            std::string names = std::to_string(count) + "\n";
            std::string name;
            for (int i = 0; i < count && in >> name; ++i) names += name + "\n";
            Write_File(g.Path(list), names);
        };
    };
    Run_Cases({
        {"three shot images", list_of("images/bullets.dat", 3),
         {"\"images/bullets.dat\" lists 3 images; the game needs 4 (one shot per weapon)"}},
        {"no enemy images", list_of("images/enemy.dat", 0),
         {"\"images/enemy.dat\" lists 0 images; the game needs 4 (one per enemy type)"}},
        {"no plane images", list_of("images/plane.dat", 0), {"\"images/plane.dat\" lists 0 images; the game needs 1"}},
        {"one explosion image", list_of("images/explode.dat", 1),
         {"\"images/explode.dat\" lists 1 image; the game needs 25 (one per stage of an explosion)"}},
        {"no menu images", list_of("images/menu.dat", 0), {"\"images/menu.dat\" lists 0 images; the game needs 7"}},
        {"no high-score screen images", list_of("images/hsimages.dat", 0),
         {"\"images/hsimages.dat\" lists 0 images; the game needs 4"}},
        {"three options screen images", list_of("images/oimages.dat", 3),
         {"\"images/oimages.dat\" lists 3 images; the game needs 6"}},
    });
}

// A FIFO would block the open for ever, a folder reads as nothing: either is named for
// what it is, not as missing.
TEST(StartUp, DataFileThatIsNotARegularFileIsNamedSo)
{
    auto fifo_at = [](const std::string& name) {
        return [name](GameCopy& g) {
            fs::remove(g.Path(name));
            ASSERT_EQ(mkfifo(g.Path(name).c_str(), 0644), 0);
        };
    };
    auto folder_at = [](const std::string& name) {
        return [name](GameCopy& g) {
            fs::remove(g.Path(name));
            fs::create_directory(g.Path(name));
        };
    };
    Run_Cases({
        {"a level file that is a FIFO", fifo_at("levels/level3.dat"),
         {"the level file \"levels/level3.dat\" (named in \"levels/level_names.dat\") is not a regular file"}},
        {"a level file that is a folder", folder_at("levels/level6.dat"),
         {"the level file \"levels/level6.dat\" (named in \"levels/level_names.dat\") is not a regular file"}},
        {"an image list that is a FIFO", fifo_at("images/enemy.dat"), {"\"images/enemy.dat\" is not a regular file"}},
        {"the level list that is a folder", folder_at("levels/level_names.dat"),
         {"\"levels/level_names.dat\" is not a regular file"}},
        {"an image that is a FIFO", fifo_at("images/enemy02.bmp"),
         {"the image \"images/enemy02.bmp\" (named in \"images/enemy.dat\") is not a regular file"}},
    });
}

// Names in a list end at white space, so a picture whose name holds a space reads as two
// names: the message quotes the line as written.
TEST(StartUp, ImageNameWithASpaceIsNamedAsWritten)
{
    Run_Cases({
        {"the picture is there under the spaced name",
         [](GameCopy& g) {
             fs::copy_file(g.Path("images/enemy00.bmp"), g.Path("images/enemy 00.bmp"));
             Write_File(g.Path("images/enemy.dat"),
                        "4\nimages/enemy 00.bmp\nimages/enemy01.bmp\nimages/enemy02.bmp\nimages/enemy03.bmp\n");
         },
         {"the image name \"images/enemy 00.bmp\" on line 2 of \"images/enemy.dat\" holds a space"}},
        {"no picture under either name",
         [](GameCopy& g) {
             Write_File(g.Path("images/enemy.dat"),
                        "4\nimages/enemy01.bmp images/enemy 09.bmp\nimages/enemy02.bmp\nimages/enemy03.bmp\n");
         },
         {"missing image \"images/enemy\" (named on line 2 of \"images/enemy.dat\", which reads "
          "\"images/enemy01.bmp images/enemy 09.bmp\")"}},
    });
}

// Run from the game's own folder with its data damaged, the message says so instead of
// sending the player to the folder they are in.
TEST(StartUp, DamagedDataInTheGamesOwnFolderIsNotBlamedOnTheFolder)
{
    GameCopy game;
    fs::copy_file(STRATOFIRE_EXECUTABLE, game.Path("stratofire"));
    fs::remove(game.Path("images/enemy.dat"));
    ProgramRun run = Run_Program(game.Path("stratofire").string(), game.Path("").string());
    ASSERT_FALSE(run.timed_out);
    EXPECT_TRUE(run.exited && run.status == 1) << run.output;
    EXPECT_NE(run.output.find("missing file \"images/enemy.dat\""), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("This is the game's own folder (" + fs::canonical(game.Path("")).string() +
                              "), so the files above were removed or changed since the build made them"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("Run stratofire from the folder"), std::string::npos) << run.output;
}

// Without a display no window can be opened; the message says what was tried, in one line.
TEST(StartUp, LibraryStartFailureNamesTheDisplayTried)
{
    struct Case
    {
        const char* display;
        std::string expected;
    };
    const Case cases[] = {
        {nullptr, "stratofire: cannot open the game's window: DISPLAY is not set, and the game needs an X display"},
        {":4093", "stratofire: cannot open the game's window on the X display \":4093\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display ? c.display : "DISPLAY unset");
        GameCopy game;
        ProgramRun run = Run_Program(STRATOFIRE_EXECUTABLE, game.Path("").string(), 30, c.display);
        ASSERT_FALSE(run.timed_out);
        EXPECT_TRUE(run.exited && run.status == 1) << run.output;
        EXPECT_EQ(run.output.rfind(c.expected, 0), 0u) << run.output;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
}

// A practice game starts only at a level the player has reached, as options.dat remembers
// it; any other is refused before the library starts, in one line naming the levels open.
TEST(StartUp, APracticeLevelNotReachedIsRefusedNamingTheLevelsOpen)
{
    struct Case
    {
        const char* options;  // nullptr: no options.dat
        const char* level;
        int status;
        std::string said;
    };
    const Case cases[] = {
        {nullptr, "2", 2, "stratofire: level 2 has not been reached yet: practice can start at level 1\n"},
        {"sound_effects_volume 1\nmusic_volume 2\nlevel_reached 3\n", "4", 2,
         "stratofire: level 4 has not been reached yet: practice can start at levels 1 to 3\n"},
        {"sound_effects_volume 1\nmusic_volume 2\nlevel_reached 3\n", "9", 2,
         "stratofire: --level needs a level from 1 to 6, not \"9\"\n"},
        // Let through: the game goes on to start, which needs a display.
        {"sound_effects_volume 1\nmusic_volume 2\nlevel_reached 3\n", "3", 1, "cannot open the game's window"},
        {nullptr, "1", 1, "cannot open the game's window"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("--level ") + c.level);
        GameCopy game;
        if (c.options) Write_File(game.Path("options.dat"), c.options);
        ProgramRun run = Run_Program(STRATOFIRE_EXECUTABLE, game.Path("").string(), 30, nullptr, {"--level", c.level});
        ASSERT_FALSE(run.timed_out);
        EXPECT_TRUE(run.exited && run.status == c.status) << run.output;
        if (c.status == 2 && c.said.rfind("stratofire: level", 0) == 0) {
            EXPECT_EQ(run.output, c.said);
        } else {
            EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
        }
    }
}
