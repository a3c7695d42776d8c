// Shot lists: the limit of 15, moving, retiring at the screen's rows, drawing.
#include <vector>

#include <gtest/gtest.h>

#include "objects/bullets.h"
#include "tests/support/headless_allegro.h"
#include "tests/support/object_fixtures.h"

namespace
{

// Each test gets a fresh shot list loaded from the fixture's bullet bank and a blank 8-bit canvas
// the size of the screen, so a pixel read as 0 means nothing was drawn there.
class BulletsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Start_Headless_Allegro();
        shots.LoadWeapon(Write_Game_Banks(dir).bullets.c_str());
        canvas = create_bitmap_ex(8, SCREEN_WIDTH, SCREEN_HEIGHT);
        clear(canvas);
    }
    void TearDown() override { destroy_bitmap(canvas); }

    // Walks the list from its head along next, so the rows come out newest shot first.
    std::vector<int> Rows()
    {
        std::vector<int> rows;
        for (BulletNodeTYPE* shot = shots.GetBulletList(); shot; shot = shot->next) rows.push_back(shot->yPos);
        return rows;
    }

    FixtureDir dir{"bullets"};
    BulletTYPE shots;
    BITMAP* canvas = nullptr;
};

TEST_F(BulletsTest, LaserShotStartsOffsetAndFliesUp)
{
    // Fire adds 17 to x and 5 to y, so (100, 200) starts at (117, 205). One update subtracts dy,
    // taking it to 195 at laser speed 10.
    ASSERT_TRUE(shots.Fire(100, 200, laser));
    BulletNodeTYPE* shot = shots.GetBulletList();
    EXPECT_EQ(shot->xPos, 117);
    EXPECT_EQ(shot->yPos, 205);
    EXPECT_EQ(shot->dy, YBulletVelocities[laser]);

    shots.UpdateAndDisplayShot(canvas);
    EXPECT_EQ(shot->yPos, 195);
    EXPECT_EQ(getpixel(canvas, 117, 195), SHOT_FIXTURE_COLOUR + laser);
    // The starting row stays blank: the shot is drawn only where it moved to.
    EXPECT_EQ(getpixel(canvas, 117, 205), 0);
}

TEST_F(BulletsTest, EachWeaponUsesItsSpeedAndImage)
{
    for (WeaponEnum weapon : {laser, minigun, plasma, torpedo}) {
        SCOPED_TRACE(weapon);
        BulletTYPE list;
        list.LoadWeapon(dir.Path("bullets.dat").c_str());
        // The three-argument Fire takes the weapon's own speed. Starting at 305, one update leaves
        // it at 305 minus that speed.
        list.Fire(300, 300, weapon);
        clear(canvas);
        list.UpdateAndDisplayShot(canvas);
        EXPECT_EQ(list.GetBulletList()->yPos, 305 - YBulletVelocities[weapon]);
        EXPECT_EQ(getpixel(canvas, 317, 305 - YBulletVelocities[weapon]), SHOT_FIXTURE_COLOUR + weapon);
    }
}

TEST_F(BulletsTest, FifteenShotsFillTheListEvenWhenInvisible)
{
    for (int i = 0; i < MAX_NUM_BULLETS; ++i) ASSERT_TRUE(shots.Fire(10 * i, 300, laser));
    // An invisible shot still holds its slot, so the sixteenth Fire is refused and the count stays
    // at 15.
    shots.GetBulletList()->visible = false;
    EXPECT_FALSE(shots.Fire(0, 300, laser));
    EXPECT_EQ(shots.GetNumBullets(), MAX_NUM_BULLETS);
    EXPECT_EQ(Rows().size(), 15u);

    // Retire one (the oldest, moved to the top) and the next shot fits again.
    BulletNodeTYPE* oldest = shots.GetBulletList();
    while (oldest->next) oldest = oldest->next;
    // Row 5 minus laser speed 10 is -5, above row 1, so the update retires it and frees a slot.
    oldest->yPos = 5;
    shots.UpdateAndDisplayShot(canvas);
    EXPECT_EQ(shots.GetNumBullets(), 14);
    EXPECT_TRUE(shots.Fire(0, 300, laser));
}

TEST_F(BulletsTest, RetiresExactlyWhenTheTopEdgeLeavesRowsOneTo479)
{
    struct Case { int dy; int rowAfterMove; bool kept; };
    const std::vector<Case> cases = {
        {10, 0, false}, {10, 1, true}, {10, -9, false},      // flying up
        {-10, 479, true}, {-10, 480, false}, {-5, 481, false},  // flying down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rowAfterMove);
        BulletTYPE list;
        list.LoadWeapon(dir.Path("bullets.dat").c_str());
        // Fire's y is offset by 5, so starting at rowAfterMove + dy - 5 puts the shot at
        // rowAfterMove + dy, and the move leaves it on rowAfterMove. For example, with dy 10 and
        // row 0 it starts at 5, lands on 0 and is retired.
        list.Fire(200, c.rowAfterMove + c.dy - 5, 0, c.dy, torpedo);
        clear(canvas);
        list.UpdateAndDisplayShot(canvas);
        EXPECT_EQ(list.GetNumBullets(), c.kept ? 1 : 0);
        EXPECT_EQ(list.GetBulletList() != nullptr, c.kept);
        if (c.kept) {
            EXPECT_EQ(getpixel(canvas, 217, c.rowAfterMove), SHOT_FIXTURE_COLOUR + torpedo);
        }
    }
}

TEST_F(BulletsTest, ShotFiredAtTheVeryTopIsRetiredUndrawn)
{
    // Fired at y -7, it starts at -2 and moves to -12, so it is retired before anything is drawn
    // in the top rows.
    shots.Fire(200, -7, laser);  // the plane at its highest
    shots.UpdateAndDisplayShot(canvas);
    EXPECT_EQ(shots.GetNumBullets(), 0);
    for (int y = 0; y < 10; ++y) EXPECT_EQ(getpixel(canvas, 217, y), 0);
}

TEST_F(BulletsTest, RetiringFirstMiddleAndLastInOnePassKeepsTheListLinked)
{
    // Newest first. The first and the middle shot fly to row 0, the last (oldest) one
    // flies down past the bottom.
    shots.Fire(0, 495, 0, -20, laser);
    shots.Fire(0, 395, 0, 10, laser);
    // In one update, 100 goes to 0 and is retired, 200 goes to 190, 300 goes to 0 and is retired,
    // 400 goes to 390, and 500 goes to 520 and is retired. The head, a middle shot and the tail
    // all go in the same pass.
    shots.Fire(0, 295, 0, 300, laser);
    shots.Fire(0, 195, 0, 10, laser);
    shots.Fire(0, 95, 0, 100, laser);
    ASSERT_EQ(Rows(), (std::vector<int>{100, 200, 300, 400, 500}));

    shots.UpdateAndDisplayShot(canvas);
    EXPECT_EQ(Rows(), (std::vector<int>{190, 390}));
    EXPECT_EQ(shots.GetNumBullets(), 2);
    // A further Fire succeeding shows the count and the links came through the removals intact.
    EXPECT_TRUE(shots.Fire(0, 0, 0, -1, laser));
}

TEST_F(BulletsTest, InvisibleShotMovesButIsNotDrawn)
{
    shots.Fire(100, 200, laser);
    shots.GetBulletList()->visible = false;
    // It moves from 205 by the laser speed of 10 to 195, like a visible shot, but leaves the
    // canvas blank.
    shots.UpdateAndDisplayShot(canvas);
    EXPECT_EQ(shots.GetBulletList()->yPos, 195);
    EXPECT_EQ(getpixel(canvas, 117, 195), 0);
}

} // namespace
