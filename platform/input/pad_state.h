#ifndef STRATOFIRE_PLATFORM_INPUT_PAD_STATE_H
#define STRATOFIRE_PLATFORM_INPUT_PAD_STATE_H

// What the pads hold, merged over every pad connected: a plain state the game reads and
// the pads' poll (platform/input/pads.h) writes. A test plays the part of the pads by
// writing it, as it writes `key[]`; without the pads started, nothing else writes it.

#include <array>
#include <cstdint>

#include "platform/input/pad_controls.h"

// How far a stick must lean, of 32767, before it counts as pushed: a stick resting a
// little off its centre does not move the plane. A trigger counts once pulled half way.
constexpr int PAD_STICK_DEAD_ZONE = 12288;
constexpr int PAD_TRIGGER_PULLED = 16384;

// The bit of `pushed` for an axis pushed towards one end: 2a towards minus, 2a + 1 towards plus.
constexpr std::uint32_t Pushed_Bit(PadAxisEnum axis, int sign)
{
    return std::uint32_t{1} << (2 * static_cast<int>(axis) + (sign < 0 ? 0 : 1));
}
constexpr std::uint32_t Button_Bit(PadButtonEnum button)
{
    return std::uint32_t{1} << static_cast<int>(button);
}

struct PadStateTYPE
{
    int pads = 0;                 // connected and read
    std::uint32_t buttons = 0;    // standard buttons held on any pad: Button_Bit
    std::uint32_t numbered = 0;   // the pads' own buttons held, bit n for button n as jstest counts
    std::uint32_t pushed = 0;     // sticks and triggers pushed on any pad: Pushed_Bit
    unsigned long removed = 0;    // pads unplugged since the start
};

PadStateTYPE& Pad_State();

// `control` held on any pad.
bool Pad_Held(const PadControlTYPE& control);
// Any pad is connected.
bool Pads_In_Use();
// Every button held, the standard ones in the low half and the numbered ones in the high:
// for a wait that any button ends.
std::uint64_t Pad_Buttons_Held();

// One pad's axes as read (sticks -32768 to 32767, triggers 0 to 32767) turned into what it
// pushes. An axis counts only once it has been seen at rest: a stick stuck at one end, or
// an axis of a plain joystick resting at its end (a throttle), never steers.
class PadAxesTYPE
{
public:
    std::uint32_t Pushed(const std::array<int, PAD_AXES>& axes);

private:
    std::uint32_t myRestSeen = 0;
};

#endif
