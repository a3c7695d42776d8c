/*
 * Holds the one merged pad state: Pad_State hands it out for writing, and the Held functions read
 * it. It also turns one pad's raw axis readings into Pushed_Bit flags, remembering for each axis
 * whether it has been seen at rest.
 */
#include "platform/input/pad_state.h"

namespace {

PadStateTYPE state;

bool Is_Trigger(int axis)
{
    return axis == static_cast<int>(PadAxisEnum::lefttrigger) || axis == static_cast<int>(PadAxisEnum::righttrigger);
}

} // namespace

PadStateTYPE& Pad_State()
{
    return state;
}

bool Pad_Held(const PadControlTYPE& control)
{
    switch (control.kind) {
    case PadControlTYPE::button:
        // Each kind checks its index against its range first, so a control with a bad index reads
        // as not held.
        return control.index >= 0 && control.index < PAD_BUTTONS &&
               (state.buttons & Button_Bit(static_cast<PadButtonEnum>(control.index)));
    case PadControlTYPE::numbered:
        return control.index >= 0 && control.index < PAD_NUMBERED_BUTTONS &&
               ((state.numbered >> control.index) & 1u);
    case PadControlTYPE::axis:
        return control.index >= 0 && control.index < PAD_AXES &&
               (state.pushed & Pushed_Bit(static_cast<PadAxisEnum>(control.index), control.sign));
    }
    return false;
}

bool Pads_In_Use()
{
    return state.pads > 0;
}

std::uint64_t Pad_Buttons_Held()
{
    // The standard buttons fill the low 32 bits and the numbered buttons the high 32.
    return state.buttons | (std::uint64_t{state.numbered} << 32);
}

std::uint32_t PadAxesTYPE::Pushed(const std::array<int, PAD_AXES>& axes)
{
    std::uint32_t pushed = 0;
    for (int a = 0; a < PAD_AXES; ++a) {
        const int value = axes[static_cast<std::size_t>(a)];
        const std::uint32_t rest_bit = std::uint32_t{1} << a;
        const bool at_rest = Is_Trigger(a) ? value < PAD_TRIGGER_PULLED
                                           : value > -PAD_STICK_DEAD_ZONE && value < PAD_STICK_DEAD_ZONE;
        if (at_rest) myRestSeen |= rest_bit;
        // The rest bit is never cleared once set, so a stick first read at -32768 pushes nothing
        // until it has been inside ±12288 once.
        if (at_rest || !(myRestSeen & rest_bit)) continue;
        // A trigger always sets its plus bit. A stick uses the sign of its value: -20000 on leftx
        // sets bit 0, and 20000 sets bit 1.
        pushed |= Pushed_Bit(static_cast<PadAxisEnum>(a), Is_Trigger(a) ? 1 : value);
    }
    return pushed;
}
