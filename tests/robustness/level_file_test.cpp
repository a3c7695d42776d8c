// Bad level files as the squadron loads them: garbage, negative and enormous counts. Nothing
// here may crash; each case ends in the behaviour the developers' table of bad inputs promises.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "objects/enemy_squadron.h"
#include "tests/support/headless_allegro.h"
#include "tests/support/object_fixtures.h"

namespace {

class LevelFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Start_Headless_Allegro();
        banks = Write_Game_Banks(dir);
    }

    void Load(EnemyTYPE& squadron, const std::string& content)
    {
        std::string level = dir.Write_Text("level.dat", content);
        squadron.LoadEnemies(level.c_str(), banks.enemy.c_str(), banks.enemy_bullets.c_str(), banks.explode.c_str());
    }

    static std::vector<EnemyEnum> Types(EnemyTYPE& squadron)
    {
        std::vector<EnemyEnum> types;
        for (EnemyNodeTYPE* e = squadron.GetEnemyList(); e; e = e->next) {
            EXPECT_EQ(e->health, EnemyLifeValues[e->TypeOfEnemy]);
            EXPECT_EQ(static_cast<int>(e->weapon), static_cast<int>(e->TypeOfEnemy));
            types.push_back(e->TypeOfEnemy);
        }
        return types;
    }

    FixtureDir dir{"robust_levels"};
    GameBanks banks;
};

TEST_F(LevelFile, GarbageReadsTheNumbersBeforeIt)
{
    struct Case
    {
        const char* content;
        std::vector<EnemyEnum> types;
    };
    const std::vector<Case> cases = {
        {"garbage", {}},                                                // no count: an empty level
        {"\x01\xff\xfe junk", {}},
        {"99999999999999999999999 1 0", {}},                            // beyond any integer: no count
        {"3 0 0 x 1 2 0", {scout, scout, scout}},                       // after x every read fails
        {"4 2 0 3 zz 1 0", {bomber, destroyer, destroyer, destroyer}},  // the last code read is kept
        {"3 7 0 -1 0 99999999999 0", {scout, scout, scout}},            // codes outside 0 to 3 are scouts
        {"2\r\n1 25", {fighter, fighter}},                              // ends early
        {"1 3 0 and then anything", {destroyer}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        EnemyTYPE squadron;
        Load(squadron, c.content);
        EXPECT_EQ(Types(squadron), c.types);
        EXPECT_EQ(squadron.GetTotalNumEnemies(), static_cast<int>(c.types.size()));
        EXPECT_EQ(squadron.GetNumEnemiesLeft(), static_cast<int>(c.types.size()));
    }
}

TEST_F(LevelFile, NegativeCountGivesALevelWonAtOnce)
{
    for (const char* content : {"-5 1 0 1 0", "-2147483648", "-99999999999"}) {
        SCOPED_TRACE(content);
        EnemyTYPE squadron;
        Load(squadron, content);
        EXPECT_EQ(squadron.GetEnemyList(), nullptr);
        EXPECT_EQ(squadron.GetNumEnemiesLeft(), 0);  // the game loop's test for a level won
        squadron.AddAttacker();
        EXPECT_EQ(squadron.GetNumAttackers(), 0);
    }
}

TEST_F(LevelFile, LargeCountBacksEveryEnemyEvenWithoutTheirCodes)
{
    EnemyTYPE squadron;
    Load(squadron, "5000");
    EXPECT_EQ(squadron.GetTotalNumEnemies(), 5000);
    EXPECT_EQ(Types(squadron), std::vector<EnemyEnum>(5000, scout));
}

using LevelFileDeathTest = LevelFile;

TEST_F(LevelFileDeathTest, EnormousCountEndsTheGameWithAMessage)
{
    for (const char* count : {"1000001", "2147483648", "99999999999"}) {
        SCOPED_TRACE(count);
        EnemyTYPE squadron;
        EXPECT_EXIT(Load(squadron, count), ::testing::ExitedWithCode(1),
                    "level\\.dat\" announces [0-9]+ enemies, more than a level can hold \\(1000000\\)");
    }
}

} // namespace
