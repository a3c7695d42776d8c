// Reading string list files such as the level list.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "frontend/string_list.h"
#include "tests/support/text_files.h"

namespace {

// Writes the content to a file of its own in the test temp folder, named after the case, and
// returns its path for Load; distinct case names keep the cases from overwriting each other's
// files.
std::string Strings_File(const std::string& name, const std::string& content)
{
    const std::string path = ::testing::TempDir() + "stratofire_strings_" + name;
    Write_File(path, content);
    return path;
}

// Copies each apstring out through c_str into a std::vector, so that EXPECT_EQ can compare a whole
// list at once and print it when the check fails.
std::vector<std::string> Entries(const apvector<apstring>& strings)
{
    std::vector<std::string> entries;
    for (int i = 0; i < strings.length(); ++i) entries.push_back(strings[i].c_str());
    return entries;
}

// Starts from a list that already holds entries, so that stale ones would show.
std::vector<std::string> Load(const std::string& path)
{
    // With four entries already present, a case that expects fewer, such as "zero" giving none or
    // "long" giving two, passes only if LoadStrings sizes the list to the file's count.
    apvector<apstring> strings(4);
    for (int i = 0; i < 4; ++i) strings[i] = "stale";
    LoadStrings(strings, path.c_str());
    return Entries(strings);
}

// Only the first count words are read. "short" announces 3 but has two words, so the third entry
// is made empty. "long" ignores the word past its count of 2. "spacing" accepts a leading + and
// any mix of blanks, tabs and blank lines.
TEST(LoadStrings, ReadsTheCountedWords)
{
    struct Case {
        const char* name;
        const char* content;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"exact", "3\r\nlevels/one.dat\r\nlevels/two.dat\r\nlevels/three.dat\r\n",
         {"levels/one.dat", "levels/two.dat", "levels/three.dat"}},
        {"short", "3 a b", {"a", "b", ""}},
        {"long", "2 a b c", {"a", "b"}},
        {"spacing", "  +2\n\n\ta\t \n  b\n", {"a", "b"}},
        {"zero", "0\na b\n", {}},
        {"count only", "2", {"", ""}},
    };
    // The case name is streamed with each check, so a failure says which file broke.
    for (const Case& c : cases) EXPECT_EQ(Load(Strings_File(c.name, c.content)), c.expected) << c.name;
}

TEST(LoadStrings, GivesAnEmptyListForAFileWithoutAUsableCount)
{
    struct Case {
        const char* name;
        const char* content;
    };
    const std::vector<Case> cases = {
        {"empty", ""}, {"words only", "levels/one.dat levels/two.dat"}, {"negative", "-1 a b"}, {"blank", " \r\n "},
        // Every missing entry is made empty: two thousand million of them took all memory.
        {"absurd count", "2000000000 a b"}, {"one above the limit", "1000001 a"},
    };
    // "one above the limit" asks for 1000001, so 1000000 entries is the largest count taken; any
    // count above it gives an empty list.
    for (const Case& c : cases) EXPECT_TRUE(Load(Strings_File(c.name, c.content)).empty()) << c.name;
    // A path that is never written stands for a missing file, and it also gives an empty list.
    EXPECT_TRUE(Load(::testing::TempDir() + "stratofire_strings_no_such_file").empty());
}

TEST(LoadStrings, ReadsManyAndLongEntries)
{
    std::string content = "1000\n";
    for (int i = 0; i < 1000; ++i) content += "level" + std::to_string(i) + ".dat\n";
    std::vector<std::string> entries = Load(Strings_File("many", content));
    ASSERT_EQ(entries.size(), 1000u);
    EXPECT_EQ(entries.front(), "level0.dat");
    EXPECT_EQ(entries.back(), "level999.dat");

    // A word 1023 characters long must come back whole, without running into the "x" after it.
    std::string word(1023, 'w');
    EXPECT_EQ(Load(Strings_File("long word", "2 " + word + " x")), (std::vector<std::string>{word, "x"}));
}

} // namespace
