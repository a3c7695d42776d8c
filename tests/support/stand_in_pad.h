#ifndef STRATOFIRE_TESTS_SUPPORT_STAND_IN_PAD_H
#define STRATOFIRE_TESTS_SUPPORT_STAND_IN_PAD_H

// A pad plugged in, played by writing the pad state (platform/input/pad_state.h) the way
// tests hold keys in `key[]`: its standard buttons, its own buttons by number, and its
// sticks pushed past the dead zone. Unplugged at the end.

#include "platform/input/pad_state.h"

class StandInPad
{
public:
    StandInPad()
    {
        Pad_State() = PadStateTYPE();
        Pad_State().pads = 1;
    }
    ~StandInPad() { Pad_State() = PadStateTYPE(); }
    StandInPad(const StandInPad&) = delete;
    StandInPad& operator=(const StandInPad&) = delete;

    static void Button(PadButtonEnum button, bool held)
    {
        if (held) Pad_State().buttons |= Button_Bit(button);
        else Pad_State().buttons &= ~Button_Bit(button);
    }
    static void Numbered(int button, bool held)
    {
        if (held) Pad_State().numbered |= 1u << button;
        else Pad_State().numbered &= ~(1u << button);
    }
    // The axis pushed towards `sign` (-1, 1), or back at rest (0).
    static void Push(PadAxisEnum axis, int sign)
    {
        Pad_State().pushed &= ~(Pushed_Bit(axis, -1) | Pushed_Bit(axis, 1));
        if (sign) Pad_State().pushed |= Pushed_Bit(axis, sign);
    }
    // The left stick leant across (x) and up or down (y), each -1, 0 or 1.
    static void Lean(int x, int y)
    {
        Push(PadAxisEnum::leftx, x);
        Push(PadAxisEnum::lefty, y);
    }
    // The direction pad, the same way.
    static void Dpad(int x, int y)
    {
        Button(PadButtonEnum::dpleft, x < 0);
        Button(PadButtonEnum::dpright, x > 0);
        Button(PadButtonEnum::dpup, y < 0);
        Button(PadButtonEnum::dpdown, y > 0);
    }
    static void Release_All()
    {
        Pad_State().buttons = Pad_State().numbered = Pad_State().pushed = 0;
    }
    // Gone, as the pads' poll leaves it: nothing held, and counted as removed.
    static void Unplug()
    {
        Release_All();
        Pad_State().pads = 0;
        ++Pad_State().removed;
    }
};

#endif
