/*
 * Joins several settings files into one view in which, for each name in a section, the earliest
 * file that sets it wins. Setter_Of finds that file, and Get, Place_Of and Lines_In all go through
 * it.
 */
#include "settings/settings.h"

#include <unordered_set>
#include <utility>

#include "platform/process/shown_text.h"

SettingsTYPE::SettingsTYPE(SettingsFileTYPE file)
{
    myFiles.push_back(std::move(file));
}

SettingsTYPE::SettingsTYPE(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths) myFiles.emplace_back(path);
}

const SettingsFileTYPE* SettingsTYPE::Setter_Of(const char* section, const char* name) const
{
    // Sets holds even for an empty value, so an empty first line still wins over later files.
    for (const SettingsFileTYPE& file : myFiles)
        if (file.Sets(section, name)) return &file;
    return nullptr;
}

std::string SettingsTYPE::Get(const char* section, const char* name) const
{
    const SettingsFileTYPE* file = Setter_Of(section, name);
    return file ? file->Get(section, name) : "";
}

std::string SettingsTYPE::Place_Of(const char* section, const char* name) const
{
    if (const SettingsFileTYPE* file = Setter_Of(section, name)) return file->Place_Of(section, name);
    // No file sets the name: the first file's path, or empty when there are no files.
    return myFiles.empty() ? "" : Shown_Text(myFiles.front().Path());
}

std::vector<std::string> SettingsTYPE::Names_In(const char* section) const
{
    if (myFiles.size() == 1) return myFiles.front().Names_In(section);
    std::vector<std::string> names;
    // Folded names, so "Fire" in one file and "fire" in a later one count once, with the first
    // file's spelling.
    std::unordered_set<std::string> seen;  // folded
    for (const SettingsFileTYPE& file : myFiles)
        for (std::string& name : file.Names_In(section))
            if (seen.insert(Folded_Config_Name(name)).second) names.push_back(std::move(name));
    return names;
}

std::vector<SettingLineTYPE> SettingsTYPE::Lines_In(const char* section) const
{
    std::vector<SettingLineTYPE> lines;
    for (const SettingsFileTYPE& file : myFiles)
        for (const SettingsFileTYPE::SectionLineTYPE& in : file.Lines_In(section)) {
            const std::string& name = in.line->name;
            // Only the winning file's lines are kept, repeats included, so Tell_Given_Twice can
            // name a repeat there.
            if (Setter_Of(section, name.c_str()) == &file)
                lines.push_back({&file, name, in.line->value, in.line->line, in.first_line});
        }
    return lines;
}

void Tell_Given_Twice(const SettingLineTYPE& line, const char* section, std::ostream& messages)
{
    if (line.Counts()) return;
    messages << "stratofire: " << line.Place() << ": " << Shown_Text(line.name) << " is given twice in [" << section
             << "], on lines " << line.first_line << " and " << line.line << "; line " << line.first_line
             << " counts, as a name's first line does in the library's reading\n";
}
