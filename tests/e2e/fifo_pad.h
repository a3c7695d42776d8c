#ifndef STRATOFIRE_TESTS_E2E_FIFO_PAD_H
#define STRATOFIRE_TESTS_E2E_FIFO_PAD_H

// A gamepad for the library's own Linux joystick driver on a machine without one. The
// library reads "allegro.cfg" from the executable's folder, so the game's executable is
// copied into its scratch folder, where that file names a FIFO as the joystick's device; a
// preloaded library (joystick_device_stand_in.c) answers the driver's ioctls for the FIFO,
// and the test writes `struct js_event` records into it as the kernel does, starting with
// the pad at rest: sticks centred, the two triggers at -32767.

#include <chrono>
#include <string>

#include "tests/e2e/harness.h"

class FifoPad {
public:
    // The kernel's order of an Xbox-style pad's axes and buttons.
    enum Axis { LEFT_X, LEFT_Y, LEFT_TRIGGER, RIGHT_X, RIGHT_Y, RIGHT_TRIGGER, PAD_X, PAD_Y, AXES };
    static constexpr int BUTTONS = 11;
    static constexpr int A = 0, B = 1, X = 2, LB = 4, RB = 5, START = 7;
    static constexpr int FULL = 32767;

    // Prepares `game_folder` and fills `launch` to start the copy there with the library preloaded.
    FifoPad(const std::string& game_folder, GameLaunch& launch);
    ~FifoPad();
    FifoPad(const FifoPad&) = delete;
    FifoPad& operator=(const FifoPad&) = delete;

    void Move(Axis axis, int value);   // -32767 to 32767
    void Button(int button, bool down);

private:
    void Event(int value, int type, int number);

    int fd_ = -1;
    std::chrono::steady_clock::time_point start_;
};

#endif
