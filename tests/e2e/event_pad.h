#ifndef STRATOFIRE_TESTS_E2E_EVENT_PAD_H
#define STRATOFIRE_TESTS_E2E_EVENT_PAD_H

// Pads for SDL's own Linux driver on a machine without event devices. A folder of the
// test's stands in for /dev/input: the game is started with event_device_stand_in.c
// preloaded, which shows SDL that folder wherever it looks at /dev/input (so only the game
// under test sees the test's pads, and nothing is made in the real /dev) and answers SDL's
// ioctls for a FIFO there as an event device. Each pad is a FIFO "eventN" there: plugged in
// by making it under another name and renaming it (as the kernel's device appears), and
// unplugged by taking it away; the test writes `struct input_event` records into it as the
// kernel does, each followed by a report. Every pad says it can rumble; what SDL asks is in
// the folder's rumble log.

#include <string>
#include <vector>

#include <linux/input.h>

#include "tests/e2e/harness.h"

// The folder that stands in for /dev/input, and the game's start that sees it.
class PadFolder {
public:
    // Makes `folder` and fills `launch` to start the game with the stand-in preloaded.
    PadFolder(const std::string& folder, GameLaunch& launch);
    const std::string& Path() const { return folder_; }

    struct RumbleTYPE {
        std::string pad;       // "event0"
        unsigned strength;     // what SDL asked of the strong motor, 0 to 65535 (0: stop)
        long ms;               // when, from the first
    };
    std::vector<RumbleTYPE> Rumbles() const;

private:
    std::string folder_;
};

class EventPad {
public:
    // An Xbox 360 pad (045e:028e, in SDL's database), or a joystick of four buttons, a
    // stick and a hat that SDL does not know (1209:5f5e, or `product`).
    enum KindEnum { XBOX_360, UNKNOWN_JOYSTICK };
    static constexpr int FULL = 32767;
    // The joystick's buttons, as SDL and jstest number them 0 to 3.
    static constexpr int JOYSTICK_BUTTONS[4] = {BTN_TRIGGER, BTN_THUMB, BTN_THUMB2, BTN_TOP};

    // Plugged in as /dev/input/event<number>, at rest.
    EventPad(const PadFolder& folder, int number, KindEnum kind = XBOX_360, unsigned product = 0x5f5e);
    ~EventPad();
    EventPad(const EventPad&) = delete;
    EventPad& operator=(const EventPad&) = delete;

    void Button(int code, bool down);   // BTN_A, BTN_START, ...
    void Axis(int code, int value);     // ABS_X: -32768 to 32767; ABS_HAT0X: -1 to 1
    // The axis at one end (-1, 1) or at rest (0), whatever its range.
    void Lean(int code, int way) { Axis(code, code == ABS_HAT0X || code == ABS_HAT0Y ? way : way * FULL); }
    void Unplug();
    const std::string& Name() const { return name_; }

private:
    void Event(int type, int code, int value);

    std::string path_, name_;
    int fd_ = -1;
};

#endif
