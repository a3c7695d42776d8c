// The remembered volumes and level reached: read back as written, the defaults for a missing
// file, and for a broken one the defaults with one line naming it, replaced at the next save.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <sys/stat.h>

#include "settings/options_file.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/text_files.h"

namespace {

TEST(OptionsFile, WrittenVolumesAreReadBackAndAMissingFileGivesTheDefaults)
{
    const std::string path = Scratch_Path("options.dat");
    // Removing any file left at this scratch path, which the next test also uses, makes the first
    // read meet a missing file.
    std::filesystem::remove(path);
    // One stream gathers everything every read in this test says, so the empty check at the end
    // covers all of them together.
    std::ostringstream messages;
    OptionsTYPE read = Read_Options_File(path, messages);
    EXPECT_EQ(read.sample_vol, 200);
    EXPECT_EQ(read.stream_vol, 255);
    EXPECT_FALSE(std::filesystem::exists(path)) << "reading made the file";

    // The first pair reaches the volume limits of 0 and 255. The second pair is written last, so
    // the exact text checked after the loop is its form, with sample_vol as the first field.
    for (const OptionsTYPE& written : {OptionsTYPE{0, 255}, OptionsTYPE{150, 7}}) {
        ASSERT_TRUE(Write_Options_File(path, written));
        read = Read_Options_File(path, messages);
        EXPECT_EQ(read.sample_vol, written.sample_vol);
        EXPECT_EQ(read.stream_vol, written.stream_vol);
    }
    EXPECT_EQ(Read_File(path), "sound_effects_volume 150\nmusic_volume 7\n");
    EXPECT_EQ(messages.str(), "");

    // No place for the file (no home folder): nothing read, nothing written.
    EXPECT_EQ(Read_Options_File("", messages).stream_vol, 255);
    // An empty path stands for having no place for the file: reading gives the defaults and
    // writing reports failure.
    EXPECT_FALSE(Write_Options_File("", OptionsTYPE{}));
}

// The level reached beside the volumes: a file without it (every file written before it was
// kept) is whole and means level 1, and the line is written only beyond level 1, so such a
// file stays as it was.
TEST(OptionsFile, TheLevelReachedIsKeptBesideTheVolumesAndAnOldFileMeansLevel1)
{
    const std::string path = Scratch_Path("options.dat");
    std::ostringstream messages;
    Write_File(path, "sound_effects_volume 150\nmusic_volume 7\n");
    OptionsTYPE read = Read_Options_File(path, messages);
    EXPECT_EQ(read.level_reached, 1);
    EXPECT_EQ(read.sample_vol, 150);

    // Level 1 is written as the bare two volume lines, so a file without the level line reads back
    // and saves back unchanged.
    ASSERT_TRUE(Write_Options_File(path, OptionsTYPE{150, 7, 1}));
    EXPECT_EQ(Read_File(path), "sound_effects_volume 150\nmusic_volume 7\n");
    for (int level : {2, 6}) {
        ASSERT_TRUE(Write_Options_File(path, OptionsTYPE{150, 7, level}));
        EXPECT_EQ(Read_File(path), "sound_effects_volume 150\nmusic_volume 7\nlevel_reached " + std::to_string(level) + "\n");
        read = Read_Options_File(path, messages);
        EXPECT_EQ(read.level_reached, level);
        EXPECT_EQ(read.stream_vol, 7);
    }
    // The level line comes first here, with a Windows line end, and the volumes follow in reverse
    // order; all are still accepted without a message.
    Write_File(path, "level_reached 4\r\nmusic_volume 9\nsound_effects_volume 8\n");
    EXPECT_EQ(Read_Options_File(path, messages).level_reached, 4);
    EXPECT_EQ(messages.str(), "");
}

// Hand-edited files the game can still take as its own.
TEST(OptionsFile, ToleratesOtherOrderBlankLinesAndWindowsLineEnds)
{
    const std::string path = Scratch_Path("tolerated.dat");
    // A blank CRLF line, a tab and spaces around the value, and the leading zeros of 007 are all
    // tolerated, so this file reads as 7 and 12.
    Write_File(path, "\r\n  music_volume\t 12  \r\n\nsound_effects_volume 007\r\n");
    std::ostringstream messages;
    const OptionsTYPE read = Read_Options_File(path, messages);
    EXPECT_EQ(read.sample_vol, 7);
    EXPECT_EQ(read.stream_vol, 12);
    EXPECT_EQ(messages.str(), "");
}

// name gives both the scratch file name and the test name, and said is a fragment that the message
// must contain.
struct BrokenCase
{
    const char* name;
    std::string text;
    const char* said;  // in the one line naming the file
};

// googletest prints parameters through this, so a failure shows the case name rather than its raw
// text, which matters for the binary case.
void PrintTo(const BrokenCase& c, std::ostream* os)
{
    *os << c.name;
}

class BrokenOptionsFile : public ::testing::TestWithParam<BrokenCase>
{
};

// A broken file gives the defaults 200 and 255 and exactly one message line that starts with the
// program name and the path and mentions the defaults; the next save then yields a file that reads
// back silently.
TEST_P(BrokenOptionsFile, GivesTheDefaultsNamesTheFileOnceAndIsReplacedAtTheNextSave)
{
    const BrokenCase& c = GetParam();
    const std::string path = Scratch_Path(std::string(c.name) + ".dat");
    Write_File(path, c.text);
    std::ostringstream messages;
    const OptionsTYPE read = Read_Options_File(path, messages);
    EXPECT_EQ(read.sample_vol, 200);
    EXPECT_EQ(read.stream_vol, 255);
    const std::string said = messages.str();
    // rfind with position 0 only matches at the start, so this is a starts-with check.
    EXPECT_EQ(said.rfind("stratofire: " + path + " ", 0), 0u) << said;
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_NE(said.find("defaults"), std::string::npos) << said;
    // The first newline must be the last character, so the message is exactly one line ending in a
    // newline.
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;

    ASSERT_TRUE(Write_Options_File(path, OptionsTYPE{1, 2}));
    std::ostringstream again;
    EXPECT_EQ(Read_Options_File(path, again).stream_vol, 2);
    EXPECT_EQ(again.str(), "");
}

// The name generator returns each case's name, so these names must be valid test identifiers. Note
// that 0255 is refused although 007 was taken, and the binary text is built with an explicit
// length of 6 so its NUL byte stays in.
INSTANTIATE_TEST_SUITE_P(
    , BrokenOptionsFile,
    ::testing::Values(BrokenCase{"empty", "", "has no sound_effects_volume"},
                      BrokenCase{"one_volume", "sound_effects_volume 10\n", "has no music_volume"},
                      BrokenCase{"above_255", "sound_effects_volume 256\nmusic_volume 1\n", "line 1"},
                      BrokenCase{"four_digits", "sound_effects_volume 1\nmusic_volume 0255\n", "line 2"},
                      BrokenCase{"negative", "sound_effects_volume -1\nmusic_volume 1\n", "line 1"},
                      BrokenCase{"no_value", "sound_effects_volume\nmusic_volume 1\n", "line 1"},
                      BrokenCase{"unknown_name", "sound_effects_volume 1\nvolume 1\nmusic_volume 1\n", "line 2"},
                      BrokenCase{"named_twice", "music_volume 1\nsound_effects_volume 1\nmusic_volume 2\n",
                                 "line 3 gives music_volume a second time (first on line 1)"},
                      BrokenCase{"trailing_words", "sound_effects_volume 1 loud\nmusic_volume 1\n", "line 1"},
                      BrokenCase{"binary", std::string("\x7f" "ELF\0\x01", 6), "line 1"},
                      BrokenCase{"level_beyond_the_game", "sound_effects_volume 1\nmusic_volume 1\nlevel_reached 7\n",
                                 "line 3 is not one of its two volumes (0 to 255) or the level reached (1 to 6)"},
                      BrokenCase{"level_0", "level_reached 0\nsound_effects_volume 1\nmusic_volume 1\n", "line 1"},
                      BrokenCase{"level_twice", "level_reached 2\nsound_effects_volume 1\nmusic_volume 1\nlevel_reached 2\n",
                                 "line 4 gives level_reached a second time (first on line 1)"},
                      BrokenCase{"level_alone", "level_reached 3\n", "has no sound_effects_volume"},
                      BrokenCase{"oversized", std::string(5000, '\n') + "sound_effects_volume 1\nmusic_volume 1\n",
                                 "is larger than the game's options file can be (4 KiB)"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// A FIFO put where the file should be reads as a broken file at once, never blocking.
TEST(OptionsFile, FifoInItsPlaceIsNamedWithoutBlocking)
{
    const std::string path = Scratch_Path("fifo.dat");
    std::filesystem::remove(path);
    // The reader is called directly with no timeout, so if opening this FIFO blocked, the test
    // itself would hang instead of failing.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    std::ostringstream messages;
    EXPECT_EQ(Read_Options_File(path, messages).sample_vol, 200);
    EXPECT_NE(messages.str().find("is not a regular file"), std::string::npos) << messages.str();
}

} // namespace
