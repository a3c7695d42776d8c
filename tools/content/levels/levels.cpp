#include "tools/content/levels/levels.h"

#include <algorithm>

#include "core/constants.h"
#include "tools/content/rng.h"

namespace content {
namespace {

struct Squadron {
    int scouts, fighters, bombers, destroyers;
};

// Difficulty rises through the size of the squadron and its weight: level 1 is four scouts
// and a fighter, few enough to be won with the laser every game and every life starts with;
// bombers join in level 3, a destroyer in level 4; level 6 is the largest and heaviest. The
// counts are set by the pilot (tools/pilot): over 200 of its games with the torpedo nearly
// every one clears level 1, each level is cleared by fewer games than the one before, and
// about a fifth clear level 6; with the laser more than four in five clear level 1.
// Destroyers weigh most: each one costs many games a life.
const Squadron SQUADRONS[NUM_LEVELS] = {
    {4, 1, 0, 0}, {7, 5, 0, 0}, {7, 5, 1, 0}, {7, 5, 1, 1}, {7, 6, 1, 1}, {7, 6, 2, 1},
};

}

std::vector<std::pair<std::string, std::string>> Level_Files()
{
    std::vector<std::pair<std::string, std::string>> files;
    Rng rng(0x1E7E1ull);
    for (int level = 0; level < NUM_LEVELS; ++level) {
        const Squadron& s = SQUADRONS[level];
        const int counts[4] = {s.scouts, s.fighters, s.bombers, s.destroyers};
        // Launch order: each type spread through the level, the heavier ones drawn towards its
        // end, so a squadron opens light and closes with its strongest planes.
        const double lean[4] = {-0.18, -0.05, 0.08, 0.2};
        std::vector<std::pair<double, int>> order;
        for (int type = 0; type < 4; ++type)
            for (int i = 0; i < counts[type]; ++i)
                order.emplace_back((i + 0.5) / counts[type] + lean[type] + rng.Range(-0.08, 0.08), type);
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });

        std::string text = std::to_string(order.size()) + "\n";
        for (const auto& entry : order) text += std::to_string(entry.second) + " 0\n";
        files.emplace_back("levels/level" + std::to_string(level + 1) + ".dat", text);
    }
    return files;
}

std::string Level_List(const std::vector<std::pair<std::string, std::string>>& levels)
{
    std::string text = std::to_string(levels.size()) + "\n";
    for (const auto& level : levels) text += level.first + "\n";
    return text;
}

}
