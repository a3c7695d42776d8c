// The squadron's per-frame step: firing when lined up, the five patterns, leaving the
// screen and removing finished explosions.
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/globals.h"
#include "objects/attack_patterns.h"
#include "tests/support/headless_allegro.h"
#include "tests/support/object_fixtures.h"

namespace
{

constexpr int FAR_AWAY = -1000;  // a plane x no enemy is ever lined up with

class AttackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Start_Headless_Allegro();
        banks = Write_Game_Banks(dir);
        timer = 0;
    }

    // A level of the given type codes, the first one launched at `x` with pattern `state`.
    EnemyNodeTYPE* Launch(StateEnum state, int x, const std::string& level = "1 0 0")
    {
        std::srand(1);
        squadron.LoadEnemies(dir.Write_Text("level.dat", level).c_str(), banks.enemy.c_str(),
                             banks.enemy_bullets.c_str(), banks.explode.c_str());
        squadron.AddAttacker();
        EnemyNodeTYPE* e = squadron.GetEnemyList();
        e->state = state;
        e->xpos = x;
        return e;
    }

    std::vector<std::pair<int, int>> Fly(EnemyNodeTYPE* e, int frames, int plane_x = FAR_AWAY)
    {
        std::vector<std::pair<int, int>> path;
        for (int i = 0; i < frames; ++i) {
            squadron.UpdateAI(plane_x, 0);
            path.emplace_back(e->xpos, e->ypos);
        }
        return path;
    }

    FixtureDir dir{"attack"};
    GameBanks banks;
    EnemyTYPE squadron;
};

TEST_F(AttackTest, LinedUpWhenEitherEdgeIsOverThePlane)
{
    struct Case { EnemyEnum type; int x; bool lined; };
    const std::vector<Case> cases = {
        {scout, 100, true}, {scout, 30, true},   // left edge inside; right edge 94 inside
        {scout, 25, false}, {scout, 26, true},   // right edge 89, 90
        {scout, 153, true}, {scout, 154, false},  // left edge at the plane's last column, past it
        {bomber, 87, false},                      // wider than the plane, both edges outside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " at " << c.x);
        EnemyNodeTYPE e(nullptr, nullptr);
        e.TypeOfEnemy = c.type;
        e.xpos = c.x;
        EXPECT_EQ(Enemy_Lined_Up(e, 90), c.lined);
    }
}

TEST_F(AttackTest, LeavesTheScreenOnlyPastItsEdges)
{
    struct Case { int x; int y; bool left; };
    const std::vector<Case> cases = {
        {100, 480, false}, {100, 481, true}, {100, -80, false}, {100, -81, true},
        {640, 100, false}, {641, 100, true}, {-64, 100, false}, {-65, 100, true},  // scout: W 64
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        EnemyNodeTYPE e(nullptr, nullptr);
        e.xpos = c.x;
        e.ypos = c.y;
        EXPECT_EQ(Enemy_Left_Screen(e), c.left);
    }
}

TEST_F(AttackTest, LinedUpAttackerFiresDownAtMostOncePer301Ticks)
{
    EnemyNodeTYPE* e = Launch(ATTACKING_1, 100, "1 1 0");  // a fighter: minigun
    BulletTYPE* shots = squadron.GetBullets();
    auto frame = [&](int tick, int plane_y) {
        timer = tick;
        e->xpos = 100;
        e->ypos = 100;
        squadron.UpdateAI(90, plane_y);
        return shots->GetNumBullets();
    };

    EXPECT_EQ(frame(300, 400), 0);   // 300 ticks since 0
    EXPECT_EQ(frame(301, 400), 1);
    BulletNodeTYPE* shot = shots->GetBulletList();
    EXPECT_EQ(shot->xPos, 117);
    EXPECT_EQ(shot->yPos, 105);
    EXPECT_EQ(shot->dy, -YBulletVelocities[minigun]);
    EXPECT_EQ(shot->weapon, minigun);
    EXPECT_EQ(e->TimeOfLastFired, 301u);

    EXPECT_EQ(frame(601, 400), 1);
    EXPECT_EQ(frame(602, 134), 1);   // plane's top edge at the fighter's bottom edge (100 + 34)
    EXPECT_EQ(frame(602, 135), 2);
}

TEST_F(AttackTest, RefusedShotStillRestartsTheEnemysPause)
{
    EnemyNodeTYPE* e = Launch(ATTACKING_1, 100);
    for (int i = 0; i < MAX_NUM_BULLETS; ++i) squadron.GetBullets()->Fire(0, 300, 0, -1, laser);
    timer = 5000;
    e->ypos = 100;
    squadron.UpdateAI(90, 400);
    EXPECT_EQ(e->TimeOfLastFired, 5000u);
    EXPECT_EQ(squadron.GetBullets()->GetNumBullets(), MAX_NUM_BULLETS);
}

TEST_F(AttackTest, WeavingFallTurnsAndChangesSpeedEveryTwentyFrames)
{
    EnemyNodeTYPE* e = Launch(ATTACKING_1, 300);
    std::vector<std::pair<int, int>> path = Fly(e, 61);
    EXPECT_EQ(path[0], std::make_pair(302, -79));   // dx 1 doubled at once
    EXPECT_EQ(path[20], std::make_pair(344, -59));  // frame 21: 340 + 4
    EXPECT_EQ(path[40], std::make_pair(428, -39));  // frame 41: 420 + 8
    EXPECT_EQ(e->dy, 1);

    struct Case { int x; int dx; int stage; int dxAfter; };
    const std::vector<Case> cases = {
        {565, 8, 5, -8},    // turns at the right side
        {564, 8, 5, 8},
        {5, -4, 5, 4},      // and at the left
        {500, 8, 20, 4},    // heading out in the right band: halved
        {500, -8, 20, -8},  // heading in: -8 is not doubled
        {500, -4, 20, -8},
        {100, -1, 20, 1},   // halved to 0, which becomes 1
        {200, 7, 20, 14},   // the fastest it gets
        {200, 8, 20, 8},
        {200, 8, 21, 8},    // between decisions nothing changes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << " dx " << c.dx << " stage " << c.stage);
        e->xpos = c.x;
        e->ypos = 100;
        e->dx = c.dx;
        e->state_stage = c.stage;
        squadron.Attack_1(e);
        EXPECT_EQ(e->dx, c.dxAfter);
        EXPECT_EQ(e->xpos, c.x + c.dxAfter);
        EXPECT_EQ(e->ypos, 101);
    }
}

TEST_F(AttackTest, ZigZagReversesAtEveryMultipleOf160)
{
    EnemyNodeTYPE* e = Launch(ATTACKING_2, 100);
    std::vector<std::pair<int, int>> path = Fly(e, 61);
    EXPECT_EQ(path[0], std::make_pair(103, -76));
    EXPECT_EQ(path[19], std::make_pair(160, 0));
    EXPECT_EQ(path[20], std::make_pair(157, 4));
    EXPECT_EQ(path[59], std::make_pair(40, 160));
    EXPECT_EQ(path[60], std::make_pair(43, 164));

    EnemyNodeTYPE* right = Launch(ATTACKING_2, 320);
    EXPECT_EQ(Fly(right, 1)[0], std::make_pair(317, -76));
}

TEST_F(AttackTest, DiveSwervesTowardThePlaneBelowRow175)
{
    struct Case { int plane_x; int dx; };
    for (const Case& c : std::vector<Case>{{300, 10}, {229, 10}, {228, -10}}) {
        SCOPED_TRACE(c.plane_x);
        EnemyNodeTYPE* e = Launch(ATTACKING_3, 100);
        std::vector<std::pair<int, int>> path = Fly(e, 43, c.plane_x);
        EXPECT_EQ(path[0], std::make_pair(103, -74));
        EXPECT_EQ(path[42], std::make_pair(229, 178));
        EXPECT_EQ(e->dy, 6);

        Fly(e, 1, c.plane_x);
        EXPECT_EQ(e->dy, 4);
        EXPECT_EQ(e->dx, c.dx);
        EXPECT_EQ(e->ypos, 182);

        // The swerve halves whenever the frame count is a multiple of 20: 10, 5, 2, 1, 0.
        // (Held in the middle of the screen so it stays in the air.)
        std::vector<int> speeds;
        for (int frame = 45; frame <= 121; ++frame) {
            e->xpos = 300;
            e->ypos = 200;
            Fly(e, 1, c.plane_x);
            if (e->state_stage % 20 == 1) speeds.push_back(e->dx);
        }
        EXPECT_EQ(speeds, (std::vector<int>{c.dx / 2, c.dx / 4, c.dx / 8, 0}));
    }
}

// Expected velocity of a random pattern's decision frame, drawing from rand in the
// order dx, dy, dx replacement, dy replacement.
std::pair<int, int> Draw_Velocity(int limit)
{
    int dx = std::rand() % 13;
    int dy = std::rand() % 13;
    if (dx > limit) dx = -(std::rand() % limit);
    if (dy > limit) dy = -(std::rand() % limit);
    return {dx, dy};
}

TEST_F(AttackTest, RandomWanderDrawsItsVelocityInAFixedOrder)
{
    struct Pattern { StateEnum state; int period; int limit; };
    for (const Pattern& p : std::vector<Pattern>{{ATTACKING_4, 40, 7}, {ATTACKING_5, 30, 6}}) {
        EnemyNodeTYPE* e = Launch(p.state, 300);
        for (unsigned seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(::testing::Message() << "state " << p.state << " seed " << seed);
            std::srand(seed);
            const std::pair<int, int> expected = Draw_Velocity(p.limit);
            e->xpos = 300;
            e->ypos = 100;
            e->state_stage = p.period * 3;
            std::srand(seed);
            squadron.UpdateAI(FAR_AWAY, 0);
            EXPECT_EQ(e->dx, expected.first);
            EXPECT_EQ(e->dy, expected.second);
            EXPECT_EQ(e->xpos, 300 + expected.first);
            EXPECT_EQ(e->ypos, 100 + expected.second);
        }
        // Above the top edge it is pushed down, and between decisions it keeps its speed.
        e->xpos = 300;
        e->ypos = -10;
        e->dx = 2;
        e->state_stage = 1;
        squadron.UpdateAI(FAR_AWAY, 0);
        EXPECT_EQ(e->dy, p.state == ATTACKING_4 ? 4 : 3);
        EXPECT_EQ(e->dx, 2);
    }
}

TEST_F(AttackTest, BoundedWanderNeverCrossesTheSides)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        for (int x : {0, 319, 320, 567}) {
            EnemyNodeTYPE* e = Launch(ATTACKING_5, x, "1 2 0");  // the widest: a bomber
            std::srand(seed);
            for (int frame = 0; frame < 2000 && e->attacking; ++frame) {
                squadron.UpdateAI(FAR_AWAY, 0);
                ASSERT_GE(e->xpos, 0) << "seed " << seed << " frame " << frame;
                ASSERT_LE(e->xpos + EnemyWidths[bomber], SCREEN_WIDTH) << "seed " << seed << " frame " << frame;
            }
        }
    }
}

TEST_F(AttackTest, SixthStateFliesTheFifthPattern)
{
    std::vector<std::vector<std::pair<int, int>>> paths;
    for (StateEnum state : {ATTACKING_5, ATTACKING_6}) {
        EnemyNodeTYPE* e = Launch(state, 250);
        std::srand(99);
        paths.push_back(Fly(e, 300));
    }
    EXPECT_EQ(paths[0], paths[1]);
}

TEST_F(AttackTest, FinishedExplosionIsRemovedAndTheWalkGoesOn)
{
    Launch(ATTACKING_2, 100, "2 0 0 0 0");
    squadron.AddAttacker();
    EnemyNodeTYPE* first = squadron.GetEnemyList();
    EnemyNodeTYPE* second = first->next;
    first->attacking = false;
    first->dead = true;
    first->health = -5;
    first->explode_stage = ENEMY_EXPLODE_STAGES - 2;

    squadron.UpdateAI(FAR_AWAY, 0);  // still exploding
    ASSERT_EQ(squadron.GetEnemyList(), first);
    first->explode_stage = ENEMY_EXPLODE_STAGES - 1;
    const int stage = second->state_stage;
    squadron.UpdateAI(FAR_AWAY, 0);
    EXPECT_EQ(squadron.GetEnemyList(), second);
    EXPECT_EQ(second->back, nullptr);
    EXPECT_EQ(second->state_stage, stage + 1);
    EXPECT_EQ(squadron.GetNumEnemiesLeft(), 1);
    EXPECT_EQ(squadron.GetNumAttackers(), 1);
}

TEST_F(AttackTest, RelaunchKeepsSpeedsAndFrameCount)
{
    EnemyNodeTYPE* e = Launch(ATTACKING_1, 300);
    Fly(e, 30);
    e->ypos = 480;  // off the bottom in the next frame
    Fly(e, 1);
    ASSERT_FALSE(e->attacking);
    const int dx = e->dx;
    squadron.AddAttacker();
    ASSERT_TRUE(e->attacking);
    EXPECT_EQ(e->state_stage, 31);
    EXPECT_EQ(e->dx, dx);
    EXPECT_EQ(e->ypos, INIT_ENEMY_Y);
}

} // namespace
