/*
 * Reads demo_after from the [menu] lines of the settings that count, each checked by
 * Seconds_From_Text. A bad value, a name given twice or an unknown name is named on `messages`,
 * and the default stays unless a good counting line sets it.
 */
#include "settings/menu_settings.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "settings/config_lines.h"
#include "platform/process/shown_text.h"

namespace {

constexpr const char* SECTION = MENU_SECTION;

// A whole number of seconds from 0 to the most, nothing else on the line; leading zeros
// are still that number.
bool Seconds_From_Text(const std::string& text, int& seconds)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // Leading zeros are dropped before the length check: "0030" leaves "30"; "000" leaves nothing
    // (min turns npos into the end), which strtol reads as 0.
    const std::string digits = text.substr(std::min(text.find_first_not_of('0'), text.size()));
    // Ten digits or more are over the most anyway, and refusing them first keeps strtol's result
    // within a 32-bit long.
    if (digits.size() > 9) return false;
    const long value = std::strtol(digits.c_str(), nullptr, 10);
    if (value > MOST_DEMO_AFTER_SECONDS) return false;
    seconds = static_cast<int>(value);
    return true;
}

} // namespace

MenuSettingsTYPE Read_Menu_Settings(const SettingsTYPE& settings, std::ostream& messages)
{
    MenuSettingsTYPE menu;
    for (const SettingLineTYPE& line : settings.Lines_In(SECTION)) {
        const std::string place = "stratofire: " + line.Place() + ": ";
        if (Folded_Config_Name(line.name) == "demo_after") {
            int seconds = 0;
            if (!Seconds_From_Text(line.value, seconds))
                messages << place << "demo_after = \"" << Shown_Text(line.value) << "\" in [menu] is not a whole number of seconds from 0 to "
                         << MOST_DEMO_AFTER_SECONDS << "; the line is left out\n";
            else if (line.Counts())
                menu.demo_after_seconds = seconds;
            Tell_Given_Twice(line, SECTION, messages);
        } else if (line.Counts()) {
            messages << place << "\"" << Shown_Text(line.name) << "\" in [menu] is not a menu setting (demo_after); the line is left out\n";
        }
    }
    return menu;
}
