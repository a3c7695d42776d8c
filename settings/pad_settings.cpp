/*
 * Reads rumble from [pad], taking the winning value of each name across the settings files; an
 * unknown name or a bad value is named with its place, and the default stays.
 */
#include "settings/pad_settings.h"

#include <cstdlib>
#include <string>

#include "settings/config_lines.h"
#include "platform/process/shown_text.h"

PadSettingsTYPE Read_Pad_Settings(const SettingsTYPE& settings, std::ostream& messages)
{
    PadSettingsTYPE pad;
    for (const std::string& name : settings.Names_In(PAD_SECTION)) {
        const std::string place = "stratofire: " + settings.Place_Of(PAD_SECTION, name.c_str()) + ": ";
        if (Folded_Config_Name(name) != "rumble") {
            messages << place << "\"" << Shown_Text(name) << "\" in [pad] is not a pad setting (rumble); the line is left out\n";
            continue;
        }
        const std::string value = settings.Get(PAD_SECTION, name.c_str());
        // One to three digits, no more than 100: "050" gives 50; "101", "-5" and an empty value
        // are refused.
        if (value.empty() || value.size() > 3 || value.find_first_not_of("0123456789") != std::string::npos ||
            std::atoi(value.c_str()) > 100)
            messages << place << "rumble = \"" << Shown_Text(value)
                     << "\" in [pad] is not a whole number from 0 (never) to 100 (the strongest); the line is left out\n";
        else
            pad.rumble_percent = std::atoi(value.c_str());
    }
    return pad;
}
