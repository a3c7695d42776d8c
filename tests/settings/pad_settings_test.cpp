// The settings file's [pad] section, and the player's own pad mapping files: where they
// are looked for, every line handed on but blanks and comments, and a line refused named
// with its file and line, the others still taken.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "settings/pad_mappings.h"
#include "settings/pad_settings.h"
#include "tests/support/scratch_dir.h"

namespace {

TEST(PadSettings, TheRumbleIsAWholeNumberFromNoneToAHundredAndAnythingElseIsNamedAndLeftOut)
{
    // Each case has the file's text, the rumble it should give, and the message expected. 50 is
    // what remains when no valid rumble line is read, and both section and name match in any case.
    const struct {
        const char* text;
        int rumble;
        const char* told;  // after "stratofire: FILE:2: ", or empty
    } cases[] = {
        {"# nothing\n", 50, ""},
        {"[pad]\nrumble = 0\n", 0, ""},
        {"[PAD]\nRumble = 100\n", 100, ""},
        {"[pad]\nrumble = 101\n", 50,
         "rumble = \"101\" in [pad] is not a whole number from 0 (never) to 100 (the strongest); the line is left out\n"},
        {"[pad]\nrumble = -5\n", 50,
         "rumble = \"-5\" in [pad] is not a whole number from 0 (never) to 100 (the strongest); the line is left out\n"},
        {"[pad]\nrumble = loud\n", 50,
         "rumble = \"loud\" in [pad] is not a whole number from 0 (never) to 100 (the strongest); the line is left out\n"},
        {"[pad]\nshake = 5\n", 50, "\"shake\" in [pad] is not a pad setting (rumble); the line is left out\n"},
    };
    const std::string path = Scratch_Path("pad.cfg");
    for (const auto& c : cases) {
        std::ofstream(path, std::ios::binary) << c.text;
        std::ostringstream told;
        EXPECT_EQ(Read_Pad_Settings(SettingsFileTYPE(path), told).rumble_percent, c.rumble) << c.text;
        EXPECT_EQ(told.str(), *c.told ? "stratofire: " + path + ":2: " + c.told : "") << c.text;
    }
}

// gamecontrollerdb.txt is placed in the folder of each settings file, and the order is reversed so
// the first settings file's mappings come last; a settings file with no folder, like the bare
// stratofire.cfg, gives the bare file name.
TEST(PadMappings, AreLookedForBesideEachSettingsFileTheOneThatCountsMostReadLast)
{
    SettingsPlacesTYPE places;
    places.files = {"/home/p/.config/stratofire/stratofire.cfg", "/etc/xdg/stratofire/stratofire.cfg"};
    EXPECT_EQ(Pad_Mapping_Files(places), (std::vector<std::string>{"/etc/xdg/stratofire/gamecontrollerdb.txt",
                                                                   "/home/p/.config/stratofire/gamecontrollerdb.txt"}));
    places.files = {"stratofire.cfg", "/home/p/.config/stratofire/stratofire.cfg"};
    EXPECT_EQ(Pad_Mapping_Files(places), (std::vector<std::string>{"/home/p/.config/stratofire/gamecontrollerdb.txt",
                                                                   "gamecontrollerdb.txt"}));
}

// Stands for SDL: takes lines that start with a GUID of 32 characters and a comma.
bool Take_Guid_Lines(const std::string& line, std::string& why, std::vector<std::string>& taken)
{
    // The line must be over 33 characters with a comma at index 32: 32 characters for the GUID,
    // the comma, then at least one more character.
    if (line.size() > 33 && line[32] == ',') {
        taken.push_back(line);
        return true;
    }
    // The reason quotes the line's first 8 characters, or the whole line if it is shorter;
    // "nonsense here" gives "nonsense".
    why = "Couldn't parse GUID from " + line.substr(0, 8);
    return false;
}

TEST(PadMappings, EachLineIsHandedOnAndABadOneIsNamedAndLeftOut)
{
    const std::string good = "03000000091200005e5f000000000000,Test joystick,a:b1,b:b0,platform:Linux,";
    const std::string other = "030000005e0400008e02000000000000,Pad,a:b0,";
    // Line by line: 1 is a comment, 2 is empty, 3 is good ending in \r\n, 4 holds an escape byte,
    // 5 is only blanks, 6 is a commented-out mapping, 7 is text the callback refuses, and 8 is
    // other with no final newline.
    const std::string text = "# my pads\n\n" + good + "\r\n  nonsense\x1b[2J\n" + "   \t\n#" + other + "\n" +
                             "nonsense here\n" + other;
    std::vector<std::string> taken;
    std::ostringstream told;
    Add_Pad_Mapping_Lines(text, "/p/gamecontrollerdb.txt",
                          [&](const std::string& line, std::string& why) { return Take_Guid_Lines(line, why, taken); },
                          told);
    EXPECT_EQ(taken, (std::vector<std::string>{good, other}));
    EXPECT_EQ(told.str(), "stratofire: /p/gamecontrollerdb.txt:4: not a pad mapping SDL takes (it holds a control "
                          "character); the line is left out\n"
                          "stratofire: /p/gamecontrollerdb.txt:7: not a pad mapping SDL takes (Couldn't parse GUID "
                          "from nonsense); the line is left out\n");
}

TEST(PadMappings, AFileOfNothingButNonsenseCostsElevenLinesAndOneThatCannotBeReadOne)
{
    std::string text;
    // 5000 lines, each refused by Take_Guid_Lines because it is shorter than 34 characters.
    for (int i = 0; i < 5000; ++i) text += "x\n";
    std::vector<std::string> taken;
    const auto add = [&](const std::string& line, std::string& why) { return Take_Guid_Lines(line, why, taken); };
    std::ostringstream told;
    Add_Pad_Mapping_Lines(text, "db.txt", add, told);
    const std::string said = told.str();
    // Eleven lines in all: ten refusals named with their lines, and one line without a line number
    // counting the other 4990 (5000 - 10).
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 11) << said;
    EXPECT_NE(said.find("stratofire: db.txt: 4990 more lines that are not pad mappings are left out\n"),
              std::string::npos) << said;

    const std::string folder = Scratch_Path("mapping-folder");
    std::filesystem::create_directories(folder);
    std::ostringstream files_told;
    // A file that is not there is passed over without a word, while a folder is named as not a
    // regular file.
    Add_Pad_Mappings({Scratch_Path("no-such-file.txt"), folder}, add, files_told);
    EXPECT_EQ(files_told.str(), "stratofire: " + folder + " is not a regular file; the pad mappings in it are left out\n");
}

} // namespace
