#include "settings/settings_file.h"

#include "platform/files/regular_file.h"
#include "platform/process/shown_text.h"
#include "platform/process/utf8_characters.h"

namespace {

// A settings file is a few lines; anything bigger is not one.
const std::size_t MAX_SETTINGS_BYTES = 64 * 1024;

// UTF-8 as it stands today: at most four bytes a character, up to U+10FFFF, no
// surrogates or overlong forms. The library's text routines take the older five- and
// six-byte forms too, and loop for ever on some of them (its config reader among them).
bool Valid_Utf8(const std::string& text)
{
    std::size_t length;
    for (std::size_t at = 0; at < text.size(); at += length)
        if (Utf8_Code_Point(text, at, length) < 0) return false;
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

SettingsFileTYPE::SettingsFileTYPE(const std::string& path) : myPath(path)
{
    if (path.empty()) return;
    FileKind kind;
    std::string text;
    myLoaded = Read_Regular_File(path.c_str(), text, MAX_SETTINGS_BYTES, kind);
    if (!myLoaded) {
        if (kind == FileKind::not_regular) myProblem = "is not a regular file";
        else if (kind == FileKind::too_large) myProblem = "is over 64 KiB, too large for a settings file";
        else if (kind == FileKind::unreadable) myProblem = "cannot be read";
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
        mySectionLines[folded_section].push_back(i);
        if (myFirstLines.emplace(Key_Of(folded_section, line.name), i).second) mySections[folded_section].push_back(i);
    }
}

const ConfigLineTYPE* SettingsFileTYPE::First_Line_Of(const char* section, const char* name) const
{
    auto found = myFirstLines.find(Key_Of(Folded_Config_Name(section), name));
    return found == myFirstLines.end() ? nullptr : &myLines[found->second];
}

const ConfigLineTYPE* SettingsFileTYPE::Line_Read(const char* section, const char* name) const
{
    return First_Line_Of(name[0] == '[' ? ANYWHERE : section, name);
}

std::string SettingsFileTYPE::Get(const char* section, const char* name) const
{
    const ConfigLineTYPE* line = Line_Read(section, name);
    return line ? line->value : "";
}

bool SettingsFileTYPE::Sets(const char* section, const char* name) const
{
    return Line_Read(section, name) != nullptr;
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

std::vector<SettingsFileTYPE::SectionLineTYPE> SettingsFileTYPE::Lines_In(const char* section) const
{
    std::vector<SectionLineTYPE> lines;
    auto found = mySectionLines.find(Folded_Config_Name(section));
    if (found == mySectionLines.end()) return lines;
    for (std::size_t i : found->second) {
        const ConfigLineTYPE& line = myLines[i];
        lines.push_back({&line, First_Line_Of(section, line.name.c_str())->line});
    }
    return lines;
}
