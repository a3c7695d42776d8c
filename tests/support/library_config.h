#ifndef STRATOFIRE_TESTS_LIBRARY_CONFIG_H
#define STRATOFIRE_TESTS_LIBRARY_CONFIG_H

// A section of a configuration text as Allegro's own config reader reads it: the names it
// lists (each once, whatever its case, in the spelling it lists first) and the value it
// gives for each ("" for none). The settings file reads its text in one pass of its own;
// the tests and the fuzz target hold that reading to this one. Allegro must be started.

#include <allegro.h>

#include <string>
#include <utility>
#include <vector>

inline std::vector<std::pair<std::string, std::string>> Library_Config_Section(const std::string& text,
                                                                               const char* section)
{
    std::vector<std::pair<std::string, std::string>> entries;
    push_config_state();
    set_config_data(text.data(), static_cast<int>(text.size()));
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
    pop_config_state();
    return entries;
}

#endif
