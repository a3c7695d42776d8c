#ifndef STRATOFIRE_PLATFORM_INPUT_PAD_CONTROLS_H
#define STRATOFIRE_PLATFORM_INPUT_PAD_CONTROLS_H

// What a pad can hold, by SDL's standard names: its buttons ("a", "leftshoulder",
// "dpup"), each half of a stick's axis ("-leftx" left, "+lefty" down) and the triggers
// ("lefttrigger"); and, for settings written before, the pad's own buttons by number, as
// jstest counts them. The settings file names them so (settings/input_bindings.h).

#include <string>

// SDL's buttons and axes of a game controller, in SDL's order.
enum class PadButtonEnum
{
    a, b, x, y, back, guide, start, leftstick, rightstick, leftshoulder, rightshoulder, dpup, dpdown, dpleft,
    dpright, misc1, paddle1, paddle2, paddle3, paddle4, touchpad
};
constexpr int PAD_BUTTONS = static_cast<int>(PadButtonEnum::touchpad) + 1;
enum class PadAxisEnum { leftx, lefty, rightx, righty, lefttrigger, righttrigger };
constexpr int PAD_AXES = static_cast<int>(PadAxisEnum::righttrigger) + 1;
// The pad's own buttons a setting can name by number: 0 to 31.
constexpr int PAD_NUMBERED_BUTTONS = 32;

struct PadControlTYPE
{
    enum KindEnum { button, numbered, axis };
    KindEnum kind = button;
    int index = 0;  // a PadButtonEnum, a button number or a PadAxisEnum
    int sign = 1;   // an axis: pushed towards its minus (-1) or plus (+1) end; a trigger's is +1

    static PadControlTYPE Button(PadButtonEnum b) { return {button, static_cast<int>(b), 1}; }
    static PadControlTYPE Numbered(int n) { return {numbered, n, 1}; }
    static PadControlTYPE Axis(PadAxisEnum a, int sign) { return {axis, static_cast<int>(a), sign}; }
    bool operator==(const PadControlTYPE& other) const
    {
        return kind == other.kind && index == other.index && sign == other.sign;
    }
};

// A word of the settings file: a standard button name, a signed stick axis ("-leftx",
// "+righty"), a trigger ("lefttrigger"), or a button number (0 to 31); whatever its case.
// False for anything else, with `why` saying what is wrong when it is almost right (an
// axis without its sign, a number too large).
bool Read_Pad_Control(const std::string& word, PadControlTYPE& control, std::string& why);

// How the settings file writes it: "a", "-leftx", "lefttrigger", "7".
std::string Pad_Control_Name(const PadControlTYPE& control);

// The names the settings file takes, for a message: "a, b, x, ...; -leftx, +leftx, ...".
std::string All_Pad_Control_Names();

#endif
