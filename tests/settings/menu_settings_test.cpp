// The settings file's [menu] section: how long the menu waits before its demo.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "settings/menu_settings.h"
#include "tests/support/scratch_dir.h"

namespace {

struct MenuCase {
    const char* text;
    int demo_after;
    const char* told;  // the message after "stratofire: FILE:LINE: ", or empty
};

TEST(MenuSettings, TheDemoWaitIsWholeSecondsFromNoneToAnHourAndAnythingElseIsNamedAndLeftOut)
{
    // Section headers and names match in any case, and a number may have any count of leading
    // zeros (thirty zeros before 45 give 45). A refused value leaves the default of 30 and is
    // quoted as written, zeros kept. Values are refused when they are over 3600, negative,
    // fractional, empty or too large for any int.
    const std::vector<MenuCase> cases = {
        {"# nothing\n", 30, ""},
        {"[menu]\ndemo_after = 5\n", 5, ""},
        {"[MENU]\nDemo_After = 0\n", 0, ""},
        {"[menu]\ndemo_after = 3600\n", 3600, ""},
        {"[menu]\ndemo_after = 0000000030\n", 30, ""},
        {"[menu]\ndemo_after = 000000000000000000000000000045\n", 45, ""},
        {"[menu]\ndemo_after = 0003601\n", 30,
         "demo_after = \"0003601\" in [menu] is not a whole number of seconds from 0 to 3600; the line is left out\n"},
        {"[menu]\ndemo_after = 99999999999999999999\n", 30,
         "demo_after = \"99999999999999999999\" in [menu] is not a whole number of seconds from 0 to 3600; the line is "
         "left out\n"},
        {"[menu]\ndemo_after = 3601\n", 30,
         "demo_after = \"3601\" in [menu] is not a whole number of seconds from 0 to 3600; the line is left out\n"},
        {"[menu]\ndemo_after = -1\n", 30,
         "demo_after = \"-1\" in [menu] is not a whole number of seconds from 0 to 3600; the line is left out\n"},
        {"[menu]\ndemo_after = 2.5\n", 30,
         "demo_after = \"2.5\" in [menu] is not a whole number of seconds from 0 to 3600; the line is left out\n"},
        {"[menu]\ndemo_after =\n", 30,
         "demo_after = \"\" in [menu] is not a whole number of seconds from 0 to 3600; the line is left out\n"},
        {"[menu]\ndemo = 5\n", 30, "\"demo\" in [menu] is not a menu setting (demo_after); the line is left out\n"},
    };
    const std::string path = Scratch_Path("menu.cfg");
    for (const MenuCase& c : cases) {
        // The same file is rewritten for each case; the temporary stream is closed at the end of
        // the statement, so the text is on disk before it is read.
        std::ofstream(path, std::ios::binary) << c.text;
        std::ostringstream told;
        EXPECT_EQ(Read_Menu_Settings(SettingsFileTYPE(path), told).demo_after_seconds, c.demo_after) << c.text;
        const std::string expected = *c.told ? "stratofire: " + path + ":2: " + c.told : "";
        EXPECT_EQ(told.str(), expected) << c.text;
    }
}

} // namespace
