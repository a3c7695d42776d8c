#ifndef STRATOFIRE_TESTS_SUPPORT_SCRIPTED_PLAYER_H
#define STRATOFIRE_TESTS_SUPPORT_SCRIPTED_PLAYER_H

// Plays the player for the front end's loops. Every loop there polls the mouse and then
// the keyboard once per pass, so step k of the script runs at the start of pass k
// (counted over all loops, nested ones included). State a step sets (keys, pointer,
// buttons) stays until another step changes it. A loop that outlives the script by
// many passes is a hang: the player gives up by throwing, which fails the test.
// The program's clock (platform/process/clock.h) is the player's own while the script runs:
// stepped, it starts at 0 and moves only with Wait, not at the loops' waits, so timed
// behaviour never depends on the machine's speed.

#include <allegro.h>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/input/input_seam.h"
#include "platform/process/clock.h"

class ScriptedPlayer
{
public:
    using Step = std::function<void()>;

    ~ScriptedPlayer()
    {
        Clear_Input_Script();
        Use_Stepped_Clock();
        Release_All();
    }

    ScriptedPlayer& Then(Step step)
    {
        steps->push_back(std::move(step));
        return *this;
    }
    ScriptedPlayer& Idle(int passes)
    {
        for (int i = 0; i < passes; ++i) Then([] {});
        return *this;
    }
    ScriptedPlayer& Press(int scancode)
    {
        return Then([scancode] { key[scancode] = 1; });
    }
    ScriptedPlayer& Release(int scancode)
    {
        return Then([scancode] { key[scancode] = 0; });
    }
    // One pass, `ms` milliseconds of the clock after the one before.
    ScriptedPlayer& Wait(long long ms)
    {
        return Then([ms] { Step_Clock(ms); });
    }
    // Held for one pass, then let go.
    ScriptedPlayer& Tap(int scancode) { return Press(scancode).Release(scancode); }
    ScriptedPlayer& Type(int scancode, char ch)
    {
        return Then([scancode, ch] { Input_Queue_Key((scancode << 8) | static_cast<unsigned char>(ch)); });
    }
    ScriptedPlayer& Point(int x, int y)
    {
        return Then([x, y] {
            mouse_x = x;
            mouse_y = y;
        });
    }
    ScriptedPlayer& Button(bool down)
    {
        return Then([down] { mouse_b = down ? 1 : 0; });
    }
    // Moves there, presses for one pass, lets go.
    ScriptedPlayer& Click(int x, int y) { return Point(x, y).Button(true).Button(false); }

    // Number of passes run so far (meaningful while or after the script runs).
    long Passes() const { return *passes; }
    // Number of steps in the script: the passes of a run that ended on its last step.
    long Steps() const { return static_cast<long>(steps->size()); }

    void Start(int spare_passes = 3000)
    {
        auto run = steps;
        auto count = passes;
        Use_Stepped_Clock(0, [](long long) {});
        Set_Input_Script([run, count, spare_passes](long poll) {
            if (poll % 2 != 0) return;
            long pass = poll / 2;
            *count = pass + 1;
            if (pass < static_cast<long>(run->size())) (*run)[pass]();
            else if (pass > static_cast<long>(run->size()) + spare_passes)
                throw std::runtime_error("the screen did not return when the scripted player expected");
        });
    }

    static void Release_All()
    {
        for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
        mouse_b = 0;
        mouse_x = 0;
        mouse_y = 0;
    }

private:
    std::shared_ptr<std::vector<Step>> steps = std::make_shared<std::vector<Step>>();
    std::shared_ptr<long> passes = std::make_shared<long>(0);
};

#endif
