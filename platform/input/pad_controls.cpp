/*
 * Converts words of the settings file to PadControlTYPE and back. Read_Pad_Control lowercases the
 * word and then tries it as a button number, a button name and an optionally signed axis name, in
 * that order. Pad_Control_Name writes each control the way Read_Pad_Control accepts it, so a
 * written name reads back as the same control. All_Pad_Control_Names lists the accepted words for
 * messages. Both name tables are indexed by their enum's values.
 */
#include "platform/input/pad_controls.h"

#include <cctype>

namespace {

// SDL's own names, in the order of the enums.
const char* const BUTTON_NAMES[PAD_BUTTONS] = {
    "a", "b", "x", "y", "back", "guide", "start", "leftstick", "rightstick", "leftshoulder", "rightshoulder",
    "dpup", "dpdown", "dpleft", "dpright", "misc1", "paddle1", "paddle2", "paddle3", "paddle4", "touchpad"};
const char* const AXIS_NAMES[PAD_AXES] = {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};

bool Is_Trigger(int axis)
{
    return axis == static_cast<int>(PadAxisEnum::lefttrigger) || axis == static_cast<int>(PadAxisEnum::righttrigger);
}

std::string Lower(const std::string& word)
{
    std::string lower;
    for (char c : word) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

} // namespace

bool Read_Pad_Control(const std::string& word, PadControlTYPE& control, std::string& why)
{
    why.clear();
    // Only a non-empty run of digits counts as a number; "+3" falls through to the axis names and
    // fails.
    if (!word.empty() && word.find_first_not_of("0123456789") == std::string::npos) {
        // The length is checked before std::stoi, so a long run of digits is refused instead of
        // overflowing: "007" gives 7, and "032" and "1234" are refused.
        if (word.size() > 3 || std::stoi(word) >= PAD_NUMBERED_BUTTONS) {
            why = "a pad's buttons are numbered 0 to " + std::to_string(PAD_NUMBERED_BUTTONS - 1);
            return false;
        }
        control = PadControlTYPE::Numbered(std::stoi(word));
        return true;
    }
    const std::string lower = Lower(word);
    for (int b = 0; b < PAD_BUTTONS; ++b)
        if (lower == BUTTON_NAMES[b]) {
            control = PadControlTYPE::Button(static_cast<PadButtonEnum>(b));
            return true;
        }
    // The first character gives the sign: "-leftx" gives -1 with axis "leftx", and "leftx" gives 0
    // with the word unchanged.
    const int sign = lower.empty() ? 0 : lower[0] == '-' ? -1 : lower[0] == '+' ? 1 : 0;
    const std::string axis = sign ? lower.substr(1) : lower;
    for (int a = 0; a < PAD_AXES; ++a) {
        if (axis != AXIS_NAMES[a]) continue;
        // A trigger takes no sign or "+", and is always stored with +1; "-lefttrigger" gets the
        // message below.
        if (Is_Trigger(a) && sign >= 0) {
            control = PadControlTYPE::Axis(static_cast<PadAxisEnum>(a), 1);
            return true;
        }
        // A stick half needs an explicit sign.
        if (!Is_Trigger(a) && sign != 0) {
            control = PadControlTYPE::Axis(static_cast<PadAxisEnum>(a), sign);
            return true;
        }
        why = Is_Trigger(a) ? std::string("a trigger is only pulled: \"") + AXIS_NAMES[a] + "\""
                            : std::string("a stick's axis needs the way it is pushed: \"-") + AXIS_NAMES[a] +
                                  "\" or \"+" + AXIS_NAMES[a] + "\"";
        return false;
    }
    // A word that is no control at all gives false with `why` left empty, since it was cleared on
    // entry.
    return false;
}

std::string Pad_Control_Name(const PadControlTYPE& control)
{
    switch (control.kind) {
    case PadControlTYPE::button: return BUTTON_NAMES[control.index];
    case PadControlTYPE::numbered: return std::to_string(control.index);
    case PadControlTYPE::axis: break;
    }
    // A trigger is written without a sign, the same way Read_Pad_Control takes it.
    if (Is_Trigger(control.index)) return AXIS_NAMES[control.index];
    return std::string(control.sign < 0 ? "-" : "+") + AXIS_NAMES[control.index];
}

std::string All_Pad_Control_Names()
{
    std::string names;
    for (const char* name : BUTTON_NAMES) names += std::string(names.empty() ? "" : ", ") + name;
    names += ";";
    // Stick axes give both halves, each followed by a comma, and triggers a comma unless last:
    // "...; -leftx, +leftx, ..., lefttrigger, righttrigger".
    for (int a = 0; a < PAD_AXES; ++a)
        names += Is_Trigger(a) ? std::string(" ") + AXIS_NAMES[a] + (a + 1 < PAD_AXES ? "," : "")
                               : std::string(" -") + AXIS_NAMES[a] + ", +" + AXIS_NAMES[a] + ",";
    return names;
}
