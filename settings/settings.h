#ifndef STRATOFIRE_SETTINGS_SETTINGS_H
#define STRATOFIRE_SETTINGS_SETTINGS_H

// The settings the game reads: its settings files taken together, a name set in an
// earlier file winning over the same name in the same section of a later one (the
// player's own file over the system-wide one), as the library takes a file it is given
// to override another (override_config_file). A name's first line in the winning file
// counts even when it is bad or empty: the later files do not fill in for it; a name
// given again in the same section of that file is told, and its first line counts there
// as in the library's own reading (get_config_string). Each setting keeps the file and
// line it came from, for messages about it.

#include <ostream>
#include <string>
#include <vector>

#include "settings/settings_file.h"

// A line that sets a name in a section, in the file whose lines count for that name.
struct SettingLineTYPE
{
    const SettingsFileTYPE* file;
    std::string name;   // as written on this line
    std::string value;
    int line;
    int first_line;     // the name's first line in the section: the one that counts

    bool Counts() const { return line == first_line; }
    // "stratofire.cfg:4", ready to be shown.
    std::string Place() const { return file->Place_Of_Line(line); }
};

// For a line that gives its name again: one line on `messages` naming both lines and the
// one that counts. Nothing for a name's first line.
void Tell_Given_Twice(const SettingLineTYPE& line, const char* section, std::ostream& messages);

class SettingsTYPE
{
public:
    SettingsTYPE() = default;
    // A file alone is settings too.
    SettingsTYPE(SettingsFileTYPE file);  // NOLINT(google-explicit-constructor)
    // Reads the files at `paths`, in the order they count.
    explicit SettingsTYPE(const std::vector<std::string>& paths);

    // The files read, in the order they count; each tells its own Problem().
    const std::vector<SettingsFileTYPE>& Files() const { return myFiles; }

    // The value of `name` in `section` from the first file that sets it, or empty.
    std::string Get(const char* section, const char* name) const;
    // "stratofire.cfg:4": the file and line the value of `name` in `section` comes from,
    // ready to be shown; the first file's path when no file sets it.
    std::string Place_Of(const char* section, const char* name) const;
    // The names set in `section` in any of the files, each once: the first file's in its
    // order, then each later file's that no earlier one sets.
    std::vector<std::string> Names_In(const char* section) const;
    // Every line that sets a name in `section`, each file's in its order: of each name,
    // the lines of the first file that sets it, every one of them.
    std::vector<SettingLineTYPE> Lines_In(const char* section) const;

private:
    const SettingsFileTYPE* Setter_Of(const char* section, const char* name) const;

    std::vector<SettingsFileTYPE> myFiles;
};

#endif
