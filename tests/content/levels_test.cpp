// The level list and the six squadrons.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/content/content_files.h"

using namespace content_test;

TEST(ContentLevels, ListNamesSixReadableLevelsOfRisingDifficulty)
{
    Name_List list = Read_Names("levels/level_names.dat");
    ASSERT_TRUE(list.readable);
    ASSERT_EQ(list.count, 6);
    ASSERT_EQ(list.names.size(), 6u);

    // Indexed by the type code, which is checked to lie in 0 to 3 before use.
    const int life[4] = {15, 25, 50, 100};  // starting health by type
    int previous_count = 0, previous_health = 0;
    for (size_t level = 0; level < list.names.size(); ++level) {
        SCOPED_TRACE(list.names[level]);
        std::ifstream in(list.names[level]);
        ASSERT_TRUE(in.is_open());
        int count = -1;
        ASSERT_TRUE(in >> count);
        ASSERT_GT(count, 0);
        int types[4] = {0, 0, 0, 0};
        int health = 0;
        for (int i = 0; i < count; ++i) {
            int code = -1, ignored = -1;
            // Each enemy is a pair of numbers; only the first, the type, is checked.
            ASSERT_TRUE(in >> code >> ignored) << "enemy " << i << " is missing";
            ASSERT_GE(code, 0);
            ASSERT_LE(code, 3);
            ++types[code];
            health += life[code];
            // A level builds: it opens with scouts and keeps its bombers and destroyers for the end.
            if (i < 4) {
                EXPECT_EQ(code, 0) << "enemy " << i << " of the opening";
            }
            if (code >= 2) {
                // With 20 enemies, 4i >= 60 lets type 2 or 3 appear only from enemy 15 on.
                EXPECT_GE(4 * i, 3 * count) << "enemy " << i << " is heavy before the last quarter";
            }
        }
        // The previous values start at 0, so level 0 only needs a positive count and health; each
        // later level needs strictly more. For example, 4 scouts and a bomber total 4*15+50 = 110.
        EXPECT_GT(count, previous_count);
        EXPECT_GT(health, previous_health);
        previous_count = count;
        previous_health = health;
        if (level == 0) {
            EXPECT_EQ(types[2] + types[3], 0) << "the first level is gentle: no bombers or destroyers";
        }
        if (level == 5) {
            EXPECT_GT(types[3], 0) << "the last level brings destroyers";
        }
    }
}
