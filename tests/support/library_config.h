#ifndef STRATOFIRE_TESTS_LIBRARY_CONFIG_H
#define STRATOFIRE_TESTS_LIBRARY_CONFIG_H

// A section of a configuration text as Allegro's own config reader reads it: the names it
// lists (each once, whatever its case, in the spelling it lists first) and the value it
// gives for each ("" for none). The settings file reads its text in one pass of its own;
// the tests and the fuzz target hold that reading to this one. Allegro must be started.
//
// One line the game reads otherwise: a header with blanks inside its brackets ("[ keys ]"),
// which the library takes for a name "[" in the section before. The game reads it as the
// section the brackets hold, so such headers are closed up ("[keys]") before the library
// reads the text; every other line is held to the library's reading as it is.

#include <allegro.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace library_config {

// Characters as the library's UTF-8 routines read them.
inline int Character(const std::string& text, std::size_t at, std::size_t& width)
{
    width = static_cast<std::size_t>(uwidth(text.c_str() + at));
    return ugetc(text.c_str() + at);
}

// One line, without its end: closed up when it is a header with blanks inside its brackets.
inline std::string Closed_Up(const std::string& line)
{
    const std::string text = line.substr(0, line.find('\0'));
    std::size_t width = 0, begin = 0;
    while (begin < text.size() && uisspace(Character(text, begin, width))) begin += width;
    if (begin == text.size() || text[begin] != '[') return line;
    // The library's own header: a first word that starts with '[' and ends with ']'.
    std::size_t word_end = begin;
    for (int c; word_end < text.size() && !uisspace(c = Character(text, word_end, width)) && c != '=' && c != '#';)
        word_end += width;
    if (word_end - begin >= 2 && text[word_end - 1] == ']') return line;
    std::size_t end = begin;
    for (std::size_t at = begin; at < text.size(); at += width)
        if (!uisspace(Character(text, at, width))) end = at + width;
    if (end - begin < 2 || text[end - 1] != ']') return line;
    // The name between the brackets, less the blanks at its ends; a blank, '=' or '#'
    // inside it would end the library's word, and no section of the game holds one.
    std::string name;
    bool started = false;
    std::string blanks;
    for (std::size_t at = begin + 1; at < end - 1; at += width) {
        const int c = Character(text, at, width);
        if (uisspace(c)) {
            if (started) blanks += '_';
            continue;
        }
        name += blanks + (c == '=' || c == '#' ? std::string("_") : text.substr(at, width));
        blanks.clear();
        started = true;
    }
    return "[" + name + "]";
}

inline std::string Headers_Closed_Up(const std::string& text)
{
    std::string closed;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", begin), text.size());
        closed += Closed_Up(text.substr(begin, end - begin));
        if (end == text.size()) break;
        closed += text[end];
        begin = end + 1;
    }
    return closed;
}

} // namespace library_config

// With `over`, that text overrides `text` as the library's override_config_data makes it,
// as the player's settings file does the system-wide one.
inline std::vector<std::pair<std::string, std::string>> Library_Config_Section(const std::string& text,
                                                                               const char* section,
                                                                               const std::string* over = nullptr)
{
    std::vector<std::pair<std::string, std::string>> entries;
    const std::string under_text = library_config::Headers_Closed_Up(text);
    const std::string over_text = over ? library_config::Headers_Closed_Up(*over) : "";
    push_config_state();
    set_config_data(under_text.data(), static_cast<int>(under_text.size()));
    if (over) override_config_data(over_text.data(), static_cast<int>(over_text.size()));
    const char** names = nullptr;
    const int count = list_config_entries(section, &names);
    for (int i = 0; i < count; ++i) {
        bool seen = false;
        for (const auto& entry : entries) seen = seen || ustricmp(entry.first.c_str(), names[i]) == 0;
        if (seen) continue;
        const char* value = get_config_string(section, names[i], nullptr);
        entries.emplace_back(names[i], value ? value : "");
    }
    free_config_entries(&names);
    if (over) override_config_file(nullptr);  // the override is not part of the pushed state
    pop_config_state();
    return entries;
}

#endif
