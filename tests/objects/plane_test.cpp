// The player's plane: bounds, banking, firing pace, explosion and resets.
#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/globals.h"
#include "objects/plane.h"
#include "tests/support/headless_allegro.h"
#include "tests/support/object_fixtures.h"

namespace
{

// Each test gets its own PlaneTYPE loaded from freshly written banks. The global timer counts
// firing ticks, and each test sets it itself.
class PlaneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Start_Headless_Allegro();
        banks = Write_Game_Banks(dir);
        Load(plane);
        canvas = create_bitmap_ex(8, SCREEN_WIDTH, SCREEN_HEIGHT);
        clear(canvas);
        // Fire measures its pause against the global timer, so each test starts from tick 0.
        timer = 0;
    }
    void TearDown() override { destroy_bitmap(canvas); }

    // LoadPlane comes first, and Game_Defaults then sets up the loaded plane's starting state.
    void Load(PlaneTYPE& p)
    {
        p.LoadPlane(banks.plane.c_str(), banks.bullets.c_str(), banks.explode.c_str());
        p.Game_Defaults();
    }

    FixtureDir dir{"plane"};
    GameBanks banks;
    PlaneTYPE plane;
    BITMAP* canvas = nullptr;
};

TEST_F(PlaneTest, StartsAtTheStartPositionInLevelFlight)
{
    EXPECT_EQ(plane.GetXPos(), 287);
    EXPECT_EQ(plane.GetYPos(), 380);
    // Image 2 is the middle of the five images, which shows level flight.
    EXPECT_EQ(plane.GetImageIndex(), 2);
    EXPECT_EQ(plane.GetHealth(), DEFAULT_HEALTH);
    EXPECT_EQ(plane.GetNumLives(), MAX_NUM_LIVES);
    EXPECT_EQ(plane.GetWeapon(), laser);
}

// Each move takes steps of 9. The plane stops at the first position past a bound, so left ends at
// -1, right at 566, up at -7 and down at 407. Sideways moves bank the plane to the first or last
// image, and vertical moves leave the image as it is.
TEST_F(PlaneTest, MovementStopsOneStepPastEachBound)
{
    struct Case { void (PlaneTYPE::*move)(); int x; int y; int index; };
    const std::vector<Case> cases = {
        {&PlaneTYPE::MoveLeft, -1, 380, 0},
        {&PlaneTYPE::MoveRight, 566, 380, 4},
        {&PlaneTYPE::MoveUp, 287, -7, 2},
        {&PlaneTYPE::MoveDown, 287, 407, 2},
    };
    for (const Case& c : cases) {
        // Regen_Defaults puts the plane back at its start position and middle image before each
        // direction is tried.
        plane.Regen_Defaults();
        for (int i = 0; i < 100; ++i) (plane.*c.move)();
        EXPECT_EQ(plane.GetXPos(), c.x);
        EXPECT_EQ(plane.GetYPos(), c.y);
        EXPECT_EQ(plane.GetImageIndex(), c.index);
    }
}

TEST_F(PlaneTest, StepsAndBankingOnTheWayLeftAndDown)
{
    std::vector<int> xs, indices;
    for (int i = 0; i < 4; ++i) {
        plane.MoveLeft();
        xs.push_back(plane.GetXPos());
        indices.push_back(plane.GetImageIndex());
    }
    // Each step left moves the plane 9 pixels: 287 becomes 278, then 269, and so on. Banking goes
    // one image per step and stays at 0.
    EXPECT_EQ(xs, (std::vector<int>{278, 269, 260, 251}));
    EXPECT_EQ(indices, (std::vector<int>{1, 0, 0, 0}));

    std::vector<int> ys;
    for (int i = 0; i < 4; ++i) {
        plane.MoveDown();
        ys.push_back(plane.GetYPos());
    }
    // Moving down, the third step reaches 407 and the fourth changes nothing.
    EXPECT_EQ(ys, (std::vector<int>{389, 398, 407, 407}));
}

// Each Normalize call moves the image one step back toward the middle. With 5 or 4 images the
// middle is 2, and with one image it is 0. From the leftmost image, one call gives 1.
TEST_F(PlaneTest, NormalizeRollsBackToTheMiddleImage)
{
    struct Case { int images; int level; };
    for (const Case& c : std::vector<Case>{{5, 2}, {4, 2}, {1, 0}}) {
        SCOPED_TRACE(c.images);
        FixtureDir own("plane-bank");
        GameBanks b = Write_Game_Banks(own, c.images);
        PlaneTYPE p;
        p.LoadPlane(b.plane.c_str(), b.bullets.c_str(), b.explode.c_str());
        p.Game_Defaults();
        EXPECT_EQ(p.GetImageIndex(), c.level);
        for (int i = 0; i < 10; ++i) p.MoveRight();
        EXPECT_EQ(p.GetImageIndex(), c.images - 1);
        std::vector<int> seen;
        for (int i = 0; i < 4; ++i) {
            p.Normalize();
            seen.push_back(p.GetImageIndex());
        }
        EXPECT_EQ(seen.back(), c.level);
        for (int i = 0; i < 10; ++i) p.MoveLeft();
        p.Normalize();
        EXPECT_EQ(p.GetImageIndex(), c.level > 0 ? 1 : 0);
    }
}

// A shot is allowed only when more than 300 ticks have passed since the last attempt, starting
// from 0. So 300 is refused and 301 is accepted. The next is then refused at 601 (300 later) and
// accepted at 602.
TEST_F(PlaneTest, FiresAtMostOncePer301Ticks)
{
    timer = 300;
    EXPECT_FALSE(plane.Fire());  // 300 ticks since the start value 0
    timer = 301;
    EXPECT_TRUE(plane.Fire());
    timer = 601;
    EXPECT_FALSE(plane.Fire());
    timer = 602;
    EXPECT_TRUE(plane.Fire());
    EXPECT_EQ(plane.GetBullets()->GetNumBullets(), 2);

    BulletNodeTYPE* shot = plane.GetBullets()->GetBulletList();
    // The shot starts 17 to the right of the plane's position and 5 below it.
    EXPECT_EQ(shot->xPos, 287 + 17);
    EXPECT_EQ(shot->yPos, 380 + 5);
}

// The gap is taken with wraparound: from INT_MAX - 100 to INT_MIN + 199 is 100 + 1 + 199 = 300
// ticks, so that shot is refused, and one tick more is accepted.
TEST_F(PlaneTest, FiringPaceSurvivesTheCounterWrapping)
{
    timer = INT_MAX - 100;
    ASSERT_TRUE(plane.Fire());
    timer = INT_MIN + 199;  // 300 ticks later, across the wrap
    EXPECT_FALSE(plane.Fire());
    timer = INT_MIN + 200;
    EXPECT_TRUE(plane.Fire());
}

// The list is filled with MAX_NUM_BULLETS shots. A refused attempt at tick 1000 still counts as
// the last attempt. Moving one shot to y 1 and updating frees a slot, but 1300 is still refused
// and 1301 is accepted.
TEST_F(PlaneTest, RefusedShotOfAFullListStillRestartsThePause)
{
    BulletTYPE* shots = plane.GetBullets();
    for (int i = 0; i < MAX_NUM_BULLETS; ++i) shots->Fire(0, 300, laser);
    timer = 1000;
    EXPECT_FALSE(plane.Fire());
    // Make room: the pause counts from tick 1000, not from the last successful shot.
    shots->GetBulletList()->yPos = 1;
    shots->UpdateAndDisplayShot(canvas);
    timer = 1300;
    EXPECT_FALSE(plane.Fire());
    timer = 1301;
    EXPECT_TRUE(plane.Fire());
}

// SetWeapon changes only shots fired after it. The older shot keeps the laser, and the new one
// takes the torpedo's speed.
TEST_F(PlaneTest, NewWeaponAppliesToTheNextShotOnly)
{
    timer = 1000;
    plane.Fire();
    plane.SetWeapon(torpedo);
    timer = 2000;
    plane.Fire();
    BulletNodeTYPE* newest = plane.GetBullets()->GetBulletList();
    EXPECT_EQ(newest->weapon, torpedo);
    EXPECT_EQ(newest->dy, YBulletVelocities[torpedo]);
    EXPECT_EQ(newest->next->weapon, laser);
}

// Each Display while the plane is dead shows the next of 25 explosion images, keeps the plane in
// place and still moves its shots. The 26th call draws nothing and restores the start position,
// middle image and laser. The call after that draws the plane again.
TEST_F(PlaneTest, ExplosionShowsTwentyFiveImagesThenTheReset)
{
    for (int i = 0; i < 6; ++i) plane.MoveLeft();
    plane.SetWeapon(plasma);
    timer = 1000;
    plane.Fire();
    const int x = plane.GetXPos(), y = plane.GetYPos();
    plane.SetDead(true);

    for (int stage = 0; stage < 25; ++stage) {
        clear(canvas);
        plane.Display(canvas);
        ASSERT_EQ(getpixel(canvas, x + 1, y + 1), EXPLODE_FIXTURE_COLOUR + stage) << stage;
        ASSERT_EQ(plane.GetXPos(), x);
    }
    // The shot began at y + 5 and rises by its speed on each of the 25 calls.
    EXPECT_EQ(plane.GetBullets()->GetBulletList()->yPos, y + 5 - 25 * YBulletVelocities[plasma]);

    clear(canvas);
    plane.Display(canvas);
    EXPECT_EQ(getpixel(canvas, x + 1, y + 1), 0);
    EXPECT_FALSE(plane.GetDead());
    EXPECT_EQ(plane.GetXPos(), 287);
    EXPECT_EQ(plane.GetYPos(), 380);
    EXPECT_EQ(plane.GetImageIndex(), 2);
    EXPECT_EQ(plane.GetWeapon(), laser);
    EXPECT_EQ(plane.GetBullets()->GetBulletList()->yPos, y + 5 - 26 * YBulletVelocities[plasma]);

    clear(canvas);
    plane.Display(canvas);
    EXPECT_EQ(getpixel(canvas, 288, 381), PLANE_FIXTURE_COLOUR + 2);
}

// Regen_Defaults keeps the score, the lives and the firing pause. Game_Defaults resets the score
// and lives. Health stays at 35 through both resets.
TEST_F(PlaneTest, ResetsKeepWhatTheyShould)
{
    plane.SetHealth(35);
    plane.SetScore(1234);
    plane.SetNumLives(1);
    timer = 5000;
    plane.Fire();
    plane.Regen_Defaults();
    EXPECT_EQ(plane.GetScore(), 1234);
    EXPECT_EQ(plane.GetNumLives(), 1);
    timer = 5300;
    EXPECT_FALSE(plane.Fire());  // the pause is not reset
    EXPECT_EQ(plane.GetBullets()->GetNumBullets(), 1);

    plane.Game_Defaults();
    EXPECT_EQ(plane.GetHealth(), 35);
    EXPECT_EQ(plane.GetScore(), 0);
    EXPECT_EQ(plane.GetNumLives(), MAX_NUM_LIVES);
}

// Each image has its own mask, so banking changes which mask is returned.
TEST_F(PlaneTest, MaskFollowsTheBanking)
{
    spr_mask* level = plane.GetMask();
    plane.MoveLeft();
    EXPECT_NE(plane.GetMask(), level);
    EXPECT_EQ(plane.GetImage(plane.GetImageIndex())->w, 64);
}

// The global plane is destroyed after main returns, when the library is gone: released
// first, its destructor must not call the library.
TEST_F(PlaneTest, GlobalPlaneReleasedBeforeLibraryExitEndsCleanly)
{
    // Runs in a child process. The plane's images are released and the library is shut down before
    // exit, and exit code 0 shows that destroying the global plane afterwards ends cleanly.
    EXPECT_EXIT(
        {
            plane_images.LoadImages(banks.plane.c_str());
            Load(plane_object);
            plane_object.ReleaseImages();
            plane_images.ReleaseImages();
            allegro_exit();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
