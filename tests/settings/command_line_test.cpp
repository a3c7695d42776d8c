// The game's options as the command line gives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/command_line.h"

namespace {

// Takes the vector by value and puts the program name first as argv[0], so Read_Command_Line sees
// the options from index 1 on.
CommandLineTYPE Read(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "stratofire");
    return Read_Command_Line(static_cast<int>(arguments.size()), arguments.data());
}

struct LineCase
{
    std::vector<const char*> arguments;
    ScreenMode mode;
    int scale;
    bool help, version;
    // An empty string when the case expects no error.
    const char* error;
};

TEST(CommandLine, ReadsEveryOptionAndNamesWhatIsWrong)
{
    // Short names for the three modes used in the case table.
    const ScreenMode UNSET = ScreenMode::unset, FULL = ScreenMode::fullscreen, WINDOW = ScreenMode::window;
    // The later of --window and --fullscreen wins. --scale takes its number either as the next
    // argument or after "=", and a missing number gets a different message from a bad one. A
    // control byte in a quoted argument is shown as '?', and each multi-byte sequence as a single
    // '?'. The second escape case splits its literal because "\x9b" followed directly by "2" would
    // be read as one longer hex escape.
    const LineCase cases[] = {
        {{}, UNSET, 0, false, false, ""},
        {{"--window"}, WINDOW, 0, false, false, ""},
        {{"--fullscreen"}, FULL, 0, false, false, ""},
        {{"--window", "--fullscreen"}, FULL, 0, false, false, ""},
        {{"--fullscreen", "--window", "--scale", "2"}, WINDOW, 2, false, false, ""},
        {{"--scale=3"}, UNSET, 3, false, false, ""},
        {{"--help"}, UNSET, 0, true, false, ""},
        {{"-h"}, UNSET, 0, true, false, ""},
        {{"--version"}, UNSET, 0, false, true, ""},
        {{"--scale"}, UNSET, 0, false, false, "--scale needs a number"},
        {{"--scale", "0"}, UNSET, 0, false, false, "--scale needs a whole number from 1 to 99, not \"0\""},
        {{"--scale", "two"}, UNSET, 0, false, false, "--scale needs a whole number from 1 to 99, not \"two\""},
        {{"--scale="}, UNSET, 0, false, false, "--scale needs a whole number from 1 to 99, not \"\""},
        {{"--windowed"}, UNSET, 0, false, false, "unknown option \"--windowed\""},
        {{"fullscreen"}, UNSET, 0, false, false, "unknown option \"fullscreen\""},
        // What a terminal would act on is shown as '?'.
        {{"--x\033]0;X\007\033[2J"}, UNSET, 0, false, false, "unknown option \"--x?]0;X??[2J\""},
        {{"--scale", "\xc2\x9b" "2J\xe2\x80\xae"}, UNSET, 0, false, false,
         "--scale needs a whole number from 1 to 99, not \"?2J?\""},
        // The first fault is the one named.
        {{"--bad", "--scale", "x"}, UNSET, 0, false, false, "unknown option \"--bad\""},
    };
    for (const LineCase& c : cases) {
        std::string shown;
        // Joins the arguments with spaces so a failure names the case by its command line.
        for (const char* argument : c.arguments) shown += std::string(argument) + " ";
        SCOPED_TRACE(shown);
        const CommandLineTYPE line = Read(c.arguments);
        EXPECT_EQ(line.display.mode, c.mode);
        EXPECT_EQ(line.display.scale, c.scale);
        EXPECT_EQ(line.help, c.help);
        EXPECT_EQ(line.version, c.version);
        EXPECT_EQ(line.error, c.error);
    }
}

} // namespace

namespace {

// The expected replay fields and error for one command line.
struct ReplayLineCase
{
    std::vector<const char*> arguments;
    const char* replay;
    bool verify, list_replays;
    const char* error;
};

} // namespace

TEST(CommandLine, ReadsTheReplayOptions)
{
    // --replay takes the next argument as the file whatever it looks like, even "--window", and an
    // empty argument is refused like a missing one. When options conflict, the fields are still
    // filled as given alongside the error, and an option is quoted as typed, as "--scale=2" shows.
    // --window is refused with --verify but allowed when a replay is watched.
    const ReplayLineCase cases[] = {
        {{"--replay", "last.sfr"}, "last.sfr", false, false, ""},
        {{"--replay", "1", "--verify"}, "1", true, false, ""},
        {{"--verify", "--replay", "--window"}, "--window", true, false, ""},  // the argument is the file, whatever it is
        {{"--replays"}, "", false, true, ""},
        {{"--replay"}, "", false, false, "--replay needs a replay file or the rank of a kept replay"},
        {{"--replay", ""}, "", false, false, "--replay needs a replay file or the rank of a kept replay"},
        {{"--verify"}, "", true, false, "--verify needs --replay FILE"},
        // Options that cannot be combined are refused together.
        {{"--replay", "1", "--replays"}, "1", false, true, "--replay and --replays cannot be used together"},
        {{"--replays", "--replay", "x", "--verify"}, "x", true, true, "--replay and --replays cannot be used together"},
        {{"--replay", "1", "--verify", "--window"}, "1", true, false,
         "--window cannot be used with --verify, which shows no screen"},
        {{"--scale=2", "--replays", "--fullscreen"}, "", false, true,
         "--scale=2 cannot be used with --replays, which shows no screen"},
        {{"--window", "--replay", "1"}, "1", false, false, ""},  // watched in a window
    };
    for (const ReplayLineCase& c : cases) {
        std::string shown;
        for (const char* argument : c.arguments) shown += std::string(argument) + " ";
        SCOPED_TRACE(shown);
        const CommandLineTYPE line = Read(c.arguments);
        EXPECT_EQ(line.replay, c.replay);
        EXPECT_EQ(line.verify, c.verify);
        EXPECT_EQ(line.list_replays, c.list_replays);
        EXPECT_EQ(line.error, c.error);
    }
}

TEST(CommandLine, ReadsTheLevelOfAPracticeGame)
{
    // The expected practice level, 0 where none is set, and the expected error.
    struct LevelCase
    {
        std::vector<const char*> arguments;
        int level;
        const char* error;
    };
    // Only 1 to 6 written plainly is accepted, so "03" is refused here even though Scale_From_Text
    // reads "07". When --level is combined with --replay or --replays, the level is still set
    // alongside the error.
    const LevelCase cases[] = {
        {{"--level", "1"}, 1, ""},
        {{"--window", "--level", "6", "--scale", "2"}, 6, ""},
        {{"--level"}, 0, "--level needs a level from 1 to 6"},
        {{"--level", "0"}, 0, "--level needs a level from 1 to 6, not \"0\""},
        {{"--level", "7"}, 0, "--level needs a level from 1 to 6, not \"7\""},
        {{"--level", "03"}, 0, "--level needs a level from 1 to 6, not \"03\""},
        {{"--level", "-1"}, 0, "--level needs a level from 1 to 6, not \"-1\""},
        {{"--level", "\033[2J"}, 0, "--level needs a level from 1 to 6, not \"?[2J\""},
        {{"--level", "2", "--replay", "last.sfr"}, 2, "--level cannot be used with --replay, which plays no new game"},
        {{"--replays", "--level", "2"}, 2, "--level cannot be used with --replays, which plays no new game"},
    };
    for (const LevelCase& c : cases) {
        std::string shown;
        for (const char* argument : c.arguments) shown += std::string(argument) + " ";
        SCOPED_TRACE(shown);
        const CommandLineTYPE line = Read(c.arguments);
        EXPECT_EQ(line.practice_level, c.level);
        EXPECT_EQ(line.error, c.error);
    }
}

TEST(CommandLine, APracticeLevelBeyondTheHighestReachedIsRefusedNamingTheLevelsOpen)
{
    // The first argument is the level asked for (0 for none) and the second the highest level
    // reached. The message says "level 1" when only one level is open and "levels 1 to N"
    // otherwise.
    EXPECT_EQ(Practice_Level_Refusal(0, 1), "");  // no practice asked for
    EXPECT_EQ(Practice_Level_Refusal(1, 1), "");
    EXPECT_EQ(Practice_Level_Refusal(4, 4), "");
    EXPECT_EQ(Practice_Level_Refusal(2, 1), "level 2 has not been reached yet: practice can start at level 1");
    EXPECT_EQ(Practice_Level_Refusal(6, 5), "level 6 has not been reached yet: practice can start at levels 1 to 5");
}
