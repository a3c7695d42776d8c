/*
 * Walks the settings file's lines in order and reports two kinds on `messages`, each prefixed with
 * the file and line: a header naming a section outside SECTIONS, and a name line that comes before
 * the first header. Sections are compared in folded form, so a known section in another case is
 * not reported.
 */
#include "platform/files/settings_sections.h"

#include <string>

#include "platform/input/input_bindings.h"
#include "platform/process/shown_text.h"
#include "platform/screen/display_settings.h"

namespace {

const char* const SECTIONS[] = {KEYS_SECTION, JOYSTICK_SECTION, DISPLAY_SECTION};

bool Read_By_The_Game(const std::string& section)
{
    const std::string folded = Folded_Config_Name(section);
    for (const char* known : SECTIONS)
        if (folded == Folded_Config_Name(known)) return true;
    return false;
}

std::string All_Sections()
{
    std::string all;
    // Each known section is put in brackets, joined by a comma and a space, with no separator
    // before the first.
    for (const char* known : SECTIONS) all += std::string(all.empty() ? "" : ", ") + "[" + known + "]";
    return all;
}

} // namespace

void Tell_Lines_Outside_Sections(const SettingsFileTYPE& settings, std::ostream& messages)
{
    bool in_section = false;
    for (const ConfigLineTYPE& line : settings.Lines()) {
        const std::string place = "stratofire: " + settings.Place_Of_Line(line.line) + ": ";
        if (line.header) {
            // Any header ends the stretch before the first section, known or not, so name lines
            // under an unknown header are covered only by that header's one message.
            in_section = true;
            if (!Read_By_The_Game(line.name))
                messages << place << "[" << Shown_Text(line.name) << "] is not a section of the game (" << All_Sections()
                         << "); the lines in it are left out\n";
        } else if (!in_section) {
            messages << place << "\"" << Shown_Text(line.name) << "\" is before any section (" << All_Sections()
                     << "); the line is left out\n";
        }
    }
}
