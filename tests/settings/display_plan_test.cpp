// Choosing full screen or a window and the scale (a whole number or fit), from the
// desktop's size, the command line and the settings file.
#include <gtest/gtest.h>

#include <string>

#include "settings/display_plan.h"

namespace {

// Short names for the modes used throughout the case table.
constexpr ScreenMode UNSET = ScreenMode::unset, FULL = ScreenMode::fullscreen, WINDOW = ScreenMode::window;
// The scale value that means fit rather than a whole number.
constexpr int FIT = FIT_SCALE;

// The desktop size, what the command line and the settings ask for, and the plan expected: mode,
// scale, size, and where the picture's top-left corner sits.
struct PlanCase
{
    const char* what;
    int desktop_width, desktop_height;
    DisplayRequestTYPE command_line, settings;
    ScreenMode mode;
    int scale, width, height, left, top;
    // 0 means the picture is the whole scale's size, 640 by 480 times the scale.
    int picture_width = 0, picture_height = 0;  // 0: the whole scale's
};

TEST(DisplayPlan, ChoosesModeScaleSizeAndPlace)
{
    // Worked numbers: 1920x1080 at 2x draws 1280x960, centred at left (1920-1280)/2 = 320 and top
    // (1080-960)/2 = 60. Fit keeps the 4:3 shape: 1366x768 gives height 768, width 768*4/3 = 1024
    // and left (1366-1024)/2 = 171. 1279x960 is bound by its width instead, giving 1279 by
    // 1279*3/4 = 959.25, cut to 959. A full-screen plan is the desktop's size; a window plan is
    // the picture's size, at left and top 0.
    const PlanCase cases[] = {
        {"640x480 desktop: the picture fills it", 640, 480, {}, {}, FULL, 1, 640, 480, 0, 0},
        {"unknown desktop counts as 640x480", 0, 0, {}, {}, FULL, 1, 640, 480, 0, 0},
        {"smaller than the picture still gets scale 1", 320, 200, {}, {}, FULL, 1, 640, 480, 0, 0},
        {"1920x1080: 2x, centred on the whole desktop", 1920, 1080, {}, {}, FULL, 2, 1920, 1080, 320, 60},
        {"2560x1600: 3x", 2560, 1600, {}, {}, FULL, 3, 2560, 1600, 320, 80},
        {"3840x2160: 4x", 3840, 2160, {}, {}, FULL, 4, 3840, 2160, 640, 120},
        {"1280x960 exactly fits 2x", 1280, 960, {}, {}, FULL, 2, 1280, 960, 0, 0},
        {"1279x960 does not: fit instead", 1279, 960, {}, {}, FULL, FIT, 1279, 960, 0, 0, 1279, 959},
        {"--scale 1 on a large desktop: 1x, centred", 2560, 1600, {UNSET, 1}, {}, FULL, 1, 2560, 1600, 960, 560},
        {"--scale 2 on 2560x1600: full screen, black around", 2560, 1600, {UNSET, 2}, {}, FULL, 2, 2560, 1600, 640, 320},
        {"--window on 1920x1080 leaves room for panels: 2x", 1920, 1080, {WINDOW, 0}, {}, WINDOW, 2, 1280, 960, 0, 0},
        {"--window on 2560x1600: 3x", 2560, 1600, {WINDOW, 0}, {}, WINDOW, 3, 1920, 1440, 0, 0},
        {"--window on 1280x1024: no room for 2x, fit", 1280, 1024, {WINDOW, 0}, {}, WINDOW, FIT, 1216, 912, 0, 0, 1216, 912},
        {"--window on 1920x1000: 960 rows leave no room for a title bar, fit", 1920, 1000, {WINDOW, 0}, {}, WINDOW, FIT, 1205, 904, 0, 0, 1205, 904},
        {"--window on 1024x690: too little room to fit by default, 1x", 1024, 690, {WINDOW, 0}, {}, WINDOW, 1, 640, 480, 0, 0},
        {"--window --scale 2", 2560, 1600, {WINDOW, 2}, {}, WINDOW, 2, 1280, 960, 0, 0},
        {"settings ask for a window", 1920, 1080, {}, {WINDOW, 0}, WINDOW, 2, 1280, 960, 0, 0},
        {"settings scale", 2560, 1600, {}, {UNSET, 2}, FULL, 2, 2560, 1600, 640, 320},
        {"--fullscreen wins over the settings' window", 1920, 1080, {FULL, 0}, {WINDOW, 0}, FULL, 2, 1920, 1080, 320, 60},
        {"--scale wins over the settings' scale", 2560, 1600, {UNSET, 3}, {UNSET, 1}, FULL, 3, 2560, 1600, 320, 80},
        // Fit: where the whole scale is 1 and the screen at least 1.25 times the picture both ways.
        {"1366x768: fit, 1024x768 in the middle", 1366, 768, {}, {}, FULL, FIT, 1366, 768, 171, 0, 1024, 768},
        {"1440x900: fit", 1440, 900, {}, {}, FULL, FIT, 1440, 900, 120, 0, 1200, 900},
        {"1536x864: fit", 1536, 864, {}, {}, FULL, FIT, 1536, 864, 192, 0, 1152, 864},
        {"1280x1024: 2x fits, so whole numbers stay", 1280, 1024, {}, {}, FULL, 2, 1280, 1024, 0, 32},
        {"800x600 is just large enough", 800, 600, {}, {}, FULL, FIT, 800, 600, 0, 0, 800, 600},
        {"799x600 is not: 1x, centred", 799, 600, {}, {}, FULL, 1, 799, 600, 79, 60},
        {"800x599 is not either", 800, 599, {}, {}, FULL, 1, 800, 599, 80, 59},
        {"--window on 1366x768: a fitted window", 1366, 768, {WINDOW, 0}, {}, WINDOW, FIT, 896, 672, 0, 0, 896, 672},
        {"--scale 1 on 1366x768: 1x, centred", 1366, 768, {UNSET, 1}, {}, FULL, 1, 1366, 768, 363, 144},
        {"--scale fit where 2x would be the default", 1920, 1080, {UNSET, FIT}, {}, FULL, FIT, 1920, 1080, 240, 0, 1440, 1080},
        {"--scale fit on 640x480: 1x", 640, 480, {UNSET, FIT}, {}, FULL, 1, 640, 480, 0, 0},
        {"--scale fit on a 720x500 desktop, too small to fit by default", 720, 500, {UNSET, FIT}, {}, FULL, FIT, 720, 500, 27, 0, 666, 500},
        {"settings scale = fit", 2560, 1600, {}, {UNSET, FIT}, FULL, FIT, 2560, 1600, 213, 0, 2133, 1600},
        {"--scale 2 wins over the settings' fit", 2560, 1600, {UNSET, 2}, {UNSET, FIT}, FULL, 2, 2560, 1600, 640, 320},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Fit is the default only where 800x600, 1.25 times 640x480, is available. Asked for with
        // --scale, it applies even below that: 720x500 gives height 500, width 666 and left 27. On
        // 640x480 a requested fit comes out as 1, since fit would be 640x480 there anyway.
        const DisplayPlanTYPE plan = Plan_Display(c.desktop_width, c.desktop_height, c.command_line, c.settings);
        // Every case here must plan with no refusal and no notice.
        EXPECT_EQ(plan.refusal, "");
        EXPECT_EQ(plan.notice, "");
        EXPECT_EQ(plan.mode, c.mode);
        EXPECT_EQ(plan.scale, c.scale);
        EXPECT_EQ(plan.width, c.width);
        EXPECT_EQ(plan.height, c.height);
        // Odd remainders are cut down: 799x600 at 1x gives left (799-640)/2 = 79.5, expected as
        // 79; the settings' fit on 2560x1600 gives width 2133 and left 213.
        EXPECT_EQ(plan.left, c.left);
        EXPECT_EQ(plan.top, c.top);
        // Where a case leaves the picture size at 0, the expected size is 640x480 times the scale,
        // so 2x gives 1280x960.
        EXPECT_EQ(plan.picture_width, c.picture_width ? c.picture_width : 640 * c.scale);
        EXPECT_EQ(plan.picture_height, c.picture_height ? c.picture_height : 480 * c.scale);
    }
}

// A screen with either side below 640x480 gets a message naming both sizes; 0x0 means the size is
// unknown and gets no message.
TEST(DisplayPlan, AScreenSmallerThanThePictureEitherWayIsNamedWithBothSizes)
{
    const struct {
        int width, height;
        const char* said;
    } cases[] = {
        {639, 479, "the screen is 639x479; the game needs at least 640x480"},
        {639, 480, "the screen is 639x480; the game needs at least 640x480"},
        {640, 479, "the screen is 640x479; the game needs at least 640x480"},
        {5000, 400, "the screen is 5000x400; the game needs at least 640x480"},
        {400, 5000, "the screen is 400x5000; the game needs at least 640x480"},
        {640, 480, ""},
        {1920, 1080, ""},
        {0, 0, ""},  // not known: the game tries
    };
    // Streams the size so a failing case names it.
    for (const auto& c : cases) EXPECT_EQ(Screen_Too_Small(c.width, c.height), c.said) << c.width << "x" << c.height;
}

TEST(DisplayPlan, RefusesACommandLineScaleThatDoesNotFitAndLowersASettingsOne)
{
    // 3x needs 1920x1440, which is too tall for 1080 rows, so 2 is the largest whole scale that
    // fits.
    DisplayPlanTYPE plan = Plan_Display(1920, 1080, {UNSET, 3}, {});
    EXPECT_EQ(plan.refusal, "--scale 3 does not fit a full screen of a 1920x1080 desktop; the largest that fits is 2");

    plan = Plan_Display(1920, 1080, {WINDOW, 3}, {});
    EXPECT_EQ(plan.refusal, "--scale 3 does not fit a window on a 1920x1080 desktop; the largest that fits is 2");

    // A settings scale that does not fit is not refused: the plan lowers it to 2 and says so in
    // the notice.
    plan = Plan_Display(1920, 1080, {}, {UNSET, 5});
    EXPECT_EQ(plan.refusal, "");
    EXPECT_EQ(plan.scale, 2);
    EXPECT_EQ(plan.notice, "scale = 5 does not fit a full screen of a 1920x1080 desktop; 2 is used");

    // Where only 1x fits, the default there takes the place of a scale that does not fit.
    plan = Plan_Display(1366, 768, {UNSET, 2}, {});
    EXPECT_EQ(plan.refusal, "--scale 2 does not fit a full screen of a 1366x768 desktop; the largest that fits is 1");
    // At 1366x768 the default is fit, so the settings' 2 becomes fit with the same 1024-wide
    // picture as the fit case, while the command line's 2 is refused naming 1.
    plan = Plan_Display(1366, 768, {}, {UNSET, 2});
    EXPECT_EQ(plan.refusal, "");
    EXPECT_EQ(plan.scale, FIT);
    EXPECT_EQ(plan.picture_width, 1024);
    EXPECT_EQ(plan.notice, "scale = 2 does not fit a full screen of a 1366x768 desktop; fit is used");
}

TEST(DisplayPlan, FullScreenThatCannotBeHadBecomesTheLargestWindowThatFits)
{
    const DisplayPlanTYPE full = Plan_Display(1920, 1080, {}, {});
    // Window_Instead takes the full-screen plan and the desktop size; on 1920x1080 it gives the
    // same 1280x960 window that --window gives there.
    DisplayPlanTYPE window = Window_Instead(full, 1920, 1080);
    EXPECT_EQ(window.mode, WINDOW);
    EXPECT_EQ(window.scale, 2);
    EXPECT_EQ(window.width, 1280);
    EXPECT_EQ(window.height, 960);
    // 3x fits the full 2560x1600 screen; a window that size would leave no room.
    window = Window_Instead(Plan_Display(1920, 1440, {}, {}), 1920, 1440);
    EXPECT_EQ(window.scale, 2);
    // Never larger than asked for.
    window = Window_Instead(Plan_Display(2560, 1600, {UNSET, 2}, {}), 2560, 1600);
    EXPECT_EQ(window.scale, 2);
    // Fit stays fit, in the room a window leaves.
    window = Window_Instead(Plan_Display(1366, 768, {}, {}), 1366, 768);
    EXPECT_EQ(window.mode, WINDOW);
    EXPECT_EQ(window.scale, FIT);
    EXPECT_EQ(window.width, 896);
    EXPECT_EQ(window.height, 672);
    EXPECT_EQ(window.picture_width, 896);
    EXPECT_EQ(window.left, 0);
}

TEST(DisplayPlan, ReadsAScaleAsTheDigitsOfAWholeNumberFromOneOrFit)
{
    // Only digits giving 1 to 99 are read, with a leading zero allowed as in "07", and "fit" only
    // in lowercase with nothing around it. Signs, spaces, decimals and suffixes all fail.
    const std::pair<const char*, int> cases[] = {{"1", 1}, {"2", 2}, {"07", 7}, {"99", 99}, {"0", 0}, {"", 0},
                                                 {"100", 0}, {"-2", 0}, {"+2", 0}, {"2x", 0}, {" 2", 0}, {"1.5", 0},
                                                 {"fit", FIT}, {"Fit", 0}, {"fit ", 0}, {"-1", 0}};
    for (const auto& [text, expected] : cases) {
        int scale = 0;
        // Returns whether the text is a scale; a 0 in the table means the text must be refused.
        EXPECT_EQ(Scale_From_Text(text, scale), expected != 0) << '"' << text << '"';
        // The value is checked only on success; what a refused text leaves in scale is not tested.
        if (expected) {
            EXPECT_EQ(scale, expected) << text;
        }
    }
}

} // namespace
