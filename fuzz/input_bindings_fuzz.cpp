// The player's settings file as its readers take it: the key and pad bindings, the
// [display], [menu] and [pad] sections and the lines no section takes. Whatever it holds, every action ends
// with keys the library has and pad controls the settings file can name, and an action with a default is
// never left without one; the display request is one the plan can take; the file is read
// as the library's own config reader reads it, every name found on its line, and taken
// over a system-wide file and under one as the library takes an override; and every
// message names the file and shows no character a terminal would act on.

#include <cstdint>
#include <sstream>

#include "fuzz/fuzz_support.h"
#include "settings/config_lines.h"
#include "platform/input/key_names.h"
#include "platform/process/shown_text.h"
#include "settings/display_settings.h"
#include "settings/input_bindings.h"
#include "settings/menu_settings.h"
#include "settings/pad_settings.h"
#include "settings/settings.h"
#include "settings/settings_sections.h"
#include "tests/support/library_config.h"

namespace {

void Check_Bindings(const SettingsTYPE& settings, std::ostream& messages)
{
    const InputBindingsTYPE bindings = Read_Input_Bindings(settings, messages);
    const InputBindingsTYPE defaults = Default_Input_Bindings();
    for (int action = 0; action < NUM_ACTIONS; ++action) {
        for (int scancode : bindings.keys[action]) FUZZ_CHECK(!Key_Name(scancode).empty());
        for (const PadControlTYPE& control : bindings.pad[action]) {
            PadControlTYPE read;
            std::string why;
            FUZZ_CHECK(Read_Pad_Control(Pad_Control_Name(control), read, why) && read == control);
        }
        if (!defaults.keys[action].empty()) FUZZ_CHECK(!bindings.keys[action].empty());
        if (!defaults.pad[action].empty()) FUZZ_CHECK(!bindings.pad[action].empty());
    }
}

void Check_Display(const SettingsTYPE& settings, std::ostream& messages)
{
    const DisplayRequestTYPE request = Read_Display_Settings(settings, messages);
    FUZZ_CHECK(request.scale >= 0 && request.scale <= MAX_SCALE);
    const DisplayPlanTYPE plan = Plan_Display(1920, 1080, DisplayRequestTYPE(), request);
    FUZZ_CHECK(plan.refusal.empty());
    FUZZ_CHECK(plan.scale >= 1 && plan.scale <= 2);
}

void Check_Menu(const SettingsTYPE& settings, std::ostream& messages)
{
    const int demo_after = Read_Menu_Settings(settings, messages).demo_after_seconds;
    FUZZ_CHECK(demo_after >= 0 && demo_after <= MOST_DEMO_AFTER_SECONDS);
    const int rumble = Read_Pad_Settings(settings, messages).rumble_percent;
    FUZZ_CHECK(rumble >= 0 && rumble <= 100);
}

// The one-pass reading is the library's, and each name's first line is where it says.
void Check_Reading(const SettingsFileTYPE& settings, const std::string& text)
{
    const std::vector<ConfigLineTYPE>& lines = settings.Lines();
    for (std::size_t i = 1; i < lines.size(); ++i) FUZZ_CHECK(lines[i].line > lines[i - 1].line);
    for (const char* section : {KEYS_SECTION, JOYSTICK_SECTION, DISPLAY_SECTION}) {
        std::vector<std::pair<std::string, std::string>> read;
        for (const std::string& name : settings.Names_In(section)) {
            read.emplace_back(name, settings.Get(section, name.c_str()));
            const int number = settings.Line_Of(section, name.c_str());
            FUZZ_CHECK(number > 0);
            bool found = false;
            for (const ConfigLineTYPE& line : lines)
                if (line.line == number) found = !line.header && line.name == name;
            FUZZ_CHECK(found);
        }
        FUZZ_CHECK(read == Library_Config_Section(text, section));
    }
}

// The other file of a pair: names in other cases, a '[' name, an empty value, a section
// of its own and one before any header.
const char* const OTHER_FILE = "other.cfg";
const std::string OTHER_TEXT = "fire = x\n[Keys]\nFIRE = KEY_J\nleft = KEY_A\n[x = 1\nright =\n[Joystick]\nmenu = 9\n"
                               "[display]\nmode = window\n";

// The file over the other one (or under it: inputs of odd lengths) reads as the library
// reads the one overriding the other, and the bindings and the display request keep to
// their rules. One way round per input keeps the library's slow reader to one more pass.
void Check_Layers(const std::string& text, std::ostream& messages)
{
    const bool first = text.size() % 2 == 0;
    const SettingsTYPE settings(first ? std::vector<std::string>{"stratofire.cfg", OTHER_FILE}
                                      : std::vector<std::string>{OTHER_FILE, "stratofire.cfg"});
    for (const char* section : {KEYS_SECTION, JOYSTICK_SECTION, DISPLAY_SECTION}) {
        std::vector<std::pair<std::string, std::string>> read;
        for (const std::string& name : settings.Names_In(section)) read.emplace_back(name, settings.Get(section, name.c_str()));
        FUZZ_CHECK(read == (first ? Library_Config_Section(OTHER_TEXT, section, &text)
                                  : Library_Config_Section(text, section, &OTHER_TEXT)));
        // Every line a reader checks: of each name, the line that counts is the one read.
        for (const SettingLineTYPE& line : settings.Lines_In(section)) {
            FUZZ_CHECK(line.first_line <= line.line);
            if (line.Counts() && line.name[0] != '[') FUZZ_CHECK(line.value == settings.Get(section, line.name.c_str()));
        }
    }
    Check_Bindings(settings, messages);
    Check_Display(settings, messages);
    Check_Menu(settings, messages);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::Start(argc, argv);
    fuzz::Write_Text(OTHER_FILE, OTHER_TEXT);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    fuzz::Write_File("stratofire.cfg", data, size);
    const SettingsFileTYPE settings("stratofire.cfg");
    std::ostringstream messages;
    Tell_Lines_Outside_Sections(settings, messages);
    Check_Bindings(settings, messages);
    Check_Display(settings, messages);
    Check_Menu(settings, messages);
    // The library's reader loops for ever on text that is not UTF-8: only a loaded file goes to it.
    if (settings.Loaded()) {
        const std::string text(reinterpret_cast<const char*>(data), size);
        Check_Reading(settings, text);
        Check_Layers(text, messages);
    }
    std::istringstream told(messages.str());
    for (std::string line; std::getline(told, line);) {
        FUZZ_CHECK(line.rfind("stratofire: stratofire.cfg", 0) == 0 ||
                   line.rfind(std::string("stratofire: ") + OTHER_FILE, 0) == 0);
        FUZZ_CHECK(Shown_Text(line) == line);
    }
    return 0;
}
