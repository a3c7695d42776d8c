#include "settings/settings_sections.h"

#include <string>

#include "platform/process/shown_text.h"
#include "settings/display_settings.h"
#include "settings/input_bindings.h"
#include "settings/menu_settings.h"
#include "settings/pad_settings.h"

namespace {

// The check and the list in every message both come from this array, so a section added here is at
// once accepted and named to the player.
const char* const SECTIONS[] = {KEYS_SECTION, JOYSTICK_SECTION, PAD_SECTION, DISPLAY_SECTION, MENU_SECTION};

bool Read_By_The_Game(const std::string& section)
{
    // The section is folded once; each known name is folded on every comparison.
    const std::string folded = Folded_Config_Name(section);
    for (const char* known : SECTIONS)
        if (folded == Folded_Config_Name(known)) return true;
    return false;
}

std::string All_Sections()
{
    std::string all;
    // The separator goes only between entries: sections A and B give "[A], [B]".
    for (const char* known : SECTIONS) all += std::string(all.empty() ? "" : ", ") + "[" + known + "]";
    return all;
}

} // namespace

// Walks every line of every loaded settings file in order and writes one message for each line no
// reader takes. That is either a header whose name is not in SECTIONS or a name line met before
// the file's first header. Names are compared after Folded_Config_Name on both sides, so "[KEYS]"
// and "[keys]" count alike. Each message starts with "stratofire: ", then the file and line from
// Place_Of_Line, and lists the game's sections as All_Sections builds them.
void Tell_Lines_Outside_Sections(const SettingsTYPE& settings, std::ostream& messages)
{
    // Each file on its own: a section opened in one file does not go on into the next.
    for (const SettingsFileTYPE& file : settings.Files()) {
        // Reset for each file, so a name at the top of a second file is reported even when the
        // first file ended inside a section.
        bool in_section = false;
        for (const ConfigLineTYPE& line : file.Lines()) {
            const std::string place = "stratofire: " + file.Place_Of_Line(line.line) + ": ";
            if (line.header) {
                // Any header opens a section, a wrong one included. The lines under an unknown
                // header are then not also reported as before any section; only the header is
                // named.
                in_section = true;
                if (!Read_By_The_Game(line.name))
                    messages << place << "[" << Shown_Text(line.name) << "] is not a section of the game ("
                             << All_Sections() << "); the lines in it are left out\n";
            } else if (!in_section) {
                messages << place << "\"" << Shown_Text(line.name) << "\" is before any section (" << All_Sections()
                         << "); the line is left out\n";
            }
        }
    }
}
