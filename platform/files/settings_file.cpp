#include "platform/files/settings_file.h"

#include <cstdlib>

#include "platform/files/regular_file.h"
#include "platform/process/shown_text.h"

namespace {

const char* const SETTINGS_NAME = "stratofire.cfg";
// A settings file is a few lines; anything bigger is not one.
const std::size_t MAX_SETTINGS_BYTES = 64 * 1024;

bool Exists(const std::string& path)
{
    FileKind kind;
    std::string ignored;
    return Read_Regular_File(path.c_str(), ignored, MAX_SETTINGS_BYTES, kind) || kind != FileKind::missing;
}

// UTF-8 as it stands today: at most four bytes a character, up to U+10FFFF, no
// surrogates or overlong forms. The library's text routines take the older five- and
// six-byte forms too, and loop for ever on some of them (its config reader among them).
bool Valid_Utf8(const std::string& text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t length = text.size();
    for (std::size_t i = 0; i < length;) {
        const unsigned char lead = bytes[i];
        int following = 0;
        unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
        if (lead < 0x80) following = 0;
        else if (lead >= 0xC2 && lead <= 0xDF) following = 1;
        else if (lead >= 0xE0 && lead <= 0xEF) following = 2;
        else if (lead >= 0xF0 && lead <= 0xF4) following = 3;
        else return false;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
        if (length - i - 1 < static_cast<std::size_t>(following)) return false;
        for (int k = 1; k <= following; ++k) {
            const unsigned char byte = bytes[i + k];
            if (k == 1 ? byte < low || byte > high : (byte & 0xC0) != 0x80) return false;
        }
        i += 1 + following;
    }
    return true;
}

// In place of a section: names looked up in the whole file. No section's name holds it.
const char* const ANYWHERE = "\n";

// The key of a name in a section: their folded forms apart by a character neither can hold.
std::string Key_Of(const std::string& folded_section, const std::string& name)
{
    return folded_section + '\n' + Folded_Config_Name(name);
}

} // namespace

std::string Player_Settings_Path()
{
    const char* config_home = std::getenv("XDG_CONFIG_HOME");
    if (config_home && config_home[0] == '/') return std::string(config_home) + "/stratofire/" + SETTINGS_NAME;
    const char* home = std::getenv("HOME");
    if (home && home[0]) return std::string(home) + "/.config/stratofire/" + SETTINGS_NAME;
    return "";
}

std::string Settings_File_Path()
{
    if (Exists(SETTINGS_NAME)) return SETTINGS_NAME;
    std::string player = Player_Settings_Path();
    if (!player.empty() && Exists(player)) return player;
    return "";
}

SettingsFileTYPE::SettingsFileTYPE(const std::string& path) : myPath(path)
{
    if (path.empty()) return;
    FileKind kind;
    std::string text;
    myLoaded = Read_Regular_File(path.c_str(), text, MAX_SETTINGS_BYTES, kind);
    if (!myLoaded) {
        if (kind == FileKind::not_regular) myProblem = "is not a regular file";
        else if (kind == FileKind::unreadable) myProblem = "cannot be read or is over 64 KiB";
        return;
    }
    if (!Valid_Utf8(text)) {
        myLoaded = false;
        myProblem = "is not valid UTF-8 text";
        return;
    }
    myLines = Read_Config_Lines(text);
    // Lines before the first header belong to no section the game asks for.
    const std::string* section = nullptr;
    std::string folded_section;
    for (std::size_t i = 0; i < myLines.size(); ++i) {
        const ConfigLineTYPE& line = myLines[i];
        if (line.header) {
            section = &line.name;
            folded_section = Folded_Config_Name(line.name);
            continue;
        }
        // The library looks a name that starts with '[' up in the whole file, whatever the section.
        if (line.name[0] == '[') myFirstLines.emplace(Key_Of(ANYWHERE, line.name), i);
        if (!section) continue;
        if (myFirstLines.emplace(Key_Of(folded_section, line.name), i).second) mySections[folded_section].push_back(i);
    }
}

const ConfigLineTYPE* SettingsFileTYPE::First_Line_Of(const char* section, const char* name) const
{
    auto found = myFirstLines.find(Key_Of(Folded_Config_Name(section), name));
    return found == myFirstLines.end() ? nullptr : &myLines[found->second];
}

std::string SettingsFileTYPE::Get(const char* section, const char* name) const
{
    const ConfigLineTYPE* line = First_Line_Of(name[0] == '[' ? ANYWHERE : section, name);
    return line ? line->value : "";
}

bool SettingsFileTYPE::Has(const char* section, const char* name) const
{
    return !Get(section, name).empty();
}

int SettingsFileTYPE::Line_Of(const char* section, const char* name) const
{
    const ConfigLineTYPE* line = First_Line_Of(section, name);
    return line ? line->line : 0;
}

std::string SettingsFileTYPE::Place_Of(const char* section, const char* name) const
{
    const int line = Line_Of(section, name);
    return line > 0 ? Place_Of_Line(line) : Shown_Text(myPath);
}

std::string SettingsFileTYPE::Place_Of_Line(int line) const
{
    return Shown_Text(myPath) + ":" + std::to_string(line);
}

std::vector<std::string> SettingsFileTYPE::Names_In(const char* section) const
{
    std::vector<std::string> names;
    auto found = mySections.find(Folded_Config_Name(section));
    if (found == mySections.end()) return names;
    for (std::size_t i : found->second) names.push_back(myLines[i].name);
    return names;
}
