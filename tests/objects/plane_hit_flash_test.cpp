// The plane's flash when a hit takes health from it: when it starts, how it blinks, what
// ends or restarts it, and that it covers exactly the image the plane is drawn with.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/globals.h"
#include "objects/plane.h"
#include "objects/plane_hit_flash.h"
#include "tests/support/headless_allegro.h"
#include "tests/support/object_fixtures.h"

namespace
{

constexpr int BACKGROUND = 7;
constexpr int HOLE_WIDTH = 8;

class PlaneHitFlashTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Start_Headless_Allegro();
        banks = Write_Game_Banks(dir);
        // Plane image i: a 64x48 block with a see-through hole at x 8 (i + 1), so both the
        // shape and which image is flashed show.
        std::string list = "5\n";
        for (int i = 0; i < 5; ++i) {
            BITMAP* image = create_bitmap_ex(8, 64, 48);
            clear_to_color(image, PLANE_FIXTURE_COLOUR + i);
            rectfill(image, Hole_X(i), 10, Hole_X(i) + HOLE_WIDTH - 1, 30, 0);
            PALETTE palette;
            get_palette(palette);
            const std::string name = dir.Path("holed_" + std::to_string(i) + ".bmp");
            save_bmp(name.c_str(), image, palette);
            destroy_bitmap(image);
            list += name + "\n";
        }
        plane.LoadPlane(dir.Write_Text("holed.dat", list).c_str(), banks.bullets.c_str(), banks.explode.c_str());
        plane.Game_Defaults();
        canvas = create_bitmap_ex(8, SCREEN_WIDTH, SCREEN_HEIGHT);
    }
    void TearDown() override { destroy_bitmap(canvas); }

    static int Hole_X(int image) { return HOLE_WIDTH * (image + 1); }

    // One frame as the game draws it: the plane, then its flash.
    void Frame()
    {
        clear_to_color(canvas, BACKGROUND);
        plane.Display(canvas);
        flash.Draw(canvas, plane);
    }

    // "flash": every opaque pixel of the plane's image white, the hole and the
    // surroundings untouched; "plane": the image itself; else what was found.
    std::string Drawn() const
    {
        const int x = plane.GetXPos(), y = plane.GetYPos(), hole = Hole_X(plane.GetImageIndex());
        const int body = getpixel(canvas, x + 1, y + 1);
        for (int j = 0; j < 48; ++j)
            for (int i = 0; i < 64; ++i) {
                const bool in_hole = i >= hole && i < hole + HOLE_WIDTH && j >= 10 && j <= 30;
                const int expected = in_hole ? BACKGROUND : body;
                if (getpixel(canvas, x + i, y + j) != expected)
                    return "pixel " + std::to_string(i) + "," + std::to_string(j) + " of the plane is " +
                           std::to_string(getpixel(canvas, x + i, y + j));
            }
        if (getpixel(canvas, x - 1, y) != BACKGROUND || getpixel(canvas, x + 64, y + 47) != BACKGROUND)
            return "drawn outside the plane";
        if (body == HIT_FLASH_COLOUR) return "flash";
        if (body == PLANE_FIXTURE_COLOUR + plane.GetImageIndex()) return "plane";
        return "body colour " + std::to_string(body);
    }

    FixtureDir dir{"hit-flash"};
    GameBanks banks;
    PlaneTYPE plane;
    PlaneHitFlashTYPE flash;
    BITMAP* canvas = nullptr;
};

TEST_F(PlaneHitFlashTest, AHitBlinksTheSilhouetteThreeFramesOnThreeOffThreeOn)
{
    plane.SetHealth(100);
    Frame();
    EXPECT_EQ(Drawn(), "plane") << "the first frame has nothing to compare with";
    Frame();
    EXPECT_EQ(Drawn(), "plane") << "a frame without a hit";

    plane.SetHealth(95);
    std::vector<std::string> frames;
    for (int i = 0; i < HIT_FLASH_FRAMES + 3; ++i) {
        Frame();
        frames.push_back(Drawn());
    }
    const std::vector<std::string> blink = {"flash", "flash", "flash", "plane", "plane", "plane",
                                            "flash", "flash", "flash", "plane", "plane", "plane"};
    EXPECT_EQ(frames, blink);
    EXPECT_EQ(plane.GetHealth(), 95);
}

TEST_F(PlaneHitFlashTest, AHitDuringAFlashStartsItAgainAndFollowsTheBanking)
{
    plane.SetHealth(100);
    Frame();
    plane.SetHealth(90);
    Frame();
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(Drawn(), "plane");
    plane.SetHealth(80);
    plane.MoveLeft();  // the next image, with its hole elsewhere
    for (int i = 0; i < HIT_FLASH_BLINK_FRAMES; ++i) {
        Frame();
        EXPECT_EQ(Drawn(), "flash") << "frame " << i << " after the second hit";
    }
    Frame();
    EXPECT_EQ(Drawn(), "plane");
}

TEST_F(PlaneHitFlashTest, ALostLifeShowsOnlyTheExplosionAndTheNewLifeDoesNotFlash)
{
    plane.SetHealth(20);
    Frame();
    plane.SetHealth(-20);  // a torpedo: the game loop takes the life at the next frame
    Frame();
    EXPECT_EQ(Drawn(), "plane");

    plane.SetDead(true);
    plane.SetHealth(DEFAULT_HEALTH);
    Frame();
    EXPECT_EQ(getpixel(canvas, plane.GetXPos(), plane.GetYPos()), EXPLODE_FIXTURE_COLOUR);
    // A ram while it explodes sets the health again; the explosion goes on unflashed.
    plane.SetHealth(0);
    Frame();
    EXPECT_EQ(getpixel(canvas, plane.GetXPos(), plane.GetYPos()), EXPLODE_FIXTURE_COLOUR + 1);
    plane.SetHealth(DEFAULT_HEALTH);
    while (plane.GetDead()) Frame();  // the last of them draws nothing of the plane
    Frame();
    EXPECT_EQ(Drawn(), "plane") << "the new life";

    // While a flash runs, the plane is destroyed: the flash ends with it.
    plane.SetHealth(95);
    Frame();
    EXPECT_EQ(Drawn(), "flash");
    plane.SetDead(true);
    plane.SetHealth(DEFAULT_HEALTH);
    while (plane.GetDead()) Frame();
    Frame();
    EXPECT_EQ(Drawn(), "plane");
}

} // namespace
