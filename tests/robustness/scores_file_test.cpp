// Bad scores files as the high-score table reads and writes them: missing, truncated, odd
// names and scores, bad lines, files that cannot be written and whatever is planted at the
// temporary name. The table must never crash or lose what the file held.

#include <climits>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "scores/score_list.h"
#include "tests/support/headless_allegro.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_text.h"
#include "tests/support/text_files.h"

namespace {

namespace fs = std::filesystem;

// Gives each test its own scratch folder with a scores.dat path inside it, so a FIFO, link or
// read-only folder left by one test never reaches another.
class ScoresFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests draw the table onto Allegro bitmaps, so the library is started before any of
        // them runs.
        Start_Headless_Allegro();
        // Counts up across the whole test process, giving folders scores_0, scores_1 and so on,
        // one per test.
        static int serial = 0;
        folder = Scratch_Path("scores_" + std::to_string(serial++));
        fs::create_directories(folder);
        path = folder + "/scores.dat";
    }

    // Builds file text in the form the table is expected to write: name, one space, score, CRLF.
    // For example {{"ann", 500}} gives "ann 500\r\n".
    static std::string Lines(const std::vector<std::pair<std::string, int>>& entries)
    {
        std::string text;
        for (const auto& [name, score] : entries) text += name + " " + std::to_string(score) + "\r\n";
        return text;
    }

    // Checks every one of the NUM_HIGH_SCORES rows. Rows below top.size() must match top in order,
    // and every later row must be the default ("anonymous", 0). So a top of two leaves rows 2
    // onward at anonymous 0.
    static void Expect_Table(const ScoreListTYPE& table, const std::vector<std::pair<std::string, int>>& top)
    {
        for (int k = 0; k < NUM_HIGH_SCORES; ++k) {
            // Names the failing row in any message that follows.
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
        // An ASSERT here returns from the helper at once, so a failed write is never followed by a
        // read of an older file.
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
    // A partial last name is kept with score 0 ("ca"), a partial score keeps its digits ("bob 4"),
    // and a lone "\r" after a whole line adds no row.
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
        // Each salvaged table must also write back to a file that reads as the same table.
        Expect_Round_Trip(table);
    }
}

TEST_F(ScoresFile, FiveThousandCharacterNameIsKeptWholeAndDrawnCut)
{
    const std::string name(5000, 'q');
    Write_File(path, Lines({{name, 10}}));
    ScoreListTYPE table;
    table.ReadFromFile(path.c_str());
    EXPECT_EQ(table.GetEntry(0).name.length(), 5000);
    Expect_Round_Trip(table);
    // rfind with start 0 returns 0 only when the file begins with the whole 5000-character line.
    EXPECT_EQ(Read_File(path).rfind(name + " 10\r\n", 0), 0u);

    BITMAP* canvas = create_bitmap(640, 480);
    clear(canvas);
    table.DisplayList(canvas);
    EXPECT_TRUE(Shows_Text(canvas, std::string(12, 'q').c_str(), 328, 170));  // 12 glyphs fill the column
    // Between the cut name at x 328 and the score at x 430, the strip from x 424 to 429 must stay
    // blank, so the name never runs into the score.
    EXPECT_TRUE(Is_Blank(canvas, 424, 170, 429, 177));
    EXPECT_TRUE(Shows_Text(canvas, "10", 430, 170));                           // the score stays readable
    destroy_bitmap(canvas);
}

TEST_F(ScoresFile, PercentDirectivesInANameAreOnlyText)
{
    // If any of these directives were treated as a format instead of text, the name would come
    // back changed or the read would misbehave.
    const std::string name = "%s%n%x%d%%%p";
    Write_File(path, Lines({{name, 900}, {"%n", 800}}));
    ScoreListTYPE table;
    table.ReadFromFile(path.c_str());
    Expect_Table(table, {{name, 900}, {"%n", 800}});
    Expect_Round_Trip(table);
    // The first 25 characters are the 12-character name, " 900\r\n" (6) and "%n 800\r" (7),
    // checked byte for byte.
    EXPECT_EQ(Read_File(path).substr(0, 25), "%s%n%x%d%%%p 900\r\n%n 800\r");

    BITMAP* canvas = create_bitmap(640, 480);
    clear(canvas);
    table.DisplayList(canvas);
    EXPECT_TRUE(Shows_Text(canvas, name.c_str(), 328, 170));
    // The second row is drawn 20 pixels below the first.
    EXPECT_TRUE(Shows_Text(canvas, "%n", 328, 190));
    destroy_bitmap(canvas);
}

TEST_F(ScoresFile, NegativeScoresAreKeptAndRankBelowZero)
{
    std::vector<std::pair<std::string, int>> negative;
    // n1 to n9 hold -1 to -9, already in descending order, and INT_MIN comes last.
    for (int k = 1; k <= 9; ++k) negative.push_back({"n" + std::to_string(k), -k});
    negative.push_back({"low", INT_MIN});
    Write_File(path, Lines(negative));
    ScoreListTYPE table;
    table.ReadFromFile(path.c_str());
    Expect_Table(table, negative);
    EXPECT_EQ(table.Lowest_Score(), INT_MIN);
    Expect_Round_Trip(table);
    // The writer must print INT_MIN in full, sign included.
    EXPECT_NE(Read_File(path).find("low -2147483648\r\n"), std::string::npos);

    table.InsertNewEntry("zero", 0);  // any finished game's score places above them all
    EXPECT_EQ(std::string(table.GetEntry(0).name.c_str()), "zero");
    // Placing "zero" on top pushes the INT_MIN row off the bottom, which leaves -9 as the lowest
    // score.
    EXPECT_EQ(table.Lowest_Score(), -9);
}

TEST_F(ScoresFile, UnwritableFileLeavesTheOldTableWhole)
{
    // Ten rows of "old 7", so any partial write would show against this text.
    const std::string old_table = Lines(std::vector<std::pair<std::string, int>>(10, {"old", 7}));
    struct Case
    {
        const char* what;
        std::function<void()> block;
        std::function<void()> unblock;
    };
    // Each case has an unblock step that undoes its block step, so the next case can write the
    // file again.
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
        // The unblock step restores 0755 so the folder can be written and removed later.
        cases.push_back({"a read-only folder", [&] { chmod(folder.c_str(), 0555); },
                         [&] { chmod(folder.c_str(), 0755); }});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write_File(path, old_table);
        c.block();
        ScoreListTYPE table;
        // The table differs from old_table, so a write that got through would change the file.
        table.InsertNewEntry("new", 100);
        EXPECT_FALSE(table.WriteToFile(path.c_str()));
        // In the folder case the path is a folder, so there is no file content to compare.
        if (fs::is_regular_file(path)) {
            EXPECT_EQ(Read_File(path), old_table);
        }
        // A failed save must not leave a temporary file behind.
        EXPECT_FALSE(fs::is_regular_file(path + ".tmp"));
        c.unblock();
    }
}

// A hand-edited line the reader cannot take costs that line at most; the file as it was
// is kept as scores.dat.bak before a game writes over it.
TEST_F(ScoresFile, BadLineCostsOnlyItselfAndTheFileIsKeptAsBak)
{
    const std::vector<std::pair<std::string, int>> others = {
        {"Ace", 9000}, {"Bee", 8000}, {"Dog", 6000}, {"Eve", 5000}, {"Fox", 4000},
        {"Gil", 3000}, {"Hal", 2000}, {"Ivy", 1000}, {"Jay", 500}};
    struct Case
    {
        const char* what;
        std::string bad_line;  // the third line
        std::string read_as;   // the name its entry keeps, with the score it had: 0
    };
    // In each case only the first word of the bad line survives as a name, with score 0; the rest
    // of that line is lost.
    const std::vector<Case> cases = {
        {"a name with a space", "John Smith 7000", "John"},
        {"a score beyond 32 bits", "Big 3000000000", "Big"},
        {"a score that is no number", "Kim lots", "Kim"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing any old .bak first means the check below sees only the copy made in this case.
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

        // New (score 0) lands at index 2, above the kept bad row that already had 0. The last row,
        // Jay 500, then falls off the ten.
        expected.insert(expected.begin() + 2, {"New", 0});
        expected.pop_back();
        EXPECT_EQ(Read_File(path), Lines(expected));
        // The backup must hold the file exactly as it was before the write, bad line included.
        EXPECT_EQ(Read_File(path + ".bak"), content);
    }

    // What the reader takes whole needs no copy, and an older copy stays as it was.
    Write_File(path + ".bak", "an older copy\r\n");
    Write_File(path, Lines(others));
    ScoreListTYPE table;
    table.ReadFromFile(path.c_str());
    table.InsertNewEntry("New", 100);
    ASSERT_TRUE(table.WriteToFile(path.c_str()));
    EXPECT_EQ(Read_File(path + ".bak"), "an older copy\r\n");

    // More entries than the table keeps, or no regular file at all: kept before the write.
    struct Unread
    {
        const char* what;
        std::function<void()> make;
        std::function<bool()> kept;
    };
    // Nine entries plus Kai and Lee make eleven lines.
    std::string eleven = Lines(others) + Lines({{"Kai", 400}, {"Lee", 300}});
    const std::vector<Unread> unread = {
        {"eleven entries", [&] { Write_File(path, eleven); }, [&] { return Read_File(path + ".bak") == eleven; }},
        {"a FIFO",
         [&] {
             fs::remove(path);
             // ReadFromFile and WriteToFile run on this FIFO. The case passes only when the FIFO
             // itself now sits at the .bak name and a regular scores file has taken its place.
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
        // Leaves no scores file for the next case.
        fs::remove(path);
    }
}

// Whatever lies at the temporary file's name before a save is never followed or written
// into: the new table goes into a file created afresh, and only the scores file changes.
TEST_F(ScoresFile, TemporaryFileIsCreatedAfreshWhateverLiesAtItsName)
{
    // The tests place their objects at the scores path plus ".tmp".
    const std::string temp = path + ".tmp";
    // A separate file that a planted link or second name points to; its content must never change.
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
        // Clears whatever the previous case planted, so creating the link or FIFO here does not
        // fail.
        fs::remove(temp);
        c.plant();

        ScoreListTYPE table;
        table.ReadFromFile(path.c_str());
        table.InsertNewEntry("new", 100);
        ASSERT_TRUE(table.WriteToFile(path.c_str()));
        EXPECT_EQ(Read_File(victim), "not a scores file\n");
        EXPECT_FALSE(fs::exists(folder + "/made_by_the_save"));
        EXPECT_FALSE(fs::is_symlink(path));
        // Twenty characters cover "new 100\r\n" (9), "old 5\r\n" (7) and "anon", the start of the
        // first default row.
        EXPECT_EQ(Read_File(path).substr(0, 20), "new 100\r\nold 5\r\nanon");
        // symlink_status does not follow links, so even a dangling link still at the temporary
        // name would count as present.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temp)));
    }
}

} // namespace
