// A settings file: how it is read, how two count together, and outside files that are not
// files at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/regular_file.h"
#include "settings/display_settings.h"
#include "settings/input_bindings.h"
#include "settings/menu_settings.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "settings/settings_sections.h"
#include "tests/support/headless_allegro.h"
#include "tests/support/kept_place.h"
#include "tests/support/library_config.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/text_files.h"

namespace {

// Runs the test in a scratch folder of its own, going back afterwards.
class SettingsPlace : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Start_Headless_Allegro();
        folder = Scratch_Path(::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder + "/game");
        ASSERT_EQ(chdir((folder + "/game").c_str()), 0);
    }

    KeptPlaceTYPE kept{};
    std::string folder;
};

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

// A file longer than a reader takes is told as too large, not as one that cannot be read.
TEST_F(SettingsPlace, AFileOverItsLimitIsToldTooLarge)
{
    Write_File("stratofire.cfg", "[keys]\n" + std::string(64 * 1024, '#'));
    const SettingsFileTYPE settings("stratofire.cfg");
    EXPECT_FALSE(settings.Loaded());
    EXPECT_EQ(settings.Problem(), "is over 64 KiB, too large for a settings file");
    std::string contents;
    FileKind kind;
    EXPECT_FALSE(Read_Regular_File("stratofire.cfg", contents, 64 * 1024, kind));
    EXPECT_EQ(kind, FileKind::too_large);
    EXPECT_TRUE(Read_Regular_File("stratofire.cfg", contents, 64 * 1024 + 7, kind));
    EXPECT_EQ(kind, FileKind::regular);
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
    SettingsFileTYPE settings("stratofire.cfg");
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
    SettingsFileTYPE six_bytes("stratofire.cfg");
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
    SettingsFileTYPE accents("stratofire.cfg");
    EXPECT_TRUE(accents.Loaded());
    EXPECT_EQ(accents.Problem(), "");
    EXPECT_EQ(accents.Get("keys", "fire"), "KEY_SPACE");
    // A file that is not there is no problem; a folder in its place is.
    EXPECT_EQ(SettingsFileTYPE("no-such.cfg").Problem(), "");
    EXPECT_EQ(SettingsFileTYPE(".").Problem(), "is not a regular file");
}

TEST_F(SettingsPlace, ThePathInMessagesIsShownSafely)
{
    const std::string player = folder + "/x\033]0;X\007\xe2\x80\xae/stratofire/stratofire.cfg";
    std::filesystem::create_directories(std::filesystem::path(player).parent_path());
    Write_File(player, "[keys]\nfier = KEY_A\n");
    SettingsFileTYPE settings(player);
    ASSERT_TRUE(settings.Loaded());
    EXPECT_EQ(settings.Place_Of("keys", "fier"), folder + "/x?]0;X??" "/stratofire/stratofire.cfg:2");
    EXPECT_EQ(settings.Place_Of("keys", "fire"), folder + "/x?]0;X??" "/stratofire/stratofire.cfg");
}

using namespace std::string_literals;

SettingsFileTYPE Settings_Of(const std::string& name, const std::string& text)
{
    Start_Headless_Allegro();
    const std::string path = Scratch_Path(name);
    Write_File(path, text);
    return SettingsFileTYPE(path);
}

// Texts on everything the format allows.
const std::vector<std::string>& Texts()
{
    static const std::vector<std::string> texts = {
        "fire = root\n[Keys]\n  fire  =  a b  \nFIRE = second\nleft=x#y\n# comment = 1\n[joystick]\nfire\n= nameless\n"
        "up ==  = z\n[ keys ]\nfire = spaced\n[keys\nfire = open\n[display] junk\nmode=window\n",
        "[keys]\na=1\na=2\nb\nb=3\nc=\nc=4\nA=5\n",
        "[keys]\nfire#x = 1\n  # x = 2\nd = # y\n",
        "[keys]\r\na=1\r\nb=2\rc=3\n\rd=4\n\n\r\re=5",
        "[keys]\na=1\n[joystick]\nb=2\n[KEYS]\nc=3\na=9\n[keys]]\nd=4\n[keysx]\ne=5\n",
        "  [keys]  \n\ta\t=\t1\t\n[]\nx=1\n[keys]]\ny=2\n[k]z\nw=3\n[display]=1\nmode\t=\twindow\f\v\n[",
        "[keys]\na=1\0b=2\nc=3\n\0d=4\n"s,
        "[keys]\n\u00a0a\u00a0=\u00a01\u00a0\n\u3000b = 2\u3000\n\u2003c\u2003=3\nd\u00a0x=4\ne=5\u2028\n\u1680f\u205f=6\n",
        "[keys]\n\u00c4=1\n\u00e4=2\n\u0391=3\n\u03b1=4\n[DISPLAY]\nMODE = fullscreen\nmode = window\n",
        "[keys]fire = 1\n[joystick][keys]\nfire=2\n[Joystick]\nfire = 3\n",
        "[keys]\nlong = " + std::string(3000, 'x') + " tail=5\n" + std::string(600, 'n') + "=2\n",
        "[display]\nscale = 2",
        // The library looks names that start with '[' up in the whole file.
        "[x = root\n[keys]\n[ 6\n[display]\n[ 3\n[x = 2\n",
        // Headers with blanks inside their brackets, and lines that only look like them.
        "[keys]\na=1\n[ display ]\nmode = window\n[\u3000joystick]\nb=2\n[keys ]\u00a0\nc=3\n[ ]\nd=4\n[ k ] x\ne=5\n"
        "[a = b]\nf=6\n[ 1 # 2 ]\ng=7\n[k\n[ [keys] ]\nh=8\n",
        "",
    };
    return texts;
}

// The names of `section` and the value of each, as `settings` gives them.
std::vector<std::pair<std::string, std::string>> Section_Of(const SettingsTYPE& settings, const char* section)
{
    std::vector<std::pair<std::string, std::string>> read;
    for (const std::string& name : settings.Names_In(section)) read.emplace_back(name, settings.Get(section, name.c_str()));
    return read;
}

const char* const SECTIONS[] = {"keys", "joystick", "display", "KEYS", "k"};

// The file is read in one pass of its own; what it reads is what the library reads, on
// everything the format allows.
TEST(SettingsReading, NamesAndValuesAreTheLibrarysOwn)
{
    int number = 0;
    for (const std::string& text : Texts()) {
        SCOPED_TRACE("text " + std::to_string(number));
        const SettingsFileTYPE settings = Settings_Of("reading" + std::to_string(number++) + ".cfg", text);
        ASSERT_TRUE(settings.Loaded());
        for (const char* section : SECTIONS) {
            SCOPED_TRACE(section);
            EXPECT_EQ(Section_Of(settings, section), Library_Config_Section(text, section));
        }
    }
}

// Two files count together as the library takes one overriding the other: each text over
// each other one, names in any case, '[' names looked up in the whole file, empty values.
TEST(SettingsReading, TwoFilesCountAsTheLibraryTakesAnOverride)
{
    Start_Headless_Allegro();
    const std::vector<std::string>& texts = Texts();
    for (std::size_t over = 0; over < texts.size(); ++over) {
        for (std::size_t under = 0; under < texts.size(); ++under) {
            SCOPED_TRACE("text " + std::to_string(over) + " over text " + std::to_string(under));
            Write_File(Scratch_Path("over.cfg"), texts[over]);
            Write_File(Scratch_Path("under.cfg"), texts[under]);
            const SettingsTYPE settings(std::vector<std::string>{Scratch_Path("over.cfg"), Scratch_Path("under.cfg")});
            for (const char* section : SECTIONS) {
                SCOPED_TRACE(section);
                EXPECT_EQ(Section_Of(settings, section), Library_Config_Section(texts[under], section, &texts[over]));
            }
        }
    }
}

// Messages about a name point at its first line, also in a section whose header is
// spelt in another case, and for each of thousands of names.
TEST(SettingsReading, EveryNameIsFoundOnItsLine)
{
    SettingsFileTYPE settings = Settings_Of("lines.cfg", "# keys\n[Keys]\nfier = KEY_A\n\n[joystick]\nfire = 2\n"
                                                         "[KEYS]\nleft = KEY_A\nFier = KEY_B\n");
    EXPECT_EQ(settings.Line_Of("keys", "fier"), 3);
    EXPECT_EQ(settings.Line_Of("keys", "left"), 8);
    EXPECT_EQ(settings.Line_Of("joystick", "fire"), 6);
    EXPECT_EQ(settings.Line_Of("keys", "fire"), 0);
    std::ostringstream messages;
    Read_Input_Bindings(settings, messages);
    EXPECT_EQ(messages.str().find("stratofire: " + Scratch_Path("lines.cfg") + ":3: \"fier\" in [keys] is no action"),
              0u) << messages.str();
    EXPECT_EQ(messages.str().find("Fier"), std::string::npos) << "a name is named once, at its first line";

    const int count = 7000;
    std::string many = "[keys]\n";
    for (int i = 0; i < count; ++i) many += "n" + std::to_string(i) + "=1\n";
    settings = Settings_Of("many.cfg", many);
    ASSERT_TRUE(settings.Loaded());
    const std::vector<std::string> names = settings.Names_In("keys");
    ASSERT_EQ(names.size(), static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) EXPECT_EQ(settings.Line_Of("keys", names[i].c_str()), i + 2) << names[i];
    messages.str("");
    Read_Input_Bindings(settings, messages);
    std::istringstream lines(messages.str());
    int told = 0;
    for (std::string line; std::getline(lines, line); ++told)
        ASSERT_EQ(line.find(Scratch_Path("many.cfg") + ":" + std::to_string(told + 2) + ": \"n" + std::to_string(told) + "\""),
                  std::string("stratofire: ").size()) << line;
    EXPECT_EQ(told, count);
}

// A name given twice in a section: every line is read and checked, the first one counts
// (as in the library's own reading: NamesAndValuesAreTheLibrarysOwn holds the values to
// get_config_string's), and each later line is told in one line with both line numbers.
// In a later file, a name the earlier one sets is not read at all.
TEST(SettingsReading, ANameGivenTwiceInASectionIsToldWithBothLinesAndTheOneThatCounts)
{
    const SettingsFileTYPE settings = Settings_Of("twice.cfg",
                                                  "[menu]\n"               // 1
                                                  "demo_after = 1\n"       // 2
                                                  "demo_after = 3600\n"    // 3
                                                  "[keys]\n"               // 4
                                                  "fire = KEY_A\n"         // 5
                                                  "FIRE = KEY_NOPE\n"      // 6
                                                  "left = KEY_B\n"         // 7
                                                  "[joystick]\n"           // 8
                                                  "fire = 0\n"             // 9
                                                  "fire = 1\n"             // 10
                                                  "fire = 2\n"             // 11
                                                  "[display]\n"            // 12
                                                  "mode = window\n"        // 13
                                                  "scale = 0\n"            // 14
                                                  "[Display]\n"            // 15
                                                  "mode = fullscreen\n"    // 16
                                                  "scale = 2\n");          // 17
    const std::string at = "stratofire: " + Scratch_Path("twice.cfg") + ":";
    const auto twice = [&at](int first, int again, const std::string& name, const std::string& section) {
        return at + std::to_string(again) + ": " + name + " is given twice in [" + section + "], on lines " +
               std::to_string(first) + " and " + std::to_string(again) + "; line " + std::to_string(first) +
               " counts, as a name's first line does in the library's reading\n";
    };
    std::ostringstream messages;
    EXPECT_EQ(Read_Menu_Settings(settings, messages).demo_after_seconds, 1);
    EXPECT_EQ(messages.str(), twice(2, 3, "demo_after", "menu"));

    messages.str("");
    const InputBindingsTYPE bindings = Read_Input_Bindings(settings, messages);
    EXPECT_EQ(bindings.Keys(ActionEnum::fire), std::vector<int>{KEY_A});
    EXPECT_EQ(bindings.Keys(ActionEnum::left), std::vector<int>{KEY_B});
    EXPECT_EQ(bindings.Pad(ActionEnum::fire), std::vector<PadControlTYPE>{PadControlTYPE::Numbered(0)});
    EXPECT_EQ(messages.str(), at + "6: unknown key name \"KEY_NOPE\" for fire in [keys]; fire keeps KEY_A\n" +
                                  twice(5, 6, "FIRE", "keys") + at +
                                  "9: [joystick] names the pad's buttons by number, as its driver counts them; they "
                                  "still work, but name them now as every pad knows them (a, b, x, y, leftshoulder, "
                                  "rightshoulder, back, start, dpup, ...; -leftx for the stick left), as in \"fire = "
                                  "a\"\n" +
                                  twice(9, 10, "fire", "joystick") + twice(9, 11, "fire", "joystick"));

    messages.str("");
    const DisplayRequestTYPE request = Read_Display_Settings(settings, messages);
    EXPECT_EQ(request.mode, ScreenMode::window);
    EXPECT_EQ(request.scale, 0) << "the first line counts, bad as it is";
    EXPECT_EQ(messages.str(), at + "14: scale = \"0\" in [display] is not a whole number from 1 to 99 or fit; the line "
                                   "is left out\n" +
                                  twice(13, 16, "mode", "display") + twice(14, 17, "scale", "display"));

    // The player's file over the system's: the system's lines of a name the player sets are not read.
    Write_File(Scratch_Path("player.cfg"), "[keys]\nfire = KEY_A\n");
    Write_File(Scratch_Path("system.cfg"), "[keys]\nfire = KEY_B\nfire = KEY_NOPE\nleft = KEY_C\nleft = KEY_D\n");
    messages.str("");
    Read_Input_Bindings(SettingsTYPE(std::vector<std::string>{Scratch_Path("player.cfg"), Scratch_Path("system.cfg")}),
                        messages);
    EXPECT_EQ(messages.str(), twice(4, 5, "left", "keys").replace(12, Scratch_Path("twice.cfg").size(),
                                                                   Scratch_Path("system.cfg")));
}

// "[ display ]" is [display]: the lines under it are its own, never blamed on the section before.
TEST(SettingsReading, AHeaderWithBlanksInsideItsBracketsIsThatSection)
{
    const SettingsFileTYPE settings = Settings_Of("blanks.cfg",
                                                  "[keys]\n"            // 1
                                                  "fire = KEY_A\n"      // 2
                                                  "[ display ]\n"       // 3
                                                  "mode = window\n"     // 4
                                                  "[\tjoystick]\n"      // 5
                                                  "menu = back\n"       // 6
                                                  "[keys  ]\n"          // 7
                                                  "left = KEY_B\n"      // 8
                                                  "[ dis play ]\n"      // 9
                                                  "mode = fullscreen\n");
    EXPECT_EQ(settings.Get("display", "mode"), "window");
    EXPECT_EQ(settings.Line_Of("display", "mode"), 4);
    EXPECT_EQ(settings.Get("joystick", "menu"), "back");
    EXPECT_EQ(settings.Names_In("keys"), (std::vector<std::string>{"fire", "left"}));
    std::ostringstream messages;
    Tell_Lines_Outside_Sections(settings, messages);
    Read_Input_Bindings(settings, messages);
    EXPECT_EQ(messages.str(), "stratofire: " + Scratch_Path("blanks.cfg") +
                                  ":9: [dis play] is not a section of the game ([keys], [joystick], [pad], [display], [menu]); "
                                  "the lines in it are left out\n");
}

// A name before any section and a section the game does not read are each named once,
// with the file and line; a section of the game in another case is the game's.
TEST(SettingsReading, LinesNoReaderTakesAreNamedOnce)
{
    const SettingsFileTYPE settings = Settings_Of("outside.cfg",
                                                  "fire = KEY_A\n"  // 1
                                                  "# comment\n"     // 2
                                                  "[key]\n"         // 3
                                                  "fire = KEY_B\n"  // 4
                                                  "[Keys]\n"        // 5
                                                  "fire = KEY_C\n"  // 6
                                                  "[Display]\n"     // 7
                                                  "[jo\xc2\x9bystick]\n"  // 8
                                                  "[key]\n");       // 9
    std::ostringstream messages;
    Tell_Lines_Outside_Sections(settings, messages);
    const std::string at = "stratofire: " + Scratch_Path("outside.cfg") + ":";
    const std::string sections = " ([keys], [joystick], [pad], [display], [menu]); ";
    EXPECT_EQ(messages.str(), at + "1: \"fire\" is before any section" + sections + "the line is left out\n" +
                                  at + "3: [key] is not a section of the game" + sections + "the lines in it are left out\n" +
                                  at + "8: [jo?ystick] is not a section of the game" + sections + "the lines in it are left out\n" +
                                  at + "9: [key] is not a section of the game" + sections + "the lines in it are left out\n");
    messages.str("");
    Tell_Lines_Outside_Sections(Settings_Of("inside.cfg", "# all in place\n[keys]\nfire = KEY_A\n[joystick]\n[display]\n"),
                                messages);
    EXPECT_EQ(messages.str(), "");
}

} // namespace
