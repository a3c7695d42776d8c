#ifndef STRATOFIRE_SETTINGS_CONFIG_LINES_H
#define STRATOFIRE_SETTINGS_CONFIG_LINES_H

// The lines of a configuration file as Allegro's config reader takes them, read once.
// The library's own lookups walk its whole list for every name and its listing of a
// section compares every entry with every other, so a file of a few thousand names took
// seconds; this reads the text in one pass by the library's rules, with its own
// character classes and case folding:
// - a line ends at "\n", "\r", "\r\n" or "\n\r"; a NUL byte ends what is read of it;
// - white space (the library's, some of Unicode's spaces among it) before the first word
//   is skipped; the word runs to white space, '=' or '#'; no word: a blank or comment line;
// - a word that starts with '[' and ends with ']' is a section header, whatever follows;
// - so is a line that starts with '[' and ends with ']' whose word a blank, '=' or '#' cut
//   short ("[ display ]"): its name is what the brackets hold, without blanks at its ends.
//   Here alone the game reads otherwise than the library, which takes such a line for a
//   name "[" (or "[display") in the section before, and so would blame the lines under it
//   on that section;
// - otherwise the word is a name, and its value is the rest of the line after any white
//   space and '=' characters, without white space at its end.
// The text must be valid UTF-8.

#include <string>
#include <vector>

struct ConfigLineTYPE
{
    int line = 0;        // 1-based
    bool header = false;
    std::string name;    // a header's name without its brackets, or the entry's name
    std::string value;   // an entry's value; empty for a header
};

// The header and entry lines of `text`, in order; blank and comment lines are left out.
std::vector<ConfigLineTYPE> Read_Config_Lines(const std::string& text);

// `name` as the library compares names and section names: each character lowered by
// its case table, so two names are the same when their folded forms are equal.
std::string Folded_Config_Name(const std::string& name);

#endif
