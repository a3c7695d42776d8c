#include "tools/content/levels/levels.h"

#include <algorithm>

#include "core/constants.h"

namespace content {
namespace {

// One group of a level: how many of each type, launched mixed together.
struct Wave {
    int scouts, fighters, bombers, destroyers;
};

// Each level builds through its waves: scouts alone, then scouts mixed with fighters, then
// the heavier types last: a bomber closes levels 2 to 6, a destroyer the last one. The counts
// are set by the pilot (tools/pilot, see docs/developing.md). A longer level is paid for in
// lives, and the games that lose them do not win: the lightest types cost the fewest lives
// per second of play, so the heavy ones are kept few. Level 1 stays small, for the laser
// that every game and every new life starts with.
const std::vector<Wave> LEVELS[NUM_LEVELS] = {
    {{4, 0, 0, 0}, {0, 1, 0, 0}},
    {{5, 0, 0, 0}, {3, 2, 0, 0}, {0, 3, 1, 0}},
    {{6, 0, 0, 0}, {4, 2, 0, 0}, {1, 2, 1, 0}},
    {{6, 0, 0, 0}, {4, 3, 0, 0}, {2, 2, 1, 0}},
    {{7, 0, 0, 0}, {4, 3, 0, 0}, {2, 3, 1, 0}},
    {{7, 0, 0, 0}, {4, 3, 0, 0}, {3, 3, 0, 0}, {0, 1, 1, 1}},
};

// The type codes of one wave in launch order: each type spread evenly through it, the
// lighter first where two fall together.
std::vector<int> Wave_Order(const Wave& wave)
{
    const int counts[4] = {wave.scouts, wave.fighters, wave.bombers, wave.destroyers};
    struct Slot {
        int place, of, type;  // at (place / of) of the wave
    };
    std::vector<Slot> slots;
    for (int type = 0; type < 4; ++type)
        for (int i = 1; i <= counts[type]; ++i) slots.push_back({i, counts[type] + 1, type});
    std::sort(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) {
        const long left = static_cast<long>(a.place) * b.of, right = static_cast<long>(b.place) * a.of;
        return left != right ? left < right : a.type < b.type;
    });
    std::vector<int> order;
    for (const Slot& slot : slots) order.push_back(slot.type);
    return order;
}

}

std::vector<std::pair<std::string, std::string>> Level_Files()
{
    std::vector<std::pair<std::string, std::string>> files;
    for (int level = 0; level < NUM_LEVELS; ++level) {
        std::vector<int> order;
        for (const Wave& wave : LEVELS[level]) {
            const std::vector<int> part = Wave_Order(wave);
            order.insert(order.end(), part.begin(), part.end());
        }
        std::string text = std::to_string(order.size()) + "\n";
        for (int type : order) text += std::to_string(type) + " 0\n";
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
