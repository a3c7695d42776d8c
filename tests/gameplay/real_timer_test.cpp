// Start-up, the real 1 ms tick on the machine's clock, a real game with its sound and
// music and shutdown, on a private X display. Each test runs in a fresh child process (the other tests start the
// library headless).

#include <allegro.h>
#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/private_xvfb.h"
#include "tests/support/sdl_leak_suppression.h"

#include "assets/animation.h"
#include "frontend/string_list.h"
#include "gameplay/game_loop.h"
#include "gameplay/game_start.h"
#include "gameplay/globals.h"
#include "gameplay/program.h"
#include "gameplay/tick.h"
#include "objects/enemy_squadron.h"
#include "objects/plane.h"
#include "platform/input/input_seam.h"
#include "platform/process/clock.h"
#include "platform/screen/display.h"
#include "platform/sound/sound_device.h"
#include "tests/support/game_fixture.h"

namespace {

double Now_Ms()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

#define CHILD_CHECK(condition)                                                         \
    do {                                                                               \
        if (!(condition)) {                                                            \
            std::fprintf(stderr, "check failed at line %d: %s\n", __LINE__, #condition); \
            return 1;                                                                  \
        }                                                                              \
    } while (0)

class OnADisplay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "Xvfb is not installed";
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

// Starts the program on the display: the window, the surfaces, the sound (through SDL's
// dummy device, which takes what the mixer makes at a card's pace).
int Start_Program(const PrivateXvfb& display)
{
    CHILD_CHECK(!display.Name().empty());
    setenv("DISPLAY", display.Name().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    CHILD_CHECK(Program_Init());
    CHILD_CHECK(Display_Window() && Sound_Playing());
    CHILD_CHECK(buffer && buffer->w == 640 && buffer->h == 480 && bitmap_color_depth(buffer) == 8);
    CHILD_CHECK(menu_buffer && menu_buffer->w == 640 && menu_buffer->h == 480);
    return 0;
}

int Tick_And_Pace(const PrivateXvfb& display)
{
    CHILD_CHECK(Start_Program(display) == 0);
    CHILD_CHECK(timer.load() == 0);  // nothing counts before the first game
    Install_Tick();

    // Frames last at least 16 ticks, and the ticks follow the clock.
    int startTimer = timer.load();
    double start_ms = Now_Ms();
    int previous = startTimer;
    for (int frame = 0; frame < 20; ++frame) {
        Wait_For_Frame(startTimer);
        CHILD_CHECK(startTimer - previous >= 16);
        previous = startTimer;
    }
    double elapsed_ms = Now_Ms() - start_ms;
    CHILD_CHECK(elapsed_ms >= 20 * 16 - 2);

    // A later game installs the tick again: the count goes on, still 1 ms a tick.
    Install_Tick();
    int ticks_before = timer.load();
    double before_ms = Now_Ms();
    Sleep_Until_Machine_Ms(Machine_Clock_Ms() + 300);
    int ticks = timer.load() - ticks_before;
    double ms = Now_Ms() - before_ms;
    CHILD_CHECK(ticks <= ms * 1.2 + 5);
    CHILD_CHECK(ticks >= ms * 0.5);

    Game_Shutdown();
    CHILD_CHECK(!buffer && !menu_buffer && !enemies);
    return 0;
}

// A whole stretch of play with the real clock and the music: count-down, a few frames,
// Esc; then shutdown with the squadron of the game left behind.
int Real_Game(const PrivateXvfb& display)
{
    CHILD_CHECK(Start_Program(display) == 0);
    GameFolder folder;  // its pictures are written by the library
    folder.Write_Levels({"3 0 0 1 0 2 0", "0", "0", "0", "0", "0"});
    std::filesystem::current_path(folder.Path(""));
    LoadStrings(level_names, "levels/level_names.dat");

    // The screen saver stays off in play, and is the desktop's again at the menu.
    CHILD_CHECK(SDL_IsScreenSaverEnabled());
    static bool saver_in_play = true;
    Set_Input_Script([](long poll) {
        key[KEY_ESC] = poll >= 30 ? 1 : 0;
        if (poll == 20) saver_in_play = SDL_IsScreenSaverEnabled();
    });
    double start_ms = Now_Ms();
    Run_Game();
    double elapsed_ms = Now_Ms() - start_ms;
    Clear_Input_Script();
    CHILD_CHECK(!saver_in_play);
    CHILD_CHECK(SDL_IsScreenSaverEnabled());
    CHILD_CHECK(GAME_STARTED);
    CHILD_CHECK(enemies && enemies->GetTotalNumEnemies() == 3);
    // 107 count-down frames and 30 of play, 16 ticks or more each.
    CHILD_CHECK(timer.load() >= (107 + 30) * 16);
    CHILD_CHECK(elapsed_ms >= (107 + 30) * 16 - 20);

    Game_Shutdown();
    CHILD_CHECK(!enemies);
    CHILD_CHECK(plane_images.Length() == 0);
    CHILD_CHECK(Count_Down_Sounds_Held() == 0);
    std::filesystem::current_path("/");
    return 0;
}

// Runs a check with a display of its own, which is gone again before the child exits.
int With_Display(int (*check)(const PrivateXvfb&))
{
    PrivateXvfb display;
    return check(display);
}

} // namespace

TEST_F(OnADisplay, TickCountsMillisecondsAndPacesFrames)
{
    EXPECT_EXIT(std::exit(With_Display(Tick_And_Pace)), ::testing::ExitedWithCode(0), "");
}

TEST_F(OnADisplay, RealGameRunsAndShutsDownCleanly)
{
    EXPECT_EXIT(std::exit(With_Display(Real_Game)), ::testing::ExitedWithCode(0), "");
}
