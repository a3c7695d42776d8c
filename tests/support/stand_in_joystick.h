#ifndef STRATOFIRE_TESTS_SUPPORT_STAND_IN_JOYSTICK_H
#define STRATOFIRE_TESTS_SUPPORT_STAND_IN_JOYSTICK_H

// A gamepad in the library's joystick state, written the way tests hold keys in `key[]`:
// `num_joysticks` and `joy[0]`, as the library's Linux driver describes a pad. Its axes
// come in the kernel's order, paired into sticks of two, a lone last axis becoming a
// one-axis throttle. A pad with triggers gets them as axes resting at one end.

#include <allegro.h>

#include <vector>

#include "platform/input/joystick.h"

class StandInJoystick
{
public:
    // Axis rests: 0 for a centred stick or pad axis, -128 for a trigger.
    explicit StandInJoystick(const std::vector<int>& axis_rests, int buttons = 11)
    {
        Set_Joystick_Device_Check(nullptr);
        JOYSTICK_INFO& pad = joy[0];
        pad = JOYSTICK_INFO{};
        pad.flags = JOYFLAG_ANALOGUE;
        int s = 0;
        for (std::size_t a = 0; a < axis_rests.size() && s < MAX_JOYSTICK_STICKS; ++s) {
            JOYSTICK_STICK_INFO& stick = pad.stick[s];
            stick.num_axis = a + 1 == axis_rests.size() ? 1 : 2;
            stick.flags = JOYFLAG_ANALOGUE | (stick.num_axis == 1 ? JOYFLAG_UNSIGNED : JOYFLAG_SIGNED);
            for (int k = 0; k < stick.num_axis; ++k) stick.axis[k].pos = axis_rests[a++];
        }
        pad.num_sticks = s;
        pad.num_buttons = buttons;
        num_joysticks = 1;
    }
    ~StandInJoystick()
    {
        Unplug();
        joy[0] = JOYSTICK_INFO{};
        Set_Joystick_Device_Check(nullptr);
    }
    StandInJoystick(const StandInJoystick&) = delete;
    StandInJoystick& operator=(const StandInJoystick&) = delete;

    // An Xbox-style pad as the kernel lists its axes: left stick, left trigger, right
    // stick, right trigger, direction pad. The library makes sticks (LX LY), (LT RX),
    // (RY RT) and the direction pad (HX HY), its last.
    static std::vector<int> Xbox_Axes() { return {0, 0, -128, 0, 0, -128, 0, 0}; }
    static constexpr int XBOX_PAD_STICK = 3;
    // A pad whose direction pad is buttons, with six axes: the library's last stick pairs
    // the right stick's vertical axis with the right trigger.
    static std::vector<int> Six_Axes_With_Triggers() { return {0, 0, -128, 0, 0, -128}; }

    static void Lean(int stick, int x, int y)
    {
        joy[0].stick[stick].axis[0].pos = x;
        joy[0].stick[stick].axis[1].pos = y;
    }
    static void Axis(int stick, int axis, int pos) { joy[0].stick[stick].axis[axis].pos = pos; }
    static void Button(int button, bool held) { joy[0].button[button].b = held ? 1 : 0; }
    static void Unplug() { num_joysticks = 0; }
};

#endif
