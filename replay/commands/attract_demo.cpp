#include "replay/commands/attract_demo.h"

#include <allegro.h>

#include <cstddef>
#include <cstdio>
#include <iterator>
#include <string>

#include "core/data_files.h"
#include "gameplay/game_start.h"
#include "gameplay/globals.h"
#include "gameplay/input_actions.h"
#include "gameplay/play_overlay.h"
#include "gameplay/tick.h"
#include "objects/plane.h"
#include "frontend/fresh_presses.h"
#include "frontend/input_activity.h"
#include "platform/input/input_seam.h"
#include "platform/process/clock.h"
#include "platform/process/close_button.h"
#include "replay/random_state.h"
#include "platform/process/shown_text.h"
#include "replay/commands/replay_run.h"
#include "replay/replay_file.h"

namespace {

constexpr std::size_t DEMOS = std::size(DEMO_FILES);
// Top left, where a watched replay says it is one; the practice mark stands top right.
const char* const DEMO_MARK = "DEMO";
constexpr int MARK_X = 8, MARK_Y = 8;

std::size_t next_demo = 0;
bool told[DEMOS] = {};

// The clock's driver while a demo plays: each frame's wait looks for a press, then sleeps
// to the frame's end on the machine's clock (when the program runs on it) and moves the
// game's stepped clock there. Once a press is seen, the frames left (of a count-down) pass
// at once, unseen but for an instant.
class DemoPacerTYPE
{
public:
    explicit DemoPacerTYPE(bool paced) : myPaced(paced) {}

    void Frame_Wait(long long deadline)
    {
        End_If_Closed();
        if (!myStopped) {
            Input_Poll_Mouse();
            Input_Poll_Keyboard();
            myStopped = Any_Key_Held() || myPresses.Any();
        }
        if (myPaced && !myStopped) myPace.Sleep_Frame(FRAME_TICKS);
        ReplayPaceTYPE::Reach(deadline);
    }

    bool Stopped() const { return myStopped; }

private:
    bool myPaced;
    ReplayPaceTYPE myPace;
    FreshPressesTYPE myPresses;
    bool myStopped = false;
};

// What a game of the player's starts from or reads, and a demo changes: kept before it
// and given back after it.
struct RunStateTYPE
{
    RunStateTYPE()
        : random(Take_Random_State()), health(plane_object.GetHealth()), practice(Practice_Level()),
          actions(Last_Frame_Actions())
    {
    }

    void Give_Back() const
    {
        GAME_STARTED = false;
        Give_Random_State(random);
        plane_object.SetHealth(health);
        Ask_Practice(practice);
        Take_Practice_Ask();
        Keep_Frame_Actions(actions);
    }

    RandomStateTYPE random;
    int health;
    int practice;
    FrameActionsTYPE actions;
};

void Play_Demo(const ReplayTYPE& demo)
{
    const RunStateTYPE run;
    // A game on the screen keeps the machine's clock; a headless one its stepped clock.
    const bool machine_clock = !Clock_Stepped();
    DemoPacerTYPE pacer(machine_clock);
    Use_Stepped_Clock(Clock_Ms(), [&pacer](long long deadline) { pacer.Frame_Wait(deadline); });
    Set_Play_Overlay([](BITMAP* picture) { textout_ex(picture, font, DEMO_MARK, MARK_X, MARK_Y, 15, 0); });
    Play_Back_Replay(demo, [&pacer] { return !pacer.Stopped(); });
    Set_Play_Overlay(nullptr);
    // The tick counter goes on from where the demo left it, whichever clock comes back.
    const int ticks = timer.load();
    if (machine_clock) Use_Machine_Clock();
    else Use_Stepped_Clock(Clock_Ms());
    timer = ticks;
    run.Give_Back();
    Input_Clear_Keybuf();
}

} // namespace

bool Play_Attract_Demo(const std::function<void()>& leave_menu)
{
    for (std::size_t tried = 0; tried < DEMOS; ++tried) {
        const std::size_t index = (next_demo + tried) % DEMOS;
        ReplayTYPE demo;
        std::string problem;
        if (!Read_Replay_File(DEMO_FILES[index].name, demo, problem) || !(problem = Replay_Data_Problem(demo)).empty()) {
            if (!told[index])
                std::fprintf(stderr, "stratofire: the demo %s %s; the menu leaves it out\n",
                             Shown_Text(DEMO_FILES[index].name).c_str(), problem.c_str());
            told[index] = true;
            continue;
        }
        next_demo = (index + 1) % DEMOS;
        leave_menu();
        Play_Demo(demo);
        return true;
    }
    return false;
}
