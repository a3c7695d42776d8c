// The high-score table: its insertion rule, reading hand-made and damaged files, the exact
// file format, and replacing the file without ever losing the old table.

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "scores/score_list.h"
#include "tests/support/headless_allegro.h"
#include "tests/support/scratch_dir.h"

namespace {

// One row of the table as a plain value, so a whole table can be compared with a single EXPECT_EQ
// and printed when it differs.
struct Entry
{
    std::string name;
    int score;
};

// Copies rows 0 to 9, which assumes the table always has exactly ten. The name goes through
// c_str(), so a stored name is copied only up to its first NUL byte.
std::vector<Entry> Entries(const ScoreListTYPE& table)
{
    std::vector<Entry> out;
    for (int k = 0; k < 10; ++k) out.push_back({table.GetEntry(k).name.c_str(), table.GetEntry(k).score});
    return out;
}

// EXPECT_EQ on vectors of Entry needs this; two rows match only if both the name and the score do.
bool operator==(const Entry& a, const Entry& b) { return a.name == b.name && a.score == b.score; }

std::ostream& operator<<(std::ostream& os, const Entry& e)
{
    // Names over 20 characters are cut to 20 plus "...", so a failure in a 5000-character case
    // still prints a readable line.
    return os << '{' << (e.name.size() > 20 ? e.name.substr(0, 20) + "..." : e.name) << ", " << e.score << '}';
}

// Ten entries: the given ones on top, defaults below.
std::vector<Entry> Table_Of(std::vector<Entry> top)
{
    while (top.size() < 10) top.push_back({"anonymous", 0});
    // A list that is already longer than ten comes back unchanged, so it can never equal what
    // Entries returns, which is always ten rows.
    return top;
}

void Put(const std::string& path, const std::string& content)
{
    // Binary mode keeps "\r\n" and NUL bytes exactly as given, and trunc drops whatever an earlier
    // case left in the same file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

std::string Get(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads every byte in binary mode, so line endings are compared as stored. A file that cannot
    // be opened gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Exists(const std::string& path)
{
    struct stat st;
    // True for any path that exists, whether a file or a directory.
    return stat(path.c_str(), &st) == 0;
}

std::string Default_File()
{
    std::string text;
    // Ten rows of "name score", each ending in "\r\n", 130 bytes in all.
    for (int k = 0; k < 10; ++k) text += "anonymous 0\r\n";
    return text;
}

TEST(ScoreListInsert, PlacesEachEntryAboveEqualScoresAndDropsTheLast)
{
    ScoreListTYPE table;
    table.InsertNewEntry("bob", 500);
    EXPECT_EQ(Entries(table), Table_Of({{"bob", 500}}));

    // "amy" ties with the nine defaults below bob and is placed above all of them, so the last
    // default is the one pushed out.
    table.InsertNewEntry("amy", 0);  // equal to the defaults: goes above all of them
    EXPECT_EQ(Entries(table), Table_Of({{"bob", 500}, {"amy", 0}}));

    table.InsertNewEntry("cat", 500);
    table.InsertNewEntry("dan", 900);
    table.InsertNewEntry("eve", 200);
    // Traced: cat 500 ties bob and goes above him, dan 900 goes to the top, and eve 200 lands
    // between bob and amy, all of them above the defaults.
    EXPECT_EQ(Entries(table), Table_Of({{"dan", 900}, {"cat", 500}, {"bob", 500}, {"eve", 200}, {"amy", 0}}));
}

TEST(ScoreListInsert, LowestScoreGatesTheLastPlace)
{
    ScoreListTYPE table;
    // p0 to p9 get 100 to 1000. Each new higher score goes to the top, so the table ends with p9
    // 1000 down to p0 100 and every default is gone.
    for (int k = 0; k < 10; ++k) table.InsertNewEntry(("p" + std::to_string(k)).c_str(), 100 * (k + 1));
    EXPECT_EQ(table.Lowest_Score(), 100);

    std::vector<Entry> before = Entries(table);
    table.InsertNewEntry("low", 99);  // below all ten
    EXPECT_EQ(Entries(table), before);

    // 100 equals p0's score in row 10, so tie goes above p0 and p0 falls off the end; before[9] is
    // set to match.
    table.InsertNewEntry("tie", 100);  // equal to the last: takes its place
    before[9] = {"tie", 100};
    EXPECT_EQ(Entries(table), before);
}

// A bad line costs at most itself: an entry whose score cannot be read keeps its name and
// the score it had, and reading goes on at the next line.
TEST(ScoreListRead, TakesWhatTheFileHoldsAndLosesNoMoreThanABrokenLine)
{
    // One file's content and the ten rows expected after reading it into a fresh table, whose
    // untouched rows keep their defaults.
    struct Case
    {
        const char* what;
        std::string content;
        std::vector<Entry> expected;
    };
    const std::string long_name(5000, 'x');
    // Traced from the cases: a name with no number after it keeps score 0, and a word that fails
    // as a score, such as "lots" or "Smith", is dropped with the rest of its line. A number after
    // a blank line still counts as the score, as in "bo\n\n20". The entry holding a NUL byte is
    // dropped entirely, and an eleventh entry is not kept. INT_MIN is written -2147483647 - 1
    // because 2147483648 does not fit an int. The NUL case passes length 21 so the string does not
    // end at the NUL.
    const Case cases[] = {
        {"third line without a score", "al 30\r\nbo 20\r\ncy\r\n", Table_Of({{"al", 30}, {"bo", 20}, {"cy", 0}})},
        {"negative scores", "al -5\r\nbo -2147483648\r\n",
         Table_Of({{"al", -5}, {"bo", -2147483647 - 1}})},
        {"score not a number", "al 30\r\nbo lots\r\ncy 10\r\n", Table_Of({{"al", 30}, {"bo", 0}, {"cy", 10}})},
        {"score too large for an int", "al 99999999999\r\nbo 5\r\n", Table_Of({{"al", 0}, {"bo", 5}})},
        {"a name with a space", "al 30\r\nJohn Smith 20\r\ncy 10\r\n", Table_Of({{"al", 30}, {"John", 0}, {"cy", 10}})},
        {"a name alone on its line", "al 30\r\nbo\r\ncy 10\r\n", Table_Of({{"al", 30}, {"bo", 0}, {"cy", 10}})},
        {"any whitespace", "al\t30\nbo\n\n20   cy 10", Table_Of({{"al", 30}, {"bo", 20}, {"cy", 10}})},
        {"file cut in a name", "al 30\r\nb", Table_Of({{"al", 30}, {"b", 0}})},
        {"empty file", "", Table_Of({})},
        {"word starting with a NUL byte", std::string("al 30\r\n\0x 20\r\nbo 10\r\n", 21),
         Table_Of({{"al", 30}, {"bo", 10}})},
        {"5000-character name", long_name + " 7\r\n", Table_Of({{long_name, 7}})},
        {"more than ten entries",
         "a 11\nb 10\nc 9\nd 8\ne 7\nf 6\ng 5\nh 4\ni 3\nj 2\nk 1\n",
         {{"a", 11}, {"b", 10}, {"c", 9}, {"d", 8}, {"e", 7}, {"f", 6}, {"g", 5}, {"h", 4}, {"i", 3}, {"j", 2}}},
    };
    const std::string path = Scratch_Path("read.dat");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case reuses one scratch file, and Put truncates it first.
        Put(path, c.content);
        ScoreListTYPE table;
        table.ReadFromFile(path.c_str());
        EXPECT_EQ(Entries(table), c.expected);
    }

    ScoreListTYPE table;
    // A missing file leaves the defaults in place, and the next check shows that reading does not
    // create the file.
    table.ReadFromFile(Scratch_Path("no_such_file.dat").c_str());
    EXPECT_EQ(Entries(table), Table_Of({}));
    EXPECT_FALSE(Exists(Scratch_Path("no_such_file.dat")));
}

TEST(ScoreListWrite, DefaultTableIsTenAnonymousZeroLinesEndingInCrLf)
{
    const std::string path = Scratch_Path("default.dat");
    // The file is removed first, so the write must create it; it does not matter if the remove
    // fails because the file is absent.
    std::remove(path.c_str());
    ScoreListTYPE table;
    // ASSERT stops the test here, so the content is never compared after a failed write.
    ASSERT_TRUE(table.WriteToFile(path.c_str()));
    EXPECT_EQ(Get(path), Default_File());
    // A successful write leaves no ".tmp" file beside the target.
    EXPECT_FALSE(Exists(path + ".tmp"));
}

TEST(ScoreListWrite, RoundTripKeepsEveryEntryByteForByte)
{
    const std::string long_name(5000, 'q');
    // Holds INT_MAX and INT_MIN, a 5000-character name, and a name with printf conversions that
    // must come back literally. The rows are not in score order (anonymous 0 follows low), so the
    // byte-for-byte match also shows that reading keeps the file's order.
    const std::string content = "ace 2147483647\r\n" + long_name + " 100\r\n%s%n%d 50\r\nzed 0\r\nminus -7\r\n"
                                "m -8\r\nlow -2147483648\r\nanonymous 0\r\nanonymous 0\r\nanonymous 0\r\n";
    const std::string source = Scratch_Path("source.dat");
    const std::string copy = Scratch_Path("copy.dat");
    Put(source, content);

    ScoreListTYPE table;
    table.ReadFromFile(source.c_str());
    ASSERT_TRUE(table.WriteToFile(copy.c_str()));
    EXPECT_EQ(Get(copy), content);

    ScoreListTYPE again;
    // stale 1 sits in the top row before reading, so the two tables differ if reading leaves any
    // row alone.
    again.InsertNewEntry("stale", 1);  // reading must replace every entry
    again.ReadFromFile(copy.c_str());
    EXPECT_EQ(Entries(again), Entries(table));
}

// The old table stays whole whatever goes wrong while the new one is written.
TEST(ScoreListWrite, FailedWriteReportsFailureAndKeepsTheOldFile)
{
    ScoreListTYPE table;
    // The new table's first row is "new 1000", which is how the last case recognises the new file.
    table.InsertNewEntry("new", 1000);
    const std::string old_content = "old 5\r\n";

    {
        SCOPED_TRACE("the temporary file cannot be created");
        const std::string path = Scratch_Path("blocked.dat");
        Put(path, old_content);
        // A directory at the temporary path makes creating the temporary file fail.
        mkdir((path + ".tmp").c_str(), 0755);
        EXPECT_FALSE(table.WriteToFile(path.c_str()));
        EXPECT_EQ(Get(path), old_content);
        // Removes the directory so a later run starts without it.
        rmdir((path + ".tmp").c_str());
    }
    {
        SCOPED_TRACE("the disk fills up during the write");
        const std::string path = Scratch_Path("full.dat");
        Put(path, old_content);
        // Clears any temporary file left by an earlier run, so the check after the write reflects
        // this write only.
        std::remove((path + ".tmp").c_str());
        struct rlimit saved;
        getrlimit(RLIMIT_FSIZE, &saved);
        struct rlimit small = saved;
        // 40 bytes against the 127 needed: "new 1000\r\n" is 10 bytes and the nine "anonymous
        // 0\r\n" rows are 117.
        small.rlim_cur = 40;  // the table needs more
        // Writing past RLIMIT_FSIZE sends SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write fails with EFBIG instead, so the signal is ignored before the
        // limit is lowered.
        auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        bool written = table.WriteToFile(path.c_str());
        // The limit and the handler are put back before any expectation runs, since the limit
        // covers every file this process writes.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, old_handler);
        EXPECT_FALSE(written);
        EXPECT_EQ(Get(path), old_content);
        // The failed write must also remove its temporary file.
        EXPECT_FALSE(Exists(path + ".tmp"));
    }
    {
        SCOPED_TRACE("the target cannot be replaced");
        const std::string path = Scratch_Path("dir.dat");
        // A directory sits at the target path, so replacing it must fail; the temporary file must
        // be gone afterwards.
        mkdir(path.c_str(), 0755);
        EXPECT_FALSE(table.WriteToFile(path.c_str()));
        EXPECT_FALSE(Exists(path + ".tmp"));
        rmdir(path.c_str());
    }
    {
        SCOPED_TRACE("a leftover temporary file from a crash does not matter");
        const std::string path = Scratch_Path("leftover.dat");
        Put(path, old_content);
        // A stale temporary file from an interrupted write; the write must still succeed and leave
        // none behind.
        Put(path + ".tmp", "half a tab");
        EXPECT_TRUE(table.WriteToFile(path.c_str()));
        // The first 10 bytes of the new file are the new table's first row, "new 1000\r\n".
        EXPECT_EQ(Get(path).substr(0, 10), "new 1000\r\n");
        EXPECT_FALSE(Exists(path + ".tmp"));
    }
}

// Rows of rank, name and score; names are drawn as they are, cut at the score column.
class ScoreListDisplay : public ::testing::Test
{
protected:
    // Both bitmaps start in the same colour 7, so any pixel that DisplayList leaves alone compares
    // equal.
    void SetUp() override
    {
        Start_Headless_Allegro();
        drawn = create_bitmap(640, 480);
        expected = create_bitmap(640, 480);
        clear_to_color(drawn, 7);
        clear_to_color(expected, 7);
    }
    void TearDown() override
    {
        // The bitmaps belong to the fixture and are freed after each test.
        destroy_bitmap(drawn);
        destroy_bitmap(expected);
    }

    // Compares the half-open rectangle [x0, x1) by [y0, y1) pixel by pixel and stops at the first
    // difference.
    bool Same(int x0, int y0, int x1, int y1)
    {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (getpixel(drawn, x, y) != getpixel(expected, x, y)) return false;
        return true;
    }

    BITMAP* drawn = nullptr;
    BITMAP* expected = nullptr;
};

TEST_F(ScoreListDisplay, DrawsRowsAsPlainTextWithTheirCellsFilled)
{
    ScoreListTYPE table;
    // The name carries printf conversions, and the expected picture draws them as literal text.
    table.InsertNewEntry("%s%n%x", 1234);
    // Only "abcdefghijkl" is expected, because the name is cut where the score column starts at x
    // 430.
    table.InsertNewEntry("abcdefghijklmnopqrstuvwxyz", 99);
    table.DisplayList(drawn);

    // Rows are drawn at y 170 plus 20 per rank, so rank 2 is at 190 and rank 10 at 350. Rank, name
    // and score sit at x 300, 328 and 430 in colour 15 on background 0, which fills each text
    // cell.
    textout_ex(expected, font, "1.", 300, 170, 15, 0);
    textout_ex(expected, font, "%s%n%x", 328, 170, 15, 0);
    textout_ex(expected, font, "1234", 430, 170, 15, 0);
    textout_ex(expected, font, "2.", 300, 190, 15, 0);
    textout_ex(expected, font, "abcdefghijkl", 328, 190, 15, 0);
    textout_ex(expected, font, "99", 430, 190, 15, 0);
    textout_ex(expected, font, "10.", 300, 350, 15, 0);
    textout_ex(expected, font, "anonymous", 328, 350, 15, 0);
    // The trailing spaces fill the cells after "0" with background 0, matching how row 10's score
    // is expected to be drawn.
    textout_ex(expected, font, "0      ", 430, 350, 15, 0);
    // Only y 160 to 199 and y 350 to 479 are compared; rows 3 to 9 are not checked.
    EXPECT_TRUE(Same(0, 160, 640, 200)) << "rows 1 and 2";
    EXPECT_TRUE(Same(0, 350, 640, 480)) << "row 10 and below";
}

}  // namespace
