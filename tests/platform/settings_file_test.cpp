// The settings file: where it is found, how it is read, and outside files that are not
// files at all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/regular_file.h"
#include "platform/files/settings_file.h"
#include "tests/support/headless_allegro.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/text_files.h"
#include "tests/support/kept_place.h"

namespace {

// Runs the test in a scratch folder of its own with HOME and XDG_CONFIG_HOME under
// control, restoring all three afterwards.
class SettingsPlace : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Start_Headless_Allegro();
        folder = Scratch_Path(::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder + "/home/.config/stratofire");
        std::filesystem::create_directories(folder + "/game");
        ASSERT_EQ(chdir((folder + "/game").c_str()), 0);
        setenv("HOME", (folder + "/home").c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
    }

    KeptPlaceTYPE kept{"HOME", "XDG_CONFIG_HOME"};
    std::string folder;
};

TEST_F(SettingsPlace, BesideTheGameWinsOverThePlayersFolder)
{
    EXPECT_EQ(Settings_File_Path(), "");
    const std::string player = folder + "/home/.config/stratofire/stratofire.cfg";
    EXPECT_EQ(Player_Settings_Path(), player);
    Write_File(player, "[display]\nscale = 2\n");
    EXPECT_EQ(Settings_File_Path(), player);
    Write_File("stratofire.cfg", "[display]\nscale = 1\n");
    EXPECT_EQ(Settings_File_Path(), "stratofire.cfg");
    EXPECT_EQ(SettingsFileTYPE(Settings_File_Path()).Get("display", "scale"), "1");
}

TEST_F(SettingsPlace, XdgConfigHomeNamesThePlayersFolderWhenAbsolute)
{
    setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
    EXPECT_EQ(Player_Settings_Path(), "/somewhere/config/stratofire/stratofire.cfg");
    setenv("XDG_CONFIG_HOME", "relative/config", 1);  // the XDG rules ignore relative ones
    EXPECT_EQ(Player_Settings_Path(), folder + "/home/.config/stratofire/stratofire.cfg");
}

TEST_F(SettingsPlace, AFifoIsNeitherOpenedNorWaitedFor)
{
    ASSERT_EQ(mkfifo("stratofire.cfg", 0600), 0);
    FileKind kind;
    EXPECT_EQ(Open_Regular_File("stratofire.cfg", kind), -1);
    EXPECT_EQ(kind, FileKind::not_regular);
    SettingsFileTYPE settings("stratofire.cfg");
    EXPECT_FALSE(settings.Loaded());
    EXPECT_EQ(settings.Get("display", "scale"), "");
    EXPECT_EQ(Open_Regular_File("no-such-file", kind), -1);
    EXPECT_EQ(kind, FileKind::missing);
    EXPECT_EQ(Open_Regular_File(".", kind), -1);
    EXPECT_EQ(kind, FileKind::not_regular);
}

TEST_F(SettingsPlace, ValuesAreReadBySectionWithTheirLines)
{
    Write_File("stratofire.cfg",
          "# display\n"
          "[display]\n"
          "mode = window\n"
          "scale = 3\n"
          "\n"
          "[keys]\n"
          "fire = KEY_SPACE KEY_LCONTROL\n"
          "fire = KEY_ALT\n");
    SettingsFileTYPE settings(Settings_File_Path());
    ASSERT_TRUE(settings.Loaded());
    EXPECT_EQ(settings.Get("display", "scale"), "3");
    EXPECT_TRUE(settings.Has("keys", "fire"));
    EXPECT_FALSE(settings.Has("display", "fire"));
    EXPECT_EQ(settings.Get("keys", "nothing"), "");
    EXPECT_EQ(settings.Line_Of("display", "scale"), 4);
    EXPECT_EQ(settings.Get("keys", "fire"), "KEY_SPACE KEY_LCONTROL");  // the first one counts
    EXPECT_EQ(settings.Line_Of("keys", "fire"), 7);
    EXPECT_EQ(settings.Line_Of("keys", "scale"), 0);
    // The library's own configuration is untouched by the reads.
    EXPECT_EQ(get_config_string("display", "scale", nullptr), nullptr);
}

TEST_F(SettingsPlace, TextThatIsNotUtf8IsRefusedWithoutHanging)
{
    // The library's config reader loops for ever on the old six-byte form.
    Write_File("stratofire.cfg", "[keys]\nfire = KEY_A \xfd\xbd\xbd\xbd\xbd\xbd\n");
    SettingsFileTYPE six_bytes(Settings_File_Path());
    EXPECT_FALSE(six_bytes.Loaded());
    EXPECT_EQ(six_bytes.Problem(), "is not valid UTF-8 text");
    EXPECT_EQ(six_bytes.Get("keys", "fire"), "");
    EXPECT_TRUE(six_bytes.Names_In("keys").empty());
    for (const char* bad : {"\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82", "\x80", "\xff"}) {
        Write_File("stratofire.cfg", std::string("[keys]\nfire = ") + bad + "\n");
        EXPECT_EQ(SettingsFileTYPE("stratofire.cfg").Problem(), "is not valid UTF-8 text") << bad;
    }
    // UTF-8 text as it should be is read, a comment with accents and all.
    Write_File("stratofire.cfg", "# r\xc3\xa9glages \xe2\x82\xac \xf0\x9f\x8e\xae\n[keys]\nfire = KEY_SPACE\n");
    SettingsFileTYPE accents(Settings_File_Path());
    EXPECT_TRUE(accents.Loaded());
    EXPECT_EQ(accents.Problem(), "");
    EXPECT_EQ(accents.Get("keys", "fire"), "KEY_SPACE");
    // A file that is not there is no problem; a folder in its place is.
    EXPECT_EQ(SettingsFileTYPE("no-such.cfg").Problem(), "");
    EXPECT_EQ(SettingsFileTYPE(".").Problem(), "is not a regular file");
}

} // namespace
