#ifndef STRATOFIRE_SETTINGS_SETTINGS_FILE_H
#define STRATOFIRE_SETTINGS_SETTINGS_FILE_H

// A settings file "stratofire.cfg", in Allegro's config-file format (`[section]` headers,
// `name = value` lines, `#` comment lines; a `#` after a value is part of the value).
// Without one the game runs exactly as it always has; every setting is an addition. Where
// the files are looked for is settings_places.h; how several count together, settings.h.

#include <string>
#include <unordered_map>
#include <vector>

#include "settings/config_lines.h"

class SettingsFileTYPE
{
public:
    SettingsFileTYPE() = default;
    // Reads `path`; a missing, unreadable or oversized file, one that is not a regular
    // file, or one that is not UTF-8 text leaves the settings empty (`Loaded` false).
    explicit SettingsFileTYPE(const std::string& path);

    bool Loaded() const { return myLoaded; }
    const std::string& Path() const { return myPath; }
    // Why a file that is there was not loaded ("is not valid UTF-8 text"), for telling the
    // player once; empty when it was loaded or there was none.
    const std::string& Problem() const { return myProblem; }

    // The value of `name` in `section` as Allegro reads it, or empty when it is absent.
    // As in the library, names and section names are the same whatever their case, a
    // section may have several headers, and only the first line of a name counts (an
    // empty value included).
    std::string Get(const char* section, const char* name) const;
    bool Has(const char* section, const char* name) const;
    // Whether a line sets `name` for `section`, an empty value included: the line Get reads.
    bool Sets(const char* section, const char* name) const;

    // The 1-based line of the file that sets `name` in `section` (the first one, since
    // that is the one Allegro reads), or 0; for messages about a bad value.
    int Line_Of(const char* section, const char* name) const;
    // "stratofire.cfg:4", or the path alone when the line is not known: where a message
    // about `name` in `section` points the player, ready to be shown (Shown_Text).
    std::string Place_Of(const char* section, const char* name) const;
    // "stratofire.cfg:4" for line 4, ready to be shown.
    std::string Place_Of_Line(int line) const;

    // The names set in `section`, each once (in the spelling of its first line), in the
    // file's order, as the library lists a section.
    std::vector<std::string> Names_In(const char* section) const;

    // Every section header and every line that sets a name, in the file's order.
    const std::vector<ConfigLineTYPE>& Lines() const { return myLines; }

    // Every line that sets a name in `section`, in the file's order, a name given twice
    // included, each with the line of its name's first in the section.
    struct SectionLineTYPE
    {
        const ConfigLineTYPE* line;
        int first_line;
    };
    std::vector<SectionLineTYPE> Lines_In(const char* section) const;

private:
    const ConfigLineTYPE* First_Line_Of(const char* section, const char* name) const;
    // The line Get reads: a name that starts with '[' is looked up in the whole file, as the library does.
    const ConfigLineTYPE* Line_Read(const char* section, const char* name) const;

    std::string myPath;
    std::string myProblem;
    bool myLoaded = false;
    std::vector<ConfigLineTYPE> myLines;
    // By folded section name: the entries of the section, each name's first line once.
    std::unordered_map<std::string, std::vector<std::size_t>> mySections;
    // By folded section name: every entry of the section.
    std::unordered_map<std::string, std::vector<std::size_t>> mySectionLines;
    // By folded section name, '\n' and folded name: that name's first line in the section
    // (for names that start with '[', also its first line anywhere).
    std::unordered_map<std::string, std::size_t> myFirstLines;
};

#endif
