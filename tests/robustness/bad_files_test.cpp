// Bad data the game meets after start-up, at the level of the loader that reads it: level
// files, the scores file and the music file. Nothing here may crash; each case ends in
// the behaviour the README's table of bad inputs promises.

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "assets/bmp_check.h"
#include "assets/sound_effects.h"
#include "core/constants.h"
#include "frontend/string_list.h"
#include "music/music_stream.h"
#include "objects/enemy_squadron.h"
#include "scores/score_list.h"
#include "tests/frontend/screen_text.h"
#include "tests/support/headless_allegro.h"
#include "tests/support/object_fixtures.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary mode, so the "\r\n" line ends of the scores file come back byte
// for byte for the exact comparisons below. A file that cannot be opened yields an empty string.
std::string Read_File(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes in binary mode and truncates any earlier content, so each case starts from exactly the
// bytes given, "\r\n" included.
void Write_File(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary);
    out << content;
}

// ---- Level files ------------------------------------------------------------------------

class LevelFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Allegro is started headless before any loader runs. The enemy, enemy-bullet and
        // explosion banks are written into the fixture folder once per test, because every level
        // load needs their paths.
        Start_Headless_Allegro();
        banks = Write_Game_Banks(dir);
    }

    void Load(EnemyTYPE& squadron, const std::string& content)
    {
        // Every call writes the level text under the same name, level.dat, in the fixture folder
        // and hands its path to LoadEnemies together with the three bank paths.
        std::string level = dir.Write_Text("level.dat", content);
        squadron.LoadEnemies(level.c_str(), banks.enemy.c_str(), banks.enemy_bullets.c_str(), banks.explode.c_str());
    }

    // Walks the squadron's list through the next pointers and returns the types in list order.
    // Along the way it checks that each node's health is the life value of its type and that its
    // weapon index equals its type. This shows that an enemy made without a readable code is still
    // set up as a complete enemy of its type.
    static std::vector<EnemyEnum> Types(EnemyTYPE& squadron)
    {
        std::vector<EnemyEnum> types;
        for (EnemyNodeTYPE* e = squadron.GetEnemyList(); e; e = e->next) {
            EXPECT_EQ(e->health, EnemyLifeValues[e->TypeOfEnemy]);
            EXPECT_EQ(static_cast<int>(e->weapon), static_cast<int>(e->TypeOfEnemy));
            types.push_back(e->TypeOfEnemy);
        }
        return types;
    }

    FixtureDir dir{"robust_levels"};
    GameBanks banks;
};

TEST_F(LevelFile, GarbageReadsTheNumbersBeforeIt)
{
    struct Case
    {
        const char* content;
        std::vector<EnemyEnum> types;
    };
    const std::vector<Case> cases = {
        {"garbage", {}},                                                // no count: an empty level
        {"\x01\xff\xfe junk", {}},
        {"99999999999999999999999 1 0", {}},                            // beyond any integer: no count
        {"3 0 0 x 1 2 0", {scout, scout, scout}},                       // after x every read fails
        {"4 2 0 3 zz 1 0", {bomber, destroyer, destroyer, destroyer}},  // the last code read is kept
        {"3 7 0 -1 0 99999999999 0", {scout, scout, scout}},            // codes outside 0 to 3 are scouts
        {"2\r\n1 25", {fighter, fighter}},                              // ends early
        {"1 3 0 and then anything", {destroyer}},
    };
    // Each case loads into a fresh squadron. Both the total and the count left must equal the
    // number of listed types, so the count at the head of the file sizes the level even when the
    // codes after it fail. For example, "3 0 0 x 1 2 0" gives three scouts and not one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        EnemyTYPE squadron;
        Load(squadron, c.content);
        EXPECT_EQ(Types(squadron), c.types);
        EXPECT_EQ(squadron.GetTotalNumEnemies(), static_cast<int>(c.types.size()));
        EXPECT_EQ(squadron.GetNumEnemiesLeft(), static_cast<int>(c.types.size()));
    }
}

TEST_F(LevelFile, NegativeCountGivesALevelWonAtOnce)
{
    // A negative count, whether small, the lowest 32-bit value or one beyond 32 bits, yields no
    // list at all.
    for (const char* content : {"-5 1 0 1 0", "-2147483648", "-99999999999"}) {
        SCOPED_TRACE(content);
        EnemyTYPE squadron;
        Load(squadron, content);
        EXPECT_EQ(squadron.GetEnemyList(), nullptr);
        EXPECT_EQ(squadron.GetNumEnemiesLeft(), 0);  // the game loop's test for a level won
        // With no enemies, adding an attacker must leave the attacker count at 0 rather than pick
        // from an empty list.
        squadron.AddAttacker();
        EXPECT_EQ(squadron.GetNumAttackers(), 0);
    }
}

TEST_F(LevelFile, LargeCountBacksEveryEnemyEvenWithoutTheirCodes)
{
    EnemyTYPE squadron;
    // A lone count of 5000 with no codes still creates 5000 enemies. Since no code is ever read,
    // each one defaults to a scout.
    Load(squadron, "5000");
    EXPECT_EQ(squadron.GetTotalNumEnemies(), 5000);
    EXPECT_EQ(Types(squadron), std::vector<EnemyEnum>(5000, scout));
}

using LevelFileDeathTest = LevelFile;

TEST_F(LevelFileDeathTest, EnormousCountEndsTheGameWithAMessage)
{
    // These counts are over the 1000000 limit, and two of them are beyond a 32-bit int, yet each
    // is still reported as too large. This differs from the 23-digit count in
    // GarbageReadsTheNumbersBeforeIt, which reads as no count at all.
    for (const char* count : {"1000001", "2147483648", "99999999999"}) {
        SCOPED_TRACE(count);
        EnemyTYPE squadron;
        // EXPECT_EXIT runs Load in a child process. The process must exit with code 1, and its
        // stderr must match the pattern, which names the file, the announced count and the limit.
        EXPECT_EXIT(Load(squadron, count), ::testing::ExitedWithCode(1),
                    "level\\.dat\" announces [0-9]+ enemies, more than a level can hold \\(1000000\\)");
    }
}

// ---- The scores file --------------------------------------------------------------------

class ScoresFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Start_Headless_Allegro();
        // The static serial gives each test its own scratch folder. Leftover .bak files, FIFOs or
        // permission changes from one test therefore never reach the next.
        static int serial = 0;
        folder = Scratch_Path("scores_" + std::to_string(serial++));
        fs::create_directories(folder);
        path = folder + "/scores.dat";
    }

    // Builds scores-file text with one "name score\r\n" line per entry, in the given order. For
    // example, {{"ann", 500}} becomes "ann 500\r\n".
    static std::string Lines(const std::vector<std::pair<std::string, int>>& entries)
    {
        std::string text;
        for (const auto& [name, score] : entries) text += name + " " + std::to_string(score) + "\r\n";
        return text;
    }

    // Checks every one of the NUM_HIGH_SCORES rows. Rows past the end of top must hold the default
    // entry, "anonymous" with 0.
    static void Expect_Table(const ScoreListTYPE& table, const std::vector<std::pair<std::string, int>>& top)
    {
        for (int k = 0; k < NUM_HIGH_SCORES; ++k) {
            SCOPED_TRACE(k);
            std::pair<std::string, int> expected =
                k < static_cast<int>(top.size()) ? top[static_cast<size_t>(k)] : std::make_pair("anonymous", 0);
            EXPECT_EQ(std::string(table.GetEntry(k).name.c_str()), expected.first);
            EXPECT_EQ(table.GetEntry(k).score, expected.second);
        }
    }

    // Writes the table and reads it back: the file must hold exactly the same table.
    void Expect_Round_Trip(const ScoreListTYPE& table)
    {
        // ASSERT_TRUE here returns only from this helper on failure, so the read-back comparison
        // is skipped and the calling test goes on.
        ASSERT_TRUE(table.WriteToFile(path.c_str()));
        ScoreListTYPE back;
        back.ReadFromFile(path.c_str());
        for (int k = 0; k < NUM_HIGH_SCORES; ++k) {
            EXPECT_EQ(back.GetEntry(k).name, table.GetEntry(k).name) << k;
            EXPECT_EQ(back.GetEntry(k).score, table.GetEntry(k).score) << k;
        }
    }

    std::string folder;
    std::string path;
};

TEST_F(ScoresFile, MissingFileGivesTheDefaultTableAndIsNotCreated)
{
    ScoreListTYPE table;
    table.ReadFromFile(path.c_str());
    Expect_Table(table, {});
    // Reading a missing file must not create it. Only a write brings scores.dat into being.
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(ScoresFile, TruncatedFileKeepsWhatWasWhole)
{
    struct Case
    {
        const char* what;
        std::string content;
        std::vector<std::pair<std::string, int>> top;
    };
    // A partly written name is kept with score 0, and a partly written score keeps the digits that
    // are there. For example, "bob 4" reads as bob with 4. A lone "\r" after the last line adds no
    // entry. Each case must then also survive a write and a read-back unchanged.
    const std::vector<Case> cases = {
        {"cut after a line", "ann 500\r\nbob 400\r\n", {{"ann", 500}, {"bob", 400}}},
        {"cut in a name", "ann 500\r\nbob 400\r\nca", {{"ann", 500}, {"bob", 400}, {"ca", 0}}},
        {"cut before a score", "ann 500\r\nbob ", {{"ann", 500}, {"bob", 0}}},
        {"cut in a score", "ann 500\r\nbob 4", {{"ann", 500}, {"bob", 4}}},
        {"cut in a line end", "ann 500\r", {{"ann", 500}}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write_File(path, c.content);
        ScoreListTYPE table;
        table.ReadFromFile(path.c_str());
        Expect_Table(table, c.top);
        Expect_Round_Trip(table);
    }
}

TEST_F(ScoresFile, FiveThousandCharacterNameIsKeptWholeAndDrawnCut)
{
    const std::string name(5000, 'q');
    Write_File(path, Lines({{name, 10}}));
    ScoreListTYPE table;
    table.ReadFromFile(path.c_str());
    // The name is stored at its full 5000 characters, and the write must give the same name back.
    EXPECT_EQ(table.GetEntry(0).name.length(), 5000);
    Expect_Round_Trip(table);
    // rfind with position 0 is a prefix test: the file must begin with the whole name's line.
    EXPECT_EQ(Read_File(path).rfind(name + " 10\r\n", 0), 0u);

    BITMAP* canvas = create_bitmap(640, 480);
    clear(canvas);
    table.DisplayList(canvas);
    // The column starts at x 328 and the blank gap begins at 424, so twelve glyphs span 96 pixels,
    // which is 8 pixels each. The name is cut at the column's edge, and the score at x 430 is not
    // overwritten.
    EXPECT_TRUE(Shows_Text(canvas, std::string(12, 'q').c_str(), 328, 170));  // 12 glyphs fill the column
    EXPECT_TRUE(Is_Blank(canvas, 424, 170, 429, 177));
    EXPECT_TRUE(Shows_Text(canvas, "10", 430, 170));                           // the score stays readable
    destroy_bitmap(canvas);
}

TEST_F(ScoresFile, PercentDirectivesInANameAreOnlyText)
{
    const std::string name = "%s%n%x%d%%%p";
    Write_File(path, Lines({{name, 900}, {"%n", 800}}));
    ScoreListTYPE table;
    table.ReadFromFile(path.c_str());
    Expect_Table(table, {{name, 900}, {"%n", 800}});
    Expect_Round_Trip(table);
    // The first line, "%s%n%x%d%%%p 900\r\n", is 18 characters. The first 7 characters of the
    // second line make the 25, which shows both names are written literally.
    EXPECT_EQ(Read_File(path).substr(0, 25), "%s%n%x%d%%%p 900\r\n%n 800\r");

    BITMAP* canvas = create_bitmap(640, 480);
    clear(canvas);
    table.DisplayList(canvas);
    EXPECT_TRUE(Shows_Text(canvas, name.c_str(), 328, 170));
    // Rows are 20 pixels apart, so the second entry is drawn at y 190.
    EXPECT_TRUE(Shows_Text(canvas, "%n", 328, 190));
    destroy_bitmap(canvas);
}

TEST_F(ScoresFile, NegativeScoresAreKeptAndRankBelowZero)
{
    std::vector<std::pair<std::string, int>> negative;
    // The entries are -1 to -9 and then INT_MIN, already in descending order, so the table must
    // keep the file's order exactly.
    for (int k = 1; k <= 9; ++k) negative.push_back({"n" + std::to_string(k), -k});
    negative.push_back({"low", INT_MIN});
    Write_File(path, Lines(negative));
    ScoreListTYPE table;
    table.ReadFromFile(path.c_str());
    Expect_Table(table, negative);
    EXPECT_EQ(table.Lowest_Score(), INT_MIN);
    Expect_Round_Trip(table);
    EXPECT_NE(Read_File(path).find("low -2147483648\r\n"), std::string::npos);

    table.InsertNewEntry("zero", 0);  // any finished game's score places above them all
    EXPECT_EQ(std::string(table.GetEntry(0).name.c_str()), "zero");
    // The new 0 goes to the top and pushes the INT_MIN row off the ten-row table, so the lowest
    // score becomes -9.
    EXPECT_EQ(table.Lowest_Score(), -9);
}

TEST_F(ScoresFile, UnwritableFileLeavesTheOldTableWhole)
{
    const std::string old_table = Lines(std::vector<std::pair<std::string, int>>(10, {"old", 7}));
    struct Case
    {
        const char* what;
        std::function<void()> block;
        std::function<void()> unblock;
    };
    std::vector<Case> cases = {
        {"a folder in the temporary file's place", [&] { fs::create_directory(path + ".tmp"); },
         [&] { fs::remove(path + ".tmp"); }},
        {"a folder in the file's place",
         [&] {
             fs::remove(path);
             fs::create_directory(path);
             Write_File(path + "/keep", "x");
         },
         [&] { fs::remove_all(path); }},
    };
    // Permissions do not stop the superuser; as anyone else, a read-only folder is the usual case.
    if (geteuid() != 0) {
        // The folder is made read-only so the temporary file cannot be created. The unblock step
        // restores write permission so later cases and cleanup can write there.
        cases.push_back({"a read-only folder", [&] { chmod(folder.c_str(), 0555); },
                         [&] { chmod(folder.c_str(), 0755); }});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case rewrites the old table first, then blocks the save and tries to write a table
        // whose one new entry is "new" with 100.
        Write_File(path, old_table);
        c.block();
        ScoreListTYPE table;
        table.InsertNewEntry("new", 100);
        EXPECT_FALSE(table.WriteToFile(path.c_str()));
        // In the folder-in-place case, path is a directory and there is no file content to
        // compare, so the check applies only when a regular file is still there.
        if (fs::is_regular_file(path)) {
            EXPECT_EQ(Read_File(path), old_table);
        }
        // A failed save must not leave a regular temporary file behind.
        EXPECT_FALSE(fs::is_regular_file(path + ".tmp"));
        // Unblocking before the next case matters: the next case's Write_File needs path to be
        // writable and not a directory.
        c.unblock();
    }
}

// A hand-edited line the reader cannot take costs that line at most; the file as it was
// is kept as scores.dat.bak before a game writes over it.
TEST_F(ScoresFile, BadLineCostsOnlyItselfAndTheFileIsKeptAsBak)
{
    // There are nine entries with a gap at 7000. The bad line goes in third place, so a correct
    // read puts its entry between Bee and Dog.
    const std::vector<std::pair<std::string, int>> others = {
        {"Ace", 9000}, {"Bee", 8000}, {"Dog", 6000}, {"Eve", 5000}, {"Fox", 4000},
        {"Gil", 3000}, {"Hal", 2000}, {"Ivy", 1000}, {"Jay", 500}};
    struct Case
    {
        const char* what;
        std::string bad_line;  // the third line
        std::string read_as;   // the name its entry keeps, with the score it had: 0
    };
    const std::vector<Case> cases = {
        {"a name with a space", "John Smith 7000", "John"},
        {"a score beyond 32 bits", "Big 3000000000", "Big"},
        {"a score that is no number", "Kim lots", "Kim"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old .bak is removed so each case checks a backup made by its own save.
        fs::remove(path + ".bak");
        std::string content = Lines({others[0], others[1]}) + c.bad_line + "\r\n" +
                              Lines(std::vector<std::pair<std::string, int>>(others.begin() + 2, others.end()));
        Write_File(path, content);

        // One game with a score of 0, as the player had.
        ScoreListTYPE table;
        table.ReadFromFile(path.c_str());
        std::vector<std::pair<std::string, int>> expected = {others[0], others[1], {c.read_as, 0}};
        expected.insert(expected.end(), others.begin() + 2, others.end());
        Expect_Table(table, expected);
        table.InsertNewEntry("New", 0);
        ASSERT_TRUE(table.WriteToFile(path.c_str()));

        // A new 0 ranks above an equal score that is already listed. "New" therefore lands third,
        // ahead of the bad line's entry with 0, and pop_back drops Jay, who falls off the ten
        // rows.
        expected.insert(expected.begin() + 2, {"New", 0});
        expected.pop_back();
        EXPECT_EQ(Read_File(path), Lines(expected));
        // The .bak file must hold the original bytes, bad line included, not the table as it was
        // read.
        EXPECT_EQ(Read_File(path + ".bak"), content);
    }

    // What the reader takes whole needs no copy, and an older copy stays as it was.
    Write_File(path + ".bak", "an older copy\r\n");
    Write_File(path, Lines(others));
    ScoreListTYPE table;
    table.ReadFromFile(path.c_str());
    table.InsertNewEntry("New", 100);
    ASSERT_TRUE(table.WriteToFile(path.c_str()));
    // This file reads whole, so the save makes no backup and the older .bak is left untouched.
    EXPECT_EQ(Read_File(path + ".bak"), "an older copy\r\n");

    // More entries than the table keeps, or no regular file at all: kept before the write.
    struct Unread
    {
        const char* what;
        std::function<void()> make;
        std::function<bool()> kept;
    };
    // Nine plus two makes eleven entries, more than the table keeps. The file is not taken whole,
    // so the save must keep a copy of it.
    std::string eleven = Lines(others) + Lines({{"Kai", 400}, {"Lee", 300}});
    const std::vector<Unread> unread = {
        {"eleven entries", [&] { Write_File(path, eleven); }, [&] { return Read_File(path + ".bak") == eleven; }},
        {"a FIFO",
         [&] {
             fs::remove(path);
             // ASSERT_EQ inside the lambda returns only from the lambda if mkfifo fails.
             ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
         },
         [&] { return fs::is_fifo(path + ".bak"); }},
    };
    for (const Unread& u : unread) {
        SCOPED_TRACE(u.what);
        fs::remove(path + ".bak");
        u.make();
        ScoreListTYPE again;
        again.ReadFromFile(path.c_str());
        ASSERT_TRUE(again.WriteToFile(path.c_str()));
        EXPECT_TRUE(u.kept());
        EXPECT_TRUE(fs::is_regular_file(path));
        // Removing scores.dat lets the next case build its own file or FIFO from nothing.
        fs::remove(path);
    }
}

// Whatever lies at the temporary file's name before a save is never followed or written
// into: the new table goes into a file created afresh, and only the scores file changes.
TEST_F(ScoresFile, TemporaryFileIsCreatedAfreshWhateverLiesAtItsName)
{
    // Every check below treats path plus ".tmp" as the name the save uses for its temporary file.
    const std::string temp = path + ".tmp";
    const std::string victim = folder + "/victim.txt";
    struct Case
    {
        const char* what;
        std::function<void()> plant;
    };
    const std::vector<Case> cases = {
        {"a link to another file", [&] { fs::create_symlink(victim, temp); }},
        {"a link to nothing yet", [&] { fs::create_symlink(folder + "/made_by_the_save", temp); }},
        {"a second name of another file", [&] { fs::create_hard_link(victim, temp); }},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(temp.c_str(), 0644), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write_File(path, Lines({{"old", 5}}));
        Write_File(victim, "not a scores file\n");
        // fs::remove deletes a symbolic link itself rather than its target, so a link left by the
        // previous case goes without touching the victim.
        fs::remove(temp);
        c.plant();

        ScoreListTYPE table;
        table.ReadFromFile(path.c_str());
        table.InsertNewEntry("new", 100);
        ASSERT_TRUE(table.WriteToFile(path.c_str()));
        EXPECT_EQ(Read_File(victim), "not a scores file\n");
        // The dangling link's target must still not exist after the save, which shows the save did
        // not write through the link.
        EXPECT_FALSE(fs::exists(folder + "/made_by_the_save"));
        EXPECT_FALSE(fs::is_symlink(path));
        // "new 100\r\n" has 9 characters and "old 5\r\n" has 7. The next 4 must start the third
        // row, which is the default "anonymous".
        EXPECT_EQ(Read_File(path).substr(0, 20), "new 100\r\nold 5\r\nanon");
        // symlink_status does not follow links, so a dangling link left at the temporary name
        // would still count as existing here.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temp)));
    }
}

// ---- The music file ---------------------------------------------------------------------

std::string Music_Header(int len, int bits, int stereo, int freq)
{
    // The signature is followed by four 32-bit fields, each written least significant byte first.
    // For example, a rate of 22050, which is 0x5622, becomes the bytes 0x22 0x56 0x00 0x00.
    // Negative values go through unsigned, so they are stored as two's complement.
    std::string out = "QWFX01";
    for (int value : {len, bits, stereo, freq})
        for (int k = 0; k < 4; ++k) out += static_cast<char>((static_cast<unsigned>(value) >> (8 * k)) & 0xff);
    return out;
}

class MusicFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Start_Headless_Allegro();
        // A stream system is installed before each test, and TearDown stops any stream a test
        // leaves open.
        install_stream();
    }
    void TearDown() override { stream_stop(); }
};

TEST_F(MusicFile, MissingOrCorruptFileLeavesTheGameSilent)
{
    const std::string data(3000, '\x40');
    struct Case
    {
        const char* what;
        std::string content;  // none: no file at all
        bool exists;
    };
    const std::vector<Case> cases = {
        {"missing", "", false},
        {"empty", "", true},
        {"cut in the signature", "QWF", true},
        {"cut in the header", Music_Header(3000, 8, 0, 22050).substr(0, 15), true},
        {"12 bits", Music_Header(3000, 12, 0, 22050) + data, true},
        {"0 bits", Music_Header(3000, 0, 0, 22050) + data, true},
        {"32 bits", Music_Header(3000, 32, 1, 22050) + data, true},
        {"no rate", Music_Header(3000, 8, 0, 0) + data, true},
        {"negative rate", Music_Header(3000, 16, 0, -22050) + data, true},
        {"absurd rate", Music_Header(3000, 8, 0, 2000000000) + data, true},
        {"text", "this is not music at all, just some words\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = Scratch_Path("music.wfx");
        fs::remove(path);
        if (c.exists) Write_File(path, c.content);
        stream_select_mfx(path.c_str());
        // Every bad file must leave both the stream and the open file null, so nothing is played
        // from it.
        EXPECT_EQ(stream, nullptr);
        EXPECT_EQ(stream_file, nullptr);
        // With no stream, the callback must refill nothing and record no refill.
        stream_callback();  // the refill finds nothing to do
        EXPECT_EQ(Stream_Last_Refill(), nullptr);
        stream_stop();
        // Calling stream_stop twice checks that stopping when nothing plays is harmless.
        stream_stop();
    }

    // A folder in the file's place opens, but reads nothing.
    std::string folder = Scratch_Path("music_folder.wfx");
    fs::create_directories(folder);
    stream_select_mfx(folder.c_str());
    EXPECT_EQ(stream, nullptr);
    EXPECT_EQ(stream_file, nullptr);
}

TEST_F(MusicFile, LengthThatDoesNotMatchTheDataPlaysWhatIsThere)
{
    const std::string data(1000, '\x40');
    // These lengths are negative, zero or far larger than the 1000 data bytes actually present. In
    // each case the stream must still open and play only the bytes there.
    for (int len : {-7, 0, 999999999, INT_MAX}) {
        SCOPED_TRACE(len);
        std::string path = Scratch_Path("music.wfx");
        Write_File(path, Music_Header(len, 8, 0, 22050) + data);
        stream_select_mfx(path.c_str());
        ASSERT_NE(stream, nullptr);
        for (int refill = 0; refill < 4; ++refill) {
            int before = stream->bufnum;
            stream_callback();
            // When the buffer count did not move, the callback found the half it would refill
            // marked as active. Flipping active and calling again forces the refill that a sound
            // card would otherwise trigger.
            if (stream->bufnum == before) {
                stream->active = 1 - stream->active;  // no card: say the other half is playing
                stream_callback();
            }
            const unsigned char* filled = Stream_Last_Refill();
            ASSERT_NE(filled, nullptr);
            EXPECT_EQ(filled[0], 0x40);   // the data again at every refill: it is shorter than a buffer
            EXPECT_EQ(filled[999], 0x40);
            // The played counter must stay non-negative over four refills, even with a length of
            // -7 or INT_MAX.
            EXPECT_GE(wfx.played, 0);
        }
        stream_stop();
    }
}

// ---- Files that are not regular files ----------------------------------------------------

// A FIFO in place of a data or score file: opening it for reading would wait for a writer
// for ever. Each loader must treat it as a missing file, at once. A load still running
// after the deadline is released by opening the FIFO's other end, and counts as a hang.
class NotARegularFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Start_Headless_Allegro();
        install_stream();
        banks = Write_Game_Banks(dir);
    }
    void TearDown() override { stream_stop(); }

    // Runs the load on its own thread and waits up to five seconds. On a timeout, it opens the
    // FIFO for writing without blocking. A loader stuck opening it for reading is then released,
    // and the immediate close gives it end of file. done.get() waits for the thread in both
    // branches and passes on any exception from the load.
    bool Returns_At_Once(const std::string& fifo, const std::function<void()>& load)
    {
        std::future<void> done = std::async(std::launch::async, load);
        if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) {
            done.get();
            return true;
        }
        int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        // Opening a FIFO for writing without blocking fails when no reader holds it open, which is
        // why the descriptor is checked before closing.
        if (writer >= 0) close(writer);
        done.get();
        return false;
    }

    FixtureDir dir{"robust_fifos"};
    GameBanks banks;
};

TEST_F(NotARegularFile, FifoReadsAsAMissingFileWithoutBlocking)
{
    struct Case
    {
        const char* what;
        std::function<void(const std::string& fifo)> load_and_check;
    };
    const std::vector<Case> cases = {
        {"the music",
         [](const std::string& fifo) {
             stream_select_mfx(fifo.c_str());
             EXPECT_EQ(stream_file, nullptr);
             EXPECT_EQ(stream, nullptr);
         }},
        {"a sound", [](const std::string& fifo) { EXPECT_EQ(Load_Sound(fifo.c_str()), nullptr); }},
        {"a picture",
         [](const std::string& fifo) {
             RGB palette[SIZE_OF_PALETTE];
             const char* why = nullptr;
             // The bitmap loader must refuse the FIFO and give this exact reason through its out
             // pointer.
             EXPECT_EQ(Load_Checked_Bmp(fifo.c_str(), palette, &why), nullptr);
             EXPECT_STREQ(why, "is not a regular file");
         }},
        {"a level",
         [this](const std::string& fifo) {
             EnemyTYPE squadron;
             squadron.LoadEnemies(fifo.c_str(), banks.enemy.c_str(), banks.enemy_bullets.c_str(),
                                  banks.explode.c_str());
             EXPECT_EQ(squadron.GetTotalNumEnemies(), 0);
         }},
        {"the level list",
         [](const std::string& fifo) {
             // The list starts with two slots. Reading the FIFO must leave it with none, as a
             // missing file does.
             apvector<apstring> names(2);
             LoadStrings(names, fifo.c_str());
             EXPECT_EQ(names.length(), 0);
         }},
        {"the scores",
         [](const std::string& fifo) {
             ScoreListTYPE table;
             table.ReadFromFile(fifo.c_str());
             // The scores loader must leave the default first row, "anonymous" with 0.
             EXPECT_EQ(table.GetEntry(0).score, 0);
             EXPECT_EQ(std::string(table.GetEntry(0).name.c_str()), "anonymous");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string fifo = Scratch_Path("fifo");
        // Any FIFO left from an earlier run is removed first, because mkfifo fails when the name
        // already exists.
        fs::remove(fifo);
        ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
        // The lambda refers to c and fifo on this stack. Returns_At_Once waits for the thread in
        // both of its branches, so those references outlive the load.
        EXPECT_TRUE(Returns_At_Once(fifo, [&] { c.load_and_check(fifo); })) << "blocked on the FIFO";
        fs::remove(fifo);
    }
}

} // namespace
