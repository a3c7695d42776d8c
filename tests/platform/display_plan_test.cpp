// Choosing full screen or a window and the scale, from the desktop's size, the command line
// and the settings file.
#include <gtest/gtest.h>

#include <string>

#include "platform/screen/display_plan.h"

namespace {

// Short aliases keep each table row on one line.
constexpr ScreenMode UNSET = ScreenMode::unset, FULL = ScreenMode::fullscreen, WINDOW = ScreenMode::window;

// One desktop and two requests, each a mode and a scale, where {} means neither was given. The
// expected plan follows: its mode, scale, the size of the area it takes, and where the scaled
// picture sits inside it.
struct PlanCase
{
    const char* what;
    int desktop_width, desktop_height;
    DisplayRequestTYPE command_line, settings;
    ScreenMode mode;
    int scale, width, height, left, top;
};

// Full screen takes the largest whole scale whose 640x480 multiple fits the desktop and fills the
// desktop, centring the picture. For example, 1920x1080 gives 2x, a 1280x960 picture, left
// (1920-1280)/2=320 and top (1080-960)/2=60. A window is the scaled picture itself at 0,0 and must
// leave rows to spare, so 960 rows on a 1000-row desktop fall back to 1x. Each field of the
// command line beats the settings.
TEST(DisplayPlan, ChoosesModeScaleSizeAndPlace)
{
    const PlanCase cases[] = {
        {"640x480 desktop: the plain mode of old", 640, 480, {}, {}, FULL, 1, 640, 480, 0, 0},
        {"unknown desktop counts as 640x480", 0, 0, {}, {}, FULL, 1, 640, 480, 0, 0},
        {"smaller than the picture still gets scale 1", 320, 200, {}, {}, FULL, 1, 640, 480, 0, 0},
        {"1920x1080: 2x, centred on the whole desktop", 1920, 1080, {}, {}, FULL, 2, 1920, 1080, 320, 60},
        {"2560x1600: 3x", 2560, 1600, {}, {}, FULL, 3, 2560, 1600, 320, 80},
        {"3840x2160: 4x", 3840, 2160, {}, {}, FULL, 4, 3840, 2160, 640, 120},
        {"1280x960 exactly fits 2x", 1280, 960, {}, {}, FULL, 2, 1280, 960, 0, 0},
        {"1279x960 does not", 1279, 960, {}, {}, FULL, 1, 640, 480, 0, 0},
        {"--scale 1 on a large desktop: the plain mode", 2560, 1600, {UNSET, 1}, {}, FULL, 1, 640, 480, 0, 0},
        {"--scale 2 on 2560x1600: full screen, black around", 2560, 1600, {UNSET, 2}, {}, FULL, 2, 2560, 1600, 640, 320},
        {"--window on 1920x1080 leaves room for panels: 2x", 1920, 1080, {WINDOW, 0}, {}, WINDOW, 2, 1280, 960, 0, 0},
        {"--window on 2560x1600: 3x", 2560, 1600, {WINDOW, 0}, {}, WINDOW, 3, 1920, 1440, 0, 0},
        {"--window on 1280x1024: 1x, no room for 2x", 1280, 1024, {WINDOW, 0}, {}, WINDOW, 1, 640, 480, 0, 0},
        {"--window on 1920x1000: 1x, 960 rows leave no room for a title bar", 1920, 1000, {WINDOW, 0}, {}, WINDOW, 1, 640, 480, 0, 0},
        {"--window --scale 2", 2560, 1600, {WINDOW, 2}, {}, WINDOW, 2, 1280, 960, 0, 0},
        {"settings ask for a window", 1920, 1080, {}, {WINDOW, 0}, WINDOW, 2, 1280, 960, 0, 0},
        {"settings scale", 2560, 1600, {}, {UNSET, 2}, FULL, 2, 2560, 1600, 640, 320},
        {"--fullscreen wins over the settings' window", 1920, 1080, {FULL, 0}, {WINDOW, 0}, FULL, 2, 1920, 1080, 320, 60},
        {"--scale wins over the settings' scale", 2560, 1600, {UNSET, 3}, {UNSET, 1}, FULL, 3, 2560, 1600, 320, 80},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.what);
        const DisplayPlanTYPE plan = Plan_Display(c.desktop_width, c.desktop_height, c.command_line, c.settings);
        // None of these requests is refused or lowered, so both messages stay empty.
        EXPECT_EQ(plan.refusal, "");
        EXPECT_EQ(plan.notice, "");
        EXPECT_EQ(plan.mode, c.mode);
        EXPECT_EQ(plan.scale, c.scale);
        EXPECT_EQ(plan.width, c.width);
        EXPECT_EQ(plan.height, c.height);
        EXPECT_EQ(plan.left, c.left);
        EXPECT_EQ(plan.top, c.top);
    }
}

// Either side short of 640x480 gives a message naming both sizes. A size of 0x0 is unknown and
// passes.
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
    for (const auto& c : cases) EXPECT_EQ(Screen_Too_Small(c.width, c.height), c.said) << c.width << "x" << c.height;
}

// A scale that does not fit is treated by its source. On the command line it is refused, naming
// the largest scale that fits. In the settings it is lowered to that scale with a notice. For
// example, 3x on 1920x1080 needs 1440 rows but only 1080 exist, so the largest scale is 2.
TEST(DisplayPlan, RefusesACommandLineScaleThatDoesNotFitAndLowersASettingsOne)
{
    DisplayPlanTYPE plan = Plan_Display(1920, 1080, {UNSET, 3}, {});
    EXPECT_EQ(plan.refusal, "--scale 3 does not fit a full screen of a 1920x1080 desktop; the largest that fits is 2");

    plan = Plan_Display(1920, 1080, {WINDOW, 3}, {});
    EXPECT_EQ(plan.refusal, "--scale 3 does not fit a window on a 1920x1080 desktop; the largest that fits is 2");

    plan = Plan_Display(1920, 1080, {}, {UNSET, 5});
    EXPECT_EQ(plan.refusal, "");
    EXPECT_EQ(plan.scale, 2);
    EXPECT_EQ(plan.notice, "scale = 5 does not fit a full screen of a 1920x1080 desktop; 2 is used");
}

// The fallback window takes the largest scale a window allows, never more than the full-screen
// plan's scale. At 1920x1440, 3x fills the screen exactly, but a 3x window leaves no room, so 2x
// is used.
TEST(DisplayPlan, FullScreenThatCannotBeHadBecomesTheLargestWindowThatFits)
{
    const DisplayPlanTYPE full = Plan_Display(1920, 1080, {}, {});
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
}

// Only one or two plain digits naming 1 to 99 are accepted, leading zero allowed. A sign, space,
// fraction, suffix, zero, empty text or 100 is refused.
TEST(DisplayPlan, ReadsAScaleAsTheDigitsOfAWholeNumberFromOne)
{
    const std::pair<const char*, int> cases[] = {{"1", 1}, {"2", 2}, {"07", 7}, {"99", 99}, {"0", 0}, {"", 0},
                                                 {"100", 0}, {"-2", 0}, {"+2", 0}, {"2x", 0}, {" 2", 0}, {"1.5", 0}};
    for (const auto& [text, expected] : cases) {
        // The scale is read only on success, so what a refusal leaves in it goes unchecked.
        int scale = 0;
        EXPECT_EQ(Scale_From_Text(text, scale), expected != 0) << '"' << text << '"';
        if (expected) {
            EXPECT_EQ(scale, expected) << text;
        }
    }
}

} // namespace
