// The squadron: level files, launching with the cursor, removal, drawing, counters.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "objects/enemy_squadron.h"
#include "tests/support/headless_allegro.h"
#include "tests/support/object_fixtures.h"

namespace
{

// Each test writes its own level text. Image banks are written once per test in SetUp.
class SquadronTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Start_Headless_Allegro();
        banks = Write_Game_Banks(dir);
    }

    void Load(const std::string& level_text, unsigned seed = 1)
    {
        // The seed is set before loading because LoadEnemies draws each enemy's random start.
        std::srand(seed);
        squadron.LoadEnemies(dir.Write_Text("level.dat", level_text).c_str(), banks.enemy.c_str(),
                             banks.enemy_bullets.c_str(), banks.explode.c_str());
    }

    // Collects the enemies by following next from the head, in list order.
    std::vector<EnemyNodeTYPE*> Nodes()
    {
        std::vector<EnemyNodeTYPE*> nodes;
        for (EnemyNodeTYPE* e = squadron.GetEnemyList(); e; e = e->next) nodes.push_back(e);
        return nodes;
    }

    // next and back agree in both directions, and the list ends cleanly at both ends.
    void Expect_Consistent_Links()
    {
        // Each node's back must point to the one before it, its next to the one after, and the
        // head and tail must end in null. The count the squadron reports must also match what was
        // walked.
        std::vector<EnemyNodeTYPE*> nodes = Nodes();
        for (size_t i = 0; i < nodes.size(); ++i) {
            EXPECT_EQ(nodes[i]->back, i == 0 ? nullptr : nodes[i - 1]);
            EXPECT_EQ(nodes[i]->next, i + 1 == nodes.size() ? nullptr : nodes[i + 1]);
        }
        EXPECT_EQ(squadron.GetNumEnemiesLeft(), static_cast<int>(nodes.size()));
    }

    // An attacker has been destroyed and its explosion has run to the end.
    static void Finish(EnemyNodeTYPE* e)
    {
        // The explosion is left at its last stage, so the next UpdateAI removes the enemy.
        e->attacking = false;
        e->dead = true;
        e->health = 0;
        e->explode_stage = ENEMY_EXPLODE_STAGES - 1;
    }

    FixtureDir dir{"squadron"};
    GameBanks banks;
    EnemyTYPE squadron;
};

// The file gives a count and then two codes per enemy. For each enemy in file order, LoadEnemies
// draws rand() % 568 for x and then rand() % 6 for state, which the test repeats from the same
// seed. The weapon follows the type: the fighter gets a minigun even with a second code of 9. The
// unknown type code 7 loads as a scout.
TEST_F(SquadronTest, LoadsEnemiesInFileOrderWithTypeWeaponHealthAndRandomStart)
{
    Load("5\n0 0\n1 9\n2 0\n3 0\n7 0\n", 42);
    std::srand(42);
    std::vector<EnemyNodeTYPE*> nodes = Nodes();
    ASSERT_EQ(nodes.size(), 5u);
    const EnemyEnum types[] = {scout, fighter, bomber, destroyer, scout};
    const WeaponEnum weapons[] = {laser, minigun, plasma, torpedo, laser};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const int x = std::rand() % 568;
        const int state = std::rand() % 6;
        EXPECT_EQ(nodes[i]->xpos, x);
        EXPECT_EQ(nodes[i]->state, state);
        EXPECT_EQ(nodes[i]->ypos, INIT_ENEMY_Y);
        EXPECT_EQ(nodes[i]->dx, 1);
        EXPECT_EQ(nodes[i]->dy, 1);
        EXPECT_EQ(nodes[i]->TypeOfEnemy, types[i]);
        EXPECT_EQ(nodes[i]->weapon, weapons[i]);
        EXPECT_EQ(nodes[i]->health, EnemyLifeValues[types[i]]);
        EXPECT_FALSE(nodes[i]->attacking);
    }
    Expect_Consistent_Links();
    EXPECT_EQ(squadron.GetTotalNumEnemies(), 5);
    EXPECT_EQ(squadron.GetNumAttackers(), 0);
    EXPECT_EQ(squadron.GetMostRecent(), nullptr);
    EXPECT_EQ(squadron.GetHealth(3), 100);
    squadron.SetHealth(3, 7);
    EXPECT_EQ(nodes[3]->health, 7);
}

// The count decides how many enemies are made. Codes after the count's worth are ignored, and -1
// loads as a scout.
TEST_F(SquadronTest, ShortOrBrokenLevelFilesStillYieldTheirCount)
{
    struct Case { std::string text; std::vector<EnemyEnum> types; };
    const std::vector<Case> cases = {
        {"3 0 0 1 0 3 0 9 9", {scout, fighter, destroyer}},
        {"3 2 0", {bomber, bomber, bomber}},                   // ends early: the last code repeats
        {"4 1 0 x 3 0", {fighter, fighter, fighter, fighter}},  // a non-number stops all reading
        {"2", {scout, scout}},
        {"3 +2 0 -1 0 03 0", {bomber, scout, destroyer}},       // signs, and no octal
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Load(c.text);
        std::vector<EnemyEnum> types;
        for (EnemyNodeTYPE* e : Nodes()) {
            types.push_back(e->TypeOfEnemy);
            EXPECT_EQ(e->health, EnemyLifeValues[e->TypeOfEnemy]);
        }
        EXPECT_EQ(types, c.types);
    }
}

// A count of zero, a negative count, an empty file, a non-number or a missing file all leave an
// empty list. AddAttacker then does nothing.
TEST_F(SquadronTest, EmptyMissingAndNegativeLevelsHaveNoEnemies)
{
    for (const char* text : {"0", "", "-3 1 0", "many"}) {
        SCOPED_TRACE(text);
        Load(text);
        EXPECT_EQ(squadron.GetEnemyList(), nullptr);
        EXPECT_EQ(squadron.GetNumEnemiesLeft(), 0);
        EXPECT_EQ(squadron.GetTotalNumEnemies(), 0);
    }
    std::srand(1);
    squadron.LoadEnemies(dir.Path("no-such-level.dat").c_str(), banks.enemy.c_str(), banks.enemy_bullets.c_str(),
                         banks.explode.c_str());
    EXPECT_EQ(squadron.GetNumEnemiesLeft(), 0);
    squadron.AddAttacker();
    EXPECT_EQ(squadron.GetNumAttackers(), 0);
}

// Loading again throws away the old enemies, the attacker count and the cursor.
TEST_F(SquadronTest, ReloadReplacesTheLevel)
{
    Load("3 0 0 0 0 0 0");
    squadron.AddAttacker();
    Load("1 3 0");
    ASSERT_EQ(Nodes().size(), 1u);
    EXPECT_EQ(Nodes()[0]->TypeOfEnemy, destroyer);
    EXPECT_EQ(squadron.GetNumAttackers(), 0);
    EXPECT_EQ(squadron.GetMostRecent(), nullptr);
}

// Each AddAttacker launches the next waiting enemy after the cursor. It gives the enemy a random x
// from rand() % 568 and moves it to INIT_ENEMY_Y. Seeding twice lets the test predict that x.
TEST_F(SquadronTest, LaunchesInOrderThenRelaunchesThoseThatLeft)
{
    Load("3 0 0 1 0 2 0");
    std::vector<EnemyNodeTYPE*> abc = Nodes();

    for (int i = 0; i < 3; ++i) {
        abc[i]->ypos = 200;
        const unsigned seed = 100 + i;
        std::srand(seed);
        const int x = std::rand() % 568;
        std::srand(seed);
        squadron.AddAttacker();
        EXPECT_TRUE(abc[i]->attacking);
        EXPECT_EQ(abc[i]->xpos, x);
        EXPECT_EQ(abc[i]->ypos, INIT_ENEMY_Y);
        EXPECT_EQ(squadron.GetMostRecent(), abc[i]);
        EXPECT_EQ(squadron.GetNumAttackers(), i + 1);
    }

    squadron.AddAttacker();  // nobody waiting: the cursor goes back to the first
    EXPECT_EQ(squadron.GetNumAttackers(), 3);
    EXPECT_EQ(squadron.GetMostRecent(), abc[0]);

    // B flies off the bottom unharmed; A and C, just launched, stay in the air.
    abc[1]->state = ATTACKING_2;
    abc[1]->ypos = 480;
    squadron.UpdateAI(-500, 0);
    ASSERT_FALSE(abc[1]->attacking);
    ASSERT_EQ(squadron.GetNumAttackers(), 2);
    std::srand(7);
    const int x = std::rand() % 568;
    std::srand(7);
    squadron.AddAttacker();
    EXPECT_TRUE(abc[1]->attacking);
    EXPECT_EQ(abc[1]->xpos, x);
    EXPECT_EQ(abc[1]->ypos, INIT_ENEMY_Y);
    EXPECT_EQ(squadron.GetMostRecent(), abc[1]);
    EXPECT_EQ(squadron.GetNumAttackers(), 3);
}

// With A gone from the attack, the cursor is still on A, so the next launch picks A again before
// B.
TEST_F(SquadronTest, LoneAttackerThatLeftIsLaunchedAgainBeforeTheNext)
{
    Load("3 0 0 1 0 2 0");
    std::vector<EnemyNodeTYPE*> abc = Nodes();
    squadron.AddAttacker();
    ASSERT_TRUE(abc[0]->attacking);

    // A flies off the bottom.
    abc[0]->state = ATTACKING_2;
    abc[0]->ypos = 480;
    squadron.UpdateAI(-500, 0);
    ASSERT_FALSE(abc[0]->attacking);
    ASSERT_EQ(squadron.GetNumAttackers(), 0);

    squadron.AddAttacker();
    EXPECT_TRUE(abc[0]->attacking);
    EXPECT_FALSE(abc[1]->attacking);
}

// A destroyed enemy that is still exploding is skipped, and the launch moves on to B.
TEST_F(SquadronTest, EnemyDestroyedUnderTheCursorIsNotRelaunched)
{
    Load("3 0 0 1 0 2 0");
    std::vector<EnemyNodeTYPE*> abc = Nodes();
    squadron.AddAttacker();
    abc[0]->attacking = false;  // destroyed, still exploding
    abc[0]->dead = true;
    abc[0]->health = 0;
    squadron.AddAttacker();
    EXPECT_TRUE(abc[1]->attacking);
    EXPECT_FALSE(abc[0]->attacking);
}

// With one enemy, repeated launches keep the count at 1. Once its explosion ends, UpdateAI removes
// it and the list, cursor and counts become empty.
TEST_F(SquadronTest, OneEnemyLevelRunsToEmpty)
{
    Load("1 0 0");
    EnemyNodeTYPE* only = Nodes()[0];
    squadron.AddAttacker();
    EXPECT_EQ(squadron.GetNumAttackers(), 1);
    for (int i = 0; i < 3; ++i) {
        squadron.AddAttacker();
        EXPECT_EQ(squadron.GetNumAttackers(), 1);
        EXPECT_EQ(squadron.GetMostRecent(), only);
    }
    Finish(only);
    squadron.UpdateAI(0, 0);
    EXPECT_EQ(squadron.GetEnemyList(), nullptr);
    EXPECT_EQ(squadron.GetMostRecent(), nullptr);
    EXPECT_EQ(squadron.GetNumEnemiesLeft(), 0);
    EXPECT_EQ(squadron.GetNumAttackers(), 0);
    squadron.AddAttacker();
    EXPECT_EQ(squadron.GetNumAttackers(), 0);
}

// When the node under the cursor is deleted, the cursor moves to the next node. When that node was
// the last, the cursor wraps to the first. Deleting another node leaves the cursor where it is.
TEST_F(SquadronTest, DeletingFirstMiddleAndLastKeepsLinksAndCursor)
{
    struct Case { int removed; int cursor; int cursorAfter; };  // indices into the 5 nodes; -1 none
    const std::vector<Case> cases = {
        {0, 0, 1}, {2, 2, 3}, {4, 4, 0}, {2, 1, 1}, {4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "remove " << c.removed << " with the cursor on " << c.cursor);
        Load("5 0 0 0 0 0 0 0 0 0 0");
        std::vector<EnemyNodeTYPE*> nodes = Nodes();
        for (int i = 0; i <= c.cursor; ++i) squadron.AddAttacker();
        ASSERT_EQ(squadron.GetMostRecent(), nodes[c.cursor]);
        const int attackers = squadron.GetNumAttackers();

        squadron.DeleteNode(nodes[c.removed]);
        EXPECT_EQ(squadron.GetMostRecent(), nodes[c.cursorAfter]);
        EXPECT_EQ(squadron.GetNumAttackers(), attackers - 1);
        nodes.erase(nodes.begin() + c.removed);
        EXPECT_EQ(Nodes(), nodes);
        Expect_Consistent_Links();
    }

    Load("1 0 0");
    squadron.AddAttacker();
    squadron.DeleteNode(Nodes()[0]);
    EXPECT_EQ(squadron.GetMostRecent(), nullptr);
    // A null node is accepted and changes nothing.
    squadron.DeleteNode(nullptr);
    EXPECT_EQ(squadron.GetNumEnemiesLeft(), 0);
}

// Waiting enemies are not drawn, and an attacker is drawn with its type's colour. A dead enemy
// shows one explosion image per Display for 25 calls, then nothing, and explode_stage ends at 25.
TEST_F(SquadronTest, DisplayDrawsAttackersAndTwentyFiveExplosionImages)
{
    BITMAP* canvas = create_bitmap_ex(8, SCREEN_WIDTH, SCREEN_HEIGHT);
    Load("2 2 0 0 0");
    std::vector<EnemyNodeTYPE*> nodes = Nodes();
    squadron.AddAttacker();
    nodes[0]->xpos = 100;
    nodes[0]->ypos = 100;
    nodes[1]->xpos = 300;  // waiting: never drawn
    nodes[1]->ypos = 300;

    clear(canvas);
    squadron.Display(canvas);
    EXPECT_EQ(getpixel(canvas, 101, 101), ENEMY_FIXTURE_COLOUR + bomber);
    EXPECT_EQ(getpixel(canvas, 301, 301), 0);

    nodes[0]->attacking = false;
    nodes[0]->dead = true;
    for (int stage = 0; stage < 25; ++stage) {
        clear(canvas);
        squadron.Display(canvas);
        ASSERT_EQ(getpixel(canvas, 101, 101), EXPLODE_FIXTURE_COLOUR + stage);
    }
    clear(canvas);
    squadron.Display(canvas);
    EXPECT_EQ(getpixel(canvas, 101, 101), 0);
    EXPECT_EQ(nodes[0]->explode_stage, 25);
    destroy_bitmap(canvas);
}

// The shot starts at (117, 105) and moves once to y 115, inside the enemy's image. Its colour
// there shows that shots are drawn after the enemies.
TEST_F(SquadronTest, DisplayMovesTheSharedShotsAfterTheEnemies)
{
    BITMAP* canvas = create_bitmap_ex(8, SCREEN_WIDTH, SCREEN_HEIGHT);
    clear(canvas);
    Load("1 0 0");
    squadron.AddAttacker();
    EnemyNodeTYPE* e = Nodes()[0];
    e->xpos = 100;
    e->ypos = 100;
    squadron.GetBullets()->Fire(100, 100, 0, -10, laser);  // lands on the enemy's image
    squadron.Display(canvas);
    EXPECT_EQ(getpixel(canvas, 117, 115), SHOT_FIXTURE_COLOUR + laser);
    destroy_bitmap(canvas);
}

using SquadronDeathTest = SquadronTest;

// An enemy count too large to load ends the process with code 1, and the message names the file
// and the count.
TEST_F(SquadronDeathTest, ImpossibleEnemyCountEndsNamingTheFile)
{
    const std::string level = dir.Write_Text("greedy.dat", "2000000000 0 0");
    EXPECT_EXIT(squadron.LoadEnemies(level.c_str(), banks.enemy.c_str(), banks.enemy_bullets.c_str(),
                                     banks.explode.c_str()),
                ::testing::ExitedWithCode(1), "greedy\\.dat\" announces 2000000000 enemies");
}

// Index 2 is one past the two enemies loaded, and GetHealth ends the process with a message naming
// the index.
TEST_F(SquadronDeathTest, HealthIndexPastTheListEnds)
{
    Load("2 0 0 0 0");
    EXPECT_DEATH(squadron.GetHealth(2), "no enemy at index 2");
}

} // namespace
