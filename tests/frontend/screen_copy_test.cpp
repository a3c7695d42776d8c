// The copy to the screen that hands over only what changed: the screen must always end
// up holding the whole surface, exactly as a full copy leaves it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frontend/screen_copy.h"
#include "tests/support/headless_allegro.h"

namespace {

class ScreenCopyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Start_Headless_Allegro();
        surface = create_bitmap(640, 480);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) putpixel(surface, x, y, (x * 7 + y * 13) % 256);
        clear(screen);
    }
    void TearDown() override { destroy_bitmap(surface); }

    // The first pixel where the screen differs from the surface, or "" when none does.
    std::string First_Difference() const
    {
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (getpixel(screen, x, y) != getpixel(surface, x, y))
                    return std::to_string(x) + "," + std::to_string(y);
        return "";
    }

    BITMAP* surface = nullptr;
};

TEST_F(ScreenCopyTest, ScreenHoldsTheSurfaceAfterEveryKindOfChange)
{
    struct Edit {
        const char* what;
        std::function<void(BITMAP*)> draw;
    };
    const std::vector<Edit> edits = {
        {"nothing", [](BITMAP*) {}},
        {"top-left pixel", [](BITMAP* b) { putpixel(b, 0, 0, 255); }},
        {"bottom-right pixel", [](BITMAP* b) { putpixel(b, 639, 479, 255); }},
        {"top-right and bottom-left pixels", [](BITMAP* b) {
             putpixel(b, 639, 0, 1);
             putpixel(b, 0, 479, 2);
         }},
        {"a pointer-sized block", [](BITMAP* b) { rectfill(b, 300, 200, 310, 215, 3); }},
        {"two rows far apart, different columns", [](BITMAP* b) {
             hline(b, 10, 40, 20, 4);
             hline(b, 500, 400, 630, 5);
         }},
        {"the whole surface", [](BITMAP* b) { clear_to_color(b, 6); }},
    };
    ScreenCopyTYPE copy;
    copy.Show(surface);
    ASSERT_EQ(First_Difference(), "");
    for (const Edit& edit : edits) {
        edit.draw(surface);
        copy.Show(surface);
        EXPECT_EQ(First_Difference(), "") << edit.what;
    }
}

// Unchanged passes copy nothing, which is the point; once the screen was drawn by someone
// else, Forget makes the next copy whole again.
TEST_F(ScreenCopyTest, CopiesNothingUnchangedAndAllAfterForget)
{
    ScreenCopyTYPE copy;
    copy.Show(surface);
    rectfill(screen, 220, 190, 420, 290, 15);  // a box drawn straight onto the screen
    copy.Show(surface);
    EXPECT_EQ(getpixel(screen, 300, 250), 15);

    copy.Forget();
    copy.Show(surface);
    EXPECT_EQ(First_Difference(), "");
}

} // namespace
