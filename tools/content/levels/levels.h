#ifndef STRATOFIRE_TOOLS_CONTENT_LEVELS_LEVELS_H
#define STRATOFIRE_TOOLS_CONTENT_LEVELS_LEVELS_H

#include <string>
#include <utility>
#include <vector>

namespace content {

// The six squadrons, in play order: file name (relative to the game folder) and contents.
// A level file is the number of enemies, then per enemy its type code (0 scout, 1 fighter,
// 2 bomber, 3 destroyer) and a second number the game ignores (written as 0).
std::vector<std::pair<std::string, std::string>> Level_Files();

// LEVEL_LIST: the count, then the level files in play order.
std::string Level_List(const std::vector<std::pair<std::string, std::string>>& levels);

}

#endif
