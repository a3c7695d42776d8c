// Where the settings files are read from, and how the player's and the system-wide one
// count together: the player's names win, the system's fill in the rest, the installed
// game's data folder is never read, and a copy in its own folder keeps to that folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <allegro.h>

#include "settings/display_settings.h"
#include "settings/help_text.h"
#include "settings/input_bindings.h"
#include "settings/settings.h"
#include "settings/settings_places.h"
#include "settings/settings_sections.h"
#include "tests/support/headless_allegro.h"
#include "tests/support/kept_place.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/text_files.h"

namespace fs = std::filesystem;

namespace {

// In the working directory: the installed game's data folder, or the game's own folder.
const char* const OWN = "[keys]\nfire = KEY_O\nleft = KEY_O\n";
const char* const PLAYER = "[KEYS]\n"                 // 1
                           "Fire = KEY_P\n"           // 2
                           "right = KEY_SPCAE\n"      // 3
                           "[display]\n"              // 4
                           "mode = window\n";         // 5
const char* const SYSTEM = "fire = KEY_S\n"           // 1
                           "[keys]\n"                 // 2
                           "fire = KEY_S\n"           // 3
                           "left = KEY_S\n"           // 4
                           "right = KEY_D\n"          // 5
                           "[joystick]\n"             // 6
                           "menu = back\n"            // 7
                           "fier = 1\n";              // 8

struct PlacesCase
{
    const char* name;
    bool installed;
    bool own, player, system;  // which of the three files are there
    std::vector<std::string> read;  // the files read, in the order they count: "own", "player", "system"
    std::vector<int> fire, left, right;
    std::vector<std::string> menu_pad;
    ScreenMode mode;
    std::vector<std::string> told;  // the start of each message after "stratofire: ", {own} etc. for the paths
    std::string help;               // the help's lines on the settings files
};

// The test list shows each case by its name.
void PrintTo(const PlacesCase& c, std::ostream* os)
{
    *os << c.name;
}

class SettingsPlaces : public ::testing::TestWithParam<PlacesCase>
{
protected:
    void SetUp() override
    {
        folder = Scratch_Path(std::string("settings_places_") + GetParam().name);
        for (const char* sub : {"/game", "/home", "/config/stratofire", "/xdg/stratofire"})
            fs::create_directories(folder + sub);
        ASSERT_EQ(chdir((folder + "/game").c_str()), 0);
        setenv("HOME", (folder + "/home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
        // Empty and relative entries are no entries; a later folder without a file adds nothing.
        setenv("XDG_CONFIG_DIRS", ("relative/xdg::" + folder + "/xdg:" + folder + "/xdg-later").c_str(), 1);
        paths = {{"own", folder + "/game/stratofire.cfg"},
                 {"player", folder + "/config/stratofire/stratofire.cfg"},
                 {"system", folder + "/xdg/stratofire/stratofire.cfg"}};
    }

    // `text` with each {own}, {player} and {system} replaced by that file's path.
    std::string With_Paths(std::string text) const
    {
        for (const auto& [name, path] : paths)
            for (std::size_t at; (at = text.find("{" + name + "}")) != std::string::npos;)
                text.replace(at, name.size() + 2, path);
        return text;
    }

    KeptPlaceTYPE kept{"HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"};
    std::string folder;
    std::map<std::string, std::string> paths;
};

TEST_P(SettingsPlaces, AreReadInTheirOrderTheEarlierNamesWinning)
{
    const PlacesCase& c = GetParam();
    if (c.own) Write_File("stratofire.cfg", OWN);
    if (c.player) Write_File(paths["player"], PLAYER);
    if (c.system) Write_File(paths["system"], SYSTEM);
    GamePlacesTYPE places;
    places.installed = c.installed;
    if (c.installed) places.data_folder = folder + "/game";  // the installed game works from its data folder

    const SettingsPlacesTYPE settings_places = Find_Settings_Places(places);
    std::vector<std::string> read;
    for (const std::string& path : Settings_Files_To_Read(settings_places)) read.push_back(fs::absolute(path).string());
    std::vector<std::string> expect_read;
    for (const std::string& name : c.read) expect_read.push_back(paths[name]);
    EXPECT_EQ(read, expect_read);

    // As the game reads them at start-up.
    const SettingsTYPE settings(Settings_Files_To_Read(settings_places));
    std::ostringstream messages;
    Tell_Lines_Outside_Sections(settings, messages);
    const InputBindingsTYPE bindings = Read_Input_Bindings(settings, messages);
    const DisplayRequestTYPE display = Read_Display_Settings(settings, messages);
    EXPECT_EQ(bindings.Keys(ActionEnum::fire), c.fire);
    EXPECT_EQ(bindings.Keys(ActionEnum::left), c.left);
    EXPECT_EQ(bindings.Keys(ActionEnum::right), c.right);
    std::vector<std::string> menu_pad;
    for (const PadControlTYPE& control : bindings.Pad(ActionEnum::menu)) menu_pad.push_back(Pad_Control_Name(control));
    EXPECT_EQ(menu_pad, c.menu_pad);
    EXPECT_EQ(display.mode, c.mode);

    // Each message names the file and line its setting came from.
    std::istringstream lines(With_Paths(messages.str()));
    std::size_t told = 0;
    for (std::string line; std::getline(lines, line); ++told) {
        ASSERT_LT(told, c.told.size()) << "more messages than expected: " << line;
        const std::string start = "stratofire: " + With_Paths(c.told[told]);
        EXPECT_EQ(line.substr(0, start.size()), start);
    }
    EXPECT_EQ(told, c.told.size()) << messages.str();

    const std::string help = Help_Text(places, settings_places);
    EXPECT_NE(help.find(With_Paths(c.help)), std::string::npos) << help;
}

const std::string INSTALLED_ORDER =
    "  reads its settings from each of these that is there, a setting in an earlier one winning:\n";
const std::string OWN_FOLDER_ORDER = "  reads its settings from the first of these that is there, and only from it:\n";
const std::vector<int> DEFAULT_FIRE = {KEY_LCONTROL, KEY_RCONTROL, KEY_SPACE};

INSTANTIATE_TEST_SUITE_P(
    , SettingsPlaces,
    ::testing::Values(
        // The installed game's data folder holds a file of its own in every installed case: it is never read.
        PlacesCase{"PlayerFileOnly", true, true, true, false, {"player"},
                   {KEY_P}, {KEY_LEFT}, {KEY_RIGHT}, {"start", "b"}, ScreenMode::window,
                   {"{player}:3: unknown key name \"KEY_SPCAE\" for right in [keys]; right keeps KEY_RIGHT"},
                   INSTALLED_ORDER + "    {player} (read)\n    {system} (not there)\n"},
        PlacesCase{"SystemFileOnly", true, true, false, true, {"system"},
                   {KEY_S}, {KEY_S}, {KEY_D}, {"back"}, ScreenMode::unset,
                   {"{system}:1: \"fire\" is before any section", "{system}:8: \"fier\" in [joystick] is no action"},
                   INSTALLED_ORDER + "    {player} (not there)\n    {system} (read)\n"},
        // The player's fire (in any case) and bad right win; the system's left and its
        // [joystick] section, which the player's file has not, fill in.
        PlacesCase{"Both", true, true, true, true, {"player", "system"},
                   {KEY_P}, {KEY_S}, {KEY_RIGHT}, {"back"}, ScreenMode::window,
                   {"{system}:1: \"fire\" is before any section",
                    "{player}:3: unknown key name \"KEY_SPCAE\" for right in [keys]; right keeps KEY_RIGHT",
                    "{system}:8: \"fier\" in [joystick] is no action"},
                   INSTALLED_ORDER + "    {player} (read)\n    {system} (read)\n"},
        PlacesCase{"Neither", true, true, false, false, {},
                   DEFAULT_FIRE, {KEY_LEFT}, {KEY_RIGHT}, {"start", "b"}, ScreenMode::unset, {},
                   INSTALLED_ORDER + "    {player} (not there)\n    {system} (not there)\n"},
        // Run from its own folder, the file there is the only one read; the system's never is.
        PlacesCase{"OwnFolder", false, true, true, true, {"own"},
                   {KEY_O}, {KEY_O}, {KEY_RIGHT}, {"start", "b"}, ScreenMode::unset, {},
                   OWN_FOLDER_ORDER + "    {own} (read)\n    {player} (there, not read)\n    ([display]"},
        PlacesCase{"OwnFolderWithoutItsFile", false, false, true, true, {"player"},
                   {KEY_P}, {KEY_LEFT}, {KEY_RIGHT}, {"start", "b"}, ScreenMode::window,
                   {"{player}:3: unknown key name \"KEY_SPCAE\""},
                   OWN_FOLDER_ORDER + "    {own} (not there)\n    {player} (read)\n    ([display]"}),
    [](const auto& info) { return std::string(info.param.name); });

// The folders the XDG rules give, whatever the environment holds: the player's, then every
// absolute folder of XDG_CONFIG_DIRS in its order.
TEST(SettingsFolders, FollowTheXdgRules)
{
    const KeptPlaceTYPE kept{"HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"};
    const struct
    {
        const char* config_home;  // null: unset
        const char* config_dirs;
        std::vector<std::string> folders;
    } cases[] = {
        {nullptr, nullptr, {"/h/.config", "/etc/xdg"}},
        {"", "", {"/h/.config", "/etc/xdg"}},
        {"/c", "/s1:/s2", {"/c", "/s1", "/s2"}},
        // As desktop sessions set it.
        {"/c", "/etc/xdg/xdg-ubuntu:/etc/xdg", {"/c", "/etc/xdg/xdg-ubuntu", "/etc/xdg"}},
        {"/c", "/none:/abs2", {"/c", "/none", "/abs2"}},
        // Relative and empty entries are no entries; a folder given twice is read once.
        {"c", "::s1:/s2:/s3:s4:/s2/", {"/h/.config", "/s2", "/s3"}},
        {"/c", "s1:s2", {"/c", "/etc/xdg"}},
    };
    setenv("HOME", "/h", 1);
    GamePlacesTYPE installed;
    installed.installed = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.config_home ? c.config_home : "(unset)") + " " + (c.config_dirs ? c.config_dirs : "(unset)"));
        if (c.config_home) setenv("XDG_CONFIG_HOME", c.config_home, 1);
        else unsetenv("XDG_CONFIG_HOME");
        if (c.config_dirs) setenv("XDG_CONFIG_DIRS", c.config_dirs, 1);
        else unsetenv("XDG_CONFIG_DIRS");
        std::vector<std::string> files;
        for (const std::string& folder : c.folders) files.push_back(folder + "/stratofire/stratofire.cfg");
        EXPECT_EQ(Find_Settings_Places(installed).files, files);
    }
    // One folder for both: one file, read once.
    setenv("XDG_CONFIG_HOME", "/etc/xdg", 1);
    unsetenv("XDG_CONFIG_DIRS");
    EXPECT_EQ(Find_Settings_Places(installed).files, std::vector<std::string>{"/etc/xdg/stratofire/stratofire.cfg"});
}

// A file in a later folder of XDG_CONFIG_DIRS is read, for what the earlier ones do not set;
// --help lists every folder's file in that order.
TEST(SettingsFolders, EveryFolderOfXdgConfigDirsIsReadInItsOrder)
{
    Start_Headless_Allegro();
    const KeptPlaceTYPE kept{"HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"};
    const std::string folder = Scratch_Path("xdg_config_dirs");
    for (const char* sub : {"/config", "/first", "/second/stratofire", "/third/stratofire"})
        fs::create_directories(folder + sub);
    Write_File(folder + "/second/stratofire/stratofire.cfg", "[display]\nmode = window\n");
    Write_File(folder + "/third/stratofire/stratofire.cfg", "[display]\nmode = fullscreen\nscale = 2\n");
    setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (folder + "/first:" + folder + "/second:" + folder + "/third").c_str(), 1);
    GamePlacesTYPE installed;
    installed.installed = true;
    installed.data_folder = folder;

    const SettingsPlacesTYPE places = Find_Settings_Places(installed);
    EXPECT_EQ(Settings_Files_To_Read(places),
              (std::vector<std::string>{folder + "/second/stratofire/stratofire.cfg",
                                        folder + "/third/stratofire/stratofire.cfg"}));
    std::ostringstream messages;
    const DisplayRequestTYPE display = Read_Display_Settings(SettingsTYPE(Settings_Files_To_Read(places)), messages);
    EXPECT_EQ(display.mode, ScreenMode::window);
    EXPECT_EQ(display.scale, 2);
    EXPECT_EQ(messages.str(), "");
    EXPECT_NE(Help_Text(installed, places)
                  .find("    " + folder + "/config/stratofire/stratofire.cfg (not there)\n"
                        "    " + folder + "/first/stratofire/stratofire.cfg (not there)\n"
                        "    " + folder + "/second/stratofire/stratofire.cfg (read)\n"
                        "    " + folder + "/third/stratofire/stratofire.cfg (read)\n"),
              std::string::npos)
        << Help_Text(installed, places);
}

} // namespace
