// Image banks: list layouts, reloads, and the ways a bad list ends the program.
#include <csignal>
#include <fstream>
#include <iterator>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/animation.h"
#include "tests/support/headless_allegro.h"
#include "tests/support/heap_in_use.h"
#include "tests/support/object_fixtures.h"

namespace
{

// Each test gets headless Allegro and three BMPs written afresh. The tests tell the loaded files
// apart by width (10, 20 and 30, as Widths shows), and the palettes apart by the tag each file was
// written with (1, 2, 3), read back as GetPallete()[1].r.
class AnimationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Start_Headless_Allegro();
        a = dir.Write_Bmp("a.bmp", {10, 11, 1}, 1);
        b = dir.Write_Bmp("b.bmp", {20, 21, 2}, 2);
        c = dir.Write_Bmp("c.bmp", {30, 31, 3}, 3);
    }

    // Walks indices 0 to Length()-1 through GetImage, so a bank compares as a list such as {10,
    // 20, 30}.
    static std::vector<int> Widths(const AnimationTYPE& bank)
    {
        std::vector<int> widths;
        for (int i = 0; i < bank.Length(); ++i) widths.push_back(bank.GetImage(i)->w);
        return widths;
    }

    FixtureDir dir{"animation"};
    std::string a, b, c;
};

TEST_F(AnimationTest, ListLayoutsLoadTheSameImagesInOrder)
{
    // The count and the names may be split by any mix of spaces, tabs and blank lines. The count
    // decides how many names are read, not the number of lines.
    const std::vector<std::string> layouts = {
        "3\n" + a + "\n" + b + "\n" + c + "\n",
        "3 " + a + " " + b + " " + c,
        "\n\n  3\n\n\t" + a + "\n\n\n" + b + "\t\t" + c + "\n\n",
        "2\n" + a + "\n" + b + "\n" + c + "\n",  // the third name is never read
    };
    const std::vector<std::vector<int>> expected = {{10, 20, 30}, {10, 20, 30}, {10, 20, 30}, {10, 20}};
    for (size_t i = 0; i < layouts.size(); ++i) {
        // Marks which layout failed, since all four run in one test.
        SCOPED_TRACE(i);
        AnimationTYPE bank;
        bank.LoadImages(dir.Write_Text("list.dat", layouts[i]).c_str());
        EXPECT_EQ(Widths(bank), expected[i]);
        EXPECT_EQ(bank.Length(), static_cast<int>(expected[i].size()));
    }
}

TEST_F(AnimationTest, ReloadReplacesTheImagesAndKeepsTheLastImagesPalette)
{
    AnimationTYPE bank;
    // The five names end with c. The palette that remains is the last image's, so entry 1 is c's
    // tag 3. Reloading with b last gives 2, which shows a reload replaces the palette as well as
    // the images.
    bank.LoadImages(dir.Write_Text("five.dat", "5 " + a + " " + a + " " + b + " " + b + " " + c).c_str());
    ASSERT_EQ(bank.Length(), 5);
    EXPECT_EQ(bank.GetPallete()[1].r, 3);

    bank.LoadImages(dir.Write_Text("two.dat", "2 " + c + " " + b).c_str());
    EXPECT_EQ(Widths(bank), (std::vector<int>{30, 20}));
    EXPECT_EQ(bank.GetPallete()[1].r, 2);
}

TEST_F(AnimationTest, ZeroAndNegativeCountsGiveAnEmptyBank)
{
    for (const char* count : {"0", "-4"}) {
        SCOPED_TRACE(count);
        AnimationTYPE bank;
        // Neither count takes a name, so the image after it is never loaded.
        bank.LoadImages(dir.Write_Text("empty.dat", std::string(count) + " " + a).c_str());
        EXPECT_EQ(bank.Length(), 0);
    }
}

TEST_F(AnimationTest, ReleaseImagesEmptiesTheBank)
{
    AnimationTYPE bank;
    bank.LoadImages(dir.Write_Text("list.dat", "2 " + a + " " + b).c_str());
    bank.ReleaseImages();
    EXPECT_EQ(bank.Length(), 0);
    bank.ReleaseImages();  // twice is harmless
    EXPECT_EQ(bank.Length(), 0);
}

TEST_F(AnimationTest, ConstructorWithAListLoadsAndReportsEachImage)
{
    const std::string list = dir.Write_Text("list.dat", "2 " + a + " " + b);
    ::testing::internal::CaptureStdout();
    {
        AnimationTYPE bank(list.c_str());
        EXPECT_EQ(Widths(bank), (std::vector<int>{10, 20}));
    }
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Loaded OK\nLoaded OK\n");
}

// Reloading and destroying banks must hand every bitmap back.
TEST_F(AnimationTest, ReloadingAndDestroyingReleasesTheBitmaps)
{
    const std::string list = dir.Write_Text("big.dat", "3 " + c + " " + c + " " + c);
    // One bank loads the same list 50 times, then is destroyed, so release runs both on reload and
    // on destruction.
    auto churn = [&] {
        AnimationTYPE bank;
        for (int i = 0; i < 50; ++i) bank.LoadImages(list.c_str());
    };
    // One churn runs before measuring, so allocations made only on first use are already counted
    // in `before`.
    churn();
    const size_t before = Heap_In_Use();
    for (int round = 0; round < 20; ++round) churn();
    const size_t after = Heap_In_Use();
    // 3000 loads of 930-pixel images: a leak would show as megabytes.
    EXPECT_LT(after, before + 64 * 1024);
}

using AnimationDeathTest = AnimationTest;

TEST_F(AnimationDeathTest, OutOfRangeIndexEndsTheProgram)
{
    AnimationTYPE bank;
    // A count of 0 leaves the bank empty, so index 0 is out of range.
    bank.LoadImages(dir.Write_Text("empty.dat", "0").c_str());
    EXPECT_DEATH(bank.GetImage(0), "Illegal vector index");
}

TEST_F(AnimationDeathTest, UnreadableListAbortsNamingTheFile)
{
    const std::string missing = dir.Path("missing.dat");
    const std::string wordy = dir.Write_Text("wordy.dat", "three " + a);
    AnimationTYPE bank;
    // A missing list and a count that is not a number both abort with SIGABRT, with the file name
    // in the output; the dot is escaped because the pattern is a regular expression.
    EXPECT_EXIT(bank.LoadImages(missing.c_str()), ::testing::KilledBySignal(SIGABRT), "missing\\.dat");
    EXPECT_EXIT(bank.LoadImages(wordy.c_str()), ::testing::KilledBySignal(SIGABRT), "wordy\\.dat");
}

TEST_F(AnimationDeathTest, ImageThatFailsToLoadEndsNamingImageAndList)
{
    // The first name loads; the second names a file never written. This failure exits with code 1
    // instead of aborting.
    const std::string list = dir.Write_Text("ghosts.dat", "2 " + a + " " + dir.Path("ghost.bmp"));
    AnimationTYPE bank;
    EXPECT_EXIT(bank.LoadImages(list.c_str()), ::testing::ExitedWithCode(1),
                "cannot load the image \".*ghost\\.bmp\" named in \".*ghosts\\.dat\"");
}

TEST_F(AnimationDeathTest, ListShorterThanItsCountEndsNamingTheList)
{
    const std::string shortList = dir.Write_Text("short.dat", "3 " + a + " " + b);
    const std::string hugeList = dir.Write_Text("huge.dat", "2147483647 " + a);
    const std::string overList = dir.Write_Text("over.dat", "99999999999 " + a);
    AnimationTYPE bank;
    // The message gives names found against the count: "short.dat" announces 3 and names a and b,
    // so 2 of the 3.
    EXPECT_EXIT(bank.LoadImages(shortList.c_str()), ::testing::ExitedWithCode(1),
                "short\\.dat\" names 2 of the 3 images");
    // The largest int count is accepted as a count; the list still ends after one name.
    EXPECT_EXIT(bank.LoadImages(hugeList.c_str()), ::testing::ExitedWithCode(1),
                "huge\\.dat\" names 1 of the 2147483647 images");
    // A count past the int range gets its own message, of which only "announces" is matched.
    EXPECT_EXIT(bank.LoadImages(overList.c_str()), ::testing::ExitedWithCode(1), "over\\.dat\" announces");
}

// Allegro's loader keeps names in fixed buffers and walks them as UTF-8: a very long name
// or a cut multi-byte sequence made it write or read outside its memory and crash.
TEST_F(AnimationDeathTest, NamesAllegroCannotTakeEndNamingTheList)
{
    // The second name is 5004 bytes, past the 1024-byte bound that ImageNameProblem checks below
    // (1023 passes, 1024 fails); the message counts names from 1.
    const std::string longList = dir.Write_Text("long.dat", "2 " + a + " " + std::string(5000, 'n') + ".bmp");
    const std::string cutList = dir.Write_Text("cut.dat", "1 images/ab\xff");
    // One bank takes both lists: each EXPECT_EXIT runs its load in a child process, so the
    // parent's bank is never changed.
    AnimationTYPE bank;
    EXPECT_EXIT(bank.LoadImages(longList.c_str()), ::testing::ExitedWithCode(1),
                "image name 2 in \".*long\\.dat\" is 1024 bytes long or longer");
    EXPECT_EXIT(bank.LoadImages(cutList.c_str()), ::testing::ExitedWithCode(1),
                "image name 1 in \".*cut\\.dat\" is not valid UTF-8");
}

// Allegro's loader crashed on some broken headers and read garbage from cut files: a bad
// picture now ends the game with a message that names it and says what is wrong.
TEST_F(AnimationDeathTest, CorruptPictureEndsNamingItAndItsList)
{
    std::string good;
    {
        // The bytes of a known-good file are read in binary, so each broken copy differs from a
        // loadable picture in one way.
        std::ifstream in(a, std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string lowest_height = good;
    // Four bytes at offset 22, the height field where Bmp in bmp_check_test writes it, are
    // overwritten with the value of that file's "lowest height" case.
    lowest_height.replace(22, 4, std::string("\x00\x00\x00\x80", 4));
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"garbage.bmp", "no picture here"},
        {"cut.bmp", good.substr(0, good.size() / 2)},
        {"tall.bmp", lowest_height},
    };
    for (const auto& [file, bytes] : cases) {
        SCOPED_TRACE(file);
        // b loads first, so the failure comes at the second name. Write_Text returns the path it
        // wrote, which goes straight into the list. The pattern ends at "the file ", so only the
        // start of the reason is matched.
        const std::string list = dir.Write_Text("broken.dat", "2 " + b + " " + dir.Write_Text(file, bytes));
        AnimationTYPE bank;
        EXPECT_EXIT(bank.LoadImages(list.c_str()), ::testing::ExitedWithCode(1),
                    "cannot load the image \".*" + file + "\" named in \".*broken\\.dat\": the file ");
    }
}

TEST(ImageNameProblem, AcceptsWhatAllegroCanWalk)
{
    // A null result means the name is accepted; any other result is the problem text.
    EXPECT_EQ(Image_Name_Problem("images/plane_0.bmp"), nullptr);
    EXPECT_EQ(Image_Name_Problem("images/\xc3\xa9t\xc3\xa9.bmp"), nullptr);  // UTF-8 accents
    EXPECT_EQ(Image_Name_Problem("\x80\xbf"), nullptr);  // stray continuation bytes are one byte each
    EXPECT_EQ(Image_Name_Problem(std::string(1023, 'a').c_str()), nullptr);
    EXPECT_NE(Image_Name_Problem(std::string(1024, 'a').c_str()), nullptr);
    // Each of these names breaks UTF-8 at some point; streaming `cut` names the one that failed.
    for (const char* cut : {"a\xc3", "\xe2\x82", "\xe9t\xe9.bmp", "\xff", "\xfe" "abcdef"})
        EXPECT_NE(Image_Name_Problem(cut), nullptr) << cut;
}

} // namespace
