// Hits of one frame: damage, destruction, scoring, rams, and what is never tested.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/globals.h"
#include "objects/collision_resolution.h"
#include "objects/plane.h"
#include "tests/support/headless_allegro.h"
#include "tests/support/object_fixtures.h"

namespace
{

// The plane stays at its start position (287, 380), 64x48; enemies are placed well
// above it unless a test rams.
class CollisionTest : public ::testing::Test
{
protected:
    // Runs before every test. plane_object is shared by all tests and is not rebuilt by the
    // fixture, so its images, defaults, health, dead flag and shots are all set up again here.
    // Without this, one test's state would leak into the next.
    void SetUp() override
    {
        Start_Headless_Allegro();
        banks = Write_Game_Banks(dir);
        canvas = create_bitmap_ex(8, SCREEN_WIDTH, SCREEN_HEIGHT);
        plane_object.LoadPlane(banks.plane.c_str(), banks.bullets.c_str(), banks.explode.c_str());
        plane_object.Game_Defaults();
        plane_object.SetHealth(DEFAULT_HEALTH);
        plane_object.SetDead(false);
        // Shots left by an earlier test could still be in the list and would hit this test's
        // enemies.
        Clear_Shots(plane_object.GetBullets());
    }
    void TearDown() override
    {
        // Empties the shared plane's shot list before its images are released and the canvas used
        // for that last update is destroyed.
        Clear_Shots(plane_object.GetBullets());
        plane_object.ReleaseImages();
        destroy_bitmap(canvas);
    }

    // Moves every shot far below the screen and then runs one update, so that the update drops
    // them from the list.
    void Clear_Shots(BulletTYPE* shots)
    {
        for (BulletNodeTYPE* s = shots->GetBulletList(); s; s = s->next) s->yPos = 10000;
        shots->UpdateAndDisplayShot(canvas);
    }

    // A squadron of the given type codes, every enemy attacking, the first at (x, y).
    EnemyNodeTYPE* Attackers(const std::string& level, int x = 200, int y = 100)
    {
        // LoadEnemies draws random start values for each enemy. A fixed seed keeps every run the
        // same.
        std::srand(1);
        squadron.LoadEnemies(dir.Write_Text("level.dat", level).c_str(), banks.enemy.c_str(),
                             banks.enemy_bullets.c_str(), banks.explode.c_str());
        // Only attacking enemies are tested for hits, so AddAttacker is called once for every
        // enemy loaded.
        for (int i = 0; i < squadron.GetNumEnemiesLeft(); ++i) squadron.AddAttacker();
        EnemyNodeTYPE* e = squadron.GetEnemyList();
        // Only the first enemy is moved. Tests with more enemies place the others themselves.
        e->xpos = x;
        e->ypos = y;
        return e;
    }

    // A still shot (4x10) with its top-left corner at (x, y).
    static BulletNodeTYPE* Shot_At(BulletTYPE* shots, int x, int y, WeaponEnum weapon)
    {
        // Fire adds (17, 5) to the position it is given, as the plane's own shots show.
        // Subtracting that here puts the corner at (x, y). With dx and dy at 0 the shot stays
        // where it is, and the newest shot is at the head of the list.
        shots->Fire(x - 17, y - 5, 0, 0, weapon);
        return shots->GetBulletList();
    }

    // The level and image bank files written for this suite go in this directory.
    FixtureDir dir{"collision"};
    GameBanks banks;
    EnemyTYPE squadron;
    BITMAP* canvas = nullptr;
};

// Each count is the enemy's health divided by the weapon's damage, rounded up. For example, a
// destroyer has 100 health and a laser does 5 damage, giving 20 shots. A bomber has 50 and a
// plasma shot does 20, giving 3, and a torpedo does 40, giving 2.
TEST_F(CollisionTest, ShotsNeededToDestroyEachEnemyType)
{
    const int expected[NUM_WEAPONS][4] = {
        {3, 5, 10, 20}, {2, 3, 5, 10}, {1, 2, 3, 5}, {1, 1, 2, 3},
    };
    for (int w = 0; w < NUM_WEAPONS; ++w) {
        for (int t = 0; t < 4; ++t) {
            SCOPED_TRACE(::testing::Message() << "weapon " << w << " enemy " << t);
            // The level text is a count of one, then the enemy type code t and a second code of 0.
            EnemyNodeTYPE* e = Attackers("1 " + std::to_string(t) + " 0");
            plane_object.SetScore(0);
            Clear_Shots(plane_object.GetBullets());
            BulletNodeTYPE* shot = Shot_At(plane_object.GetBullets(), 220, 110, static_cast<WeaponEnum>(w));
            int shots = 0;
            // The cap of 50 stops the loop if an enemy never dies.
            while (!e->dead && shots < 50) {
                shot->visible = true;  // one shot node re-armed for every hit
                Col_Detect(squadron, nullptr, nullptr);
                ++shots;
                // A shot that hits is hidden at once, in the same call.
                EXPECT_FALSE(shot->visible);
            }
            EXPECT_EQ(shots, expected[w][t]);
            // A destroyed enemy stops attacking. It is scored exactly once, and the plane's health
            // is left alone.
            EXPECT_FALSE(e->attacking);
            EXPECT_EQ(plane_object.GetScore(), KillValues[t]);
            EXPECT_EQ(plane_object.GetHealth(), DEFAULT_HEALTH);
        }
    }
}

// The enemy sits at (500, 0), far from the plane, so no ram happens. The shot at (300, 390) lies
// inside the plane's 64x48 box, which starts at (287, 380).
TEST_F(CollisionTest, EnemyShotsWearThePlaneDownPastZero)
{
    struct Case { WeaponEnum weapon; int shots; };
    for (const Case& c : std::vector<Case>{{laser, 20}, {minigun, 10}, {plasma, 5}, {torpedo, 3}}) {
        SCOPED_TRACE(c.weapon);
        Attackers("1 0 0", 500, 0);
        plane_object.SetHealth(DEFAULT_HEALTH);
        BulletNodeTYPE* shot = Shot_At(squadron.GetBullets(), 300, 390, c.weapon);
        int shots = 0;
        while (plane_object.GetHealth() > 0 && shots < 50) {
            shot->visible = true;
            Col_Detect(squadron, nullptr, nullptr);
            ++shots;
        }
        EXPECT_EQ(shots, c.shots);
    }
    // Health is not clamped at zero: 5 minus a torpedo's 40 leaves -35.
    plane_object.SetHealth(5);
    Shot_At(squadron.GetBullets(), 300, 390, torpedo);
    Col_Detect(squadron, nullptr, nullptr);
    EXPECT_EQ(plane_object.GetHealth(), -35);
}

// A plasma shot (20) and a laser shot (5) in the same call add up to the fighter's 25, so it ends
// at exactly 0 health. It is destroyed and scored only once.
TEST_F(CollisionTest, TwoShotsInOneFrameDestroyOnceAndScoreOnce)
{
    // Two small samples, so that this test passes non-null sounds to Col_Detect.
    SAMPLE* strike = create_sample(8, 0, 11025, 64);
    SAMPLE* boom = create_sample(8, 0, 11025, 64);
    EnemyNodeTYPE* e = Attackers("1 1 0");  // a fighter, 25 health
    BulletNodeTYPE* a = Shot_At(plane_object.GetBullets(), 210, 105, plasma);
    BulletNodeTYPE* b = Shot_At(plane_object.GetBullets(), 240, 105, laser);
    Col_Detect(squadron, strike, boom);
    EXPECT_FALSE(a->visible);
    EXPECT_FALSE(b->visible);
    EXPECT_EQ(e->health, 0);
    EXPECT_TRUE(e->dead);
    EXPECT_EQ(plane_object.GetScore(), KillValues[fighter]);

    Col_Detect(squadron, strike, boom);  // the dead fighter is tested no more
    EXPECT_EQ(plane_object.GetScore(), KillValues[fighter]);
    EXPECT_EQ(plane_object.GetBullets()->GetNumBullets(), 2);  // hit shots stay in the list
    destroy_sample(strike);
    destroy_sample(boom);
}

// The shot is hidden by its first hit, so the second call finds nothing. The destroyer loses 5
// only once and keeps 95 health.
TEST_F(CollisionTest, HitShotIsNotTestedAgain)
{
    EnemyNodeTYPE* e = Attackers("1 3 0");
    Shot_At(plane_object.GetBullets(), 210, 105, laser);
    Col_Detect(squadron, nullptr, nullptr);
    Col_Detect(squadron, nullptr, nullptr);
    EXPECT_EQ(e->health, EnemyLifeValues[destroyer] - DamageValues[laser]);
}

// Both destroyers share one position. The shot damages only the one found first in the list.
TEST_F(CollisionTest, ShotOverlappingTwoEnemiesHitsTheEarlierOne)
{
    EnemyNodeTYPE* first = Attackers("2 3 0 3 0");
    EnemyNodeTYPE* second = first->next;
    second->xpos = 200;
    second->ypos = 100;
    Shot_At(plane_object.GetBullets(), 210, 105, laser);
    Col_Detect(squadron, nullptr, nullptr);
    EXPECT_EQ(first->health, 95);
    EXPECT_EQ(second->health, 100);
}

// The bomber's box at (280, 360) overlaps the plane's box at (287, 380). A ram destroys the enemy
// and sets the plane's health to 0. It adds the kill value twice and leaves the lives count alone.
TEST_F(CollisionTest, RamScoresTwiceAndZeroesThePlane)
{
    EnemyNodeTYPE* e = Attackers("1 2 0", 280, 360);  // a bomber onto the plane
    plane_object.SetScore(1000);
    Col_Detect(squadron, nullptr, nullptr);
    EXPECT_EQ(plane_object.GetScore(), 1000 + 2 * KillValues[bomber]);
    EXPECT_EQ(plane_object.GetHealth(), 0);
    EXPECT_TRUE(e->dead);
    EXPECT_FALSE(e->attacking);
    EXPECT_EQ(e->health, 0);
    EXPECT_EQ(plane_object.GetNumLives(), MAX_NUM_LIVES);  // taking a life is the game loop's job

    // Rammed in the same frame its shots already destroyed it: still two kill scores.
    e = Attackers("1 0 0", 280, 360);
    plane_object.SetScore(0);
    plane_object.SetHealth(DEFAULT_HEALTH);
    // The torpedo's 40 damage destroys the scout, which scores once. The ram in the same call
    // scores it a second time and still sets the plane's health to 0.
    Shot_At(plane_object.GetBullets(), 290, 370, torpedo);
    Col_Detect(squadron, nullptr, nullptr);
    EXPECT_EQ(plane_object.GetScore(), 2 * KillValues[scout]);
    EXPECT_EQ(plane_object.GetHealth(), 0);
}

// While the plane is marked dead, enemy shots leave it alone: its health is unchanged and the
// incoming shot stays visible. Its own shots and rams by enemies still count.
TEST_F(CollisionTest, ExplodingPlaneIgnoresShotsButNotRams)
{
    EnemyNodeTYPE* e = Attackers("1 0 0", 200, 100);
    plane_object.SetDead(true);
    BulletNodeTYPE* incoming = Shot_At(squadron.GetBullets(), 300, 390, torpedo);
    Shot_At(plane_object.GetBullets(), 210, 105, torpedo);  // the plane's shots still count
    Col_Detect(squadron, nullptr, nullptr);
    EXPECT_EQ(plane_object.GetHealth(), DEFAULT_HEALTH);
    EXPECT_TRUE(incoming->visible);
    EXPECT_TRUE(e->dead);
    EXPECT_EQ(plane_object.GetScore(), KillValues[scout]);

    EnemyNodeTYPE* rammer = Attackers("1 1 0", 290, 370);
    plane_object.SetScore(0);
    Col_Detect(squadron, nullptr, nullptr);
    EXPECT_TRUE(rammer->dead);
    EXPECT_EQ(plane_object.GetScore(), 2 * KillValues[fighter]);
    EXPECT_EQ(plane_object.GetHealth(), 0);
}

// The shot covers rows -10 to -1. A bomber at y -39 reaches row 0 and is still not tested. At y
// -38 it is hit, and 50 minus plasma's 20 leaves 30.
TEST_F(CollisionTest, OnlyAttackersWithABottomEdgeOnScreenAreTested)
{
    struct Case { int ypos; bool attacking; bool hit; };
    const std::vector<Case> cases = {
        {-39, true, false},  // a bomber's bottom edge exactly at y 0
        {-38, true, true},
        {-30, false, false},  // waiting (or exploding): never tested
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ypos);
        EnemyNodeTYPE* e = Attackers("1 2 0", 200, c.ypos);
        e->attacking = c.attacking;
        Clear_Shots(plane_object.GetBullets());
        Shot_At(plane_object.GetBullets(), 210, -10, plasma);  // rows -10 to -1
        Col_Detect(squadron, nullptr, nullptr);
        EXPECT_EQ(e->health, c.hit ? 30 : 50);
    }
}

// A 10-row torpedo shot at y 163 covers row 163 and hits. At y 164 it covers only rows 164 to 173,
// which lie in the destroyer's lowest twelve rows (164 to 175), so it misses. A hit leaves 100 -
// 40 = 60.
TEST_F(CollisionTest, DestroyersLowestTwelveRowsCannotBeHit)
{
    struct Case { int shotY; bool hit; };
    for (const Case& c : std::vector<Case>{{154, true}, {163, true}, {164, false}, {166, false}}) {
        SCOPED_TRACE(c.shotY);
        EnemyNodeTYPE* e = Attackers("1 3 0", 200, 100);  // image rows 100 to 175
        Clear_Shots(plane_object.GetBullets());
        Shot_At(plane_object.GetBullets(), 220, c.shotY, torpedo);
        Col_Detect(squadron, nullptr, nullptr);
        EXPECT_EQ(e->health, c.hit ? 60 : 100);
    }
}

} // namespace
