#ifndef STRATOFIRE_GAMEPLAY_FRAME_ACTIONS_H
#define STRATOFIRE_GAMEPLAY_FRAME_ACTIONS_H

// What the player asks for in one frame of play: every action held, as one mask read at
// the frame's start (gameplay/game_loop.h), recorded or taken from the replay played
// back. Every rule of the frame reads this value, so a frame reads exactly what its
// replay holds.

#include <cstdint>

#include "settings/input_bindings.h"

static_assert(NUM_ACTIONS <= 16, "a frame's actions, and a replay's, are 16 bits");

class FrameActionsTYPE
{
public:
    FrameActionsTYPE() = default;
    // Action n held as bit n.
    explicit FrameActionsTYPE(std::uint16_t held) : myHeld(held) {}

    // The frame after this one, with `held`.
    FrameActionsTYPE Next(std::uint16_t held) const
    {
        FrameActionsTYPE next(held);
        next.myHeldBefore = myHeld;
        return next;
    }

    std::uint16_t Mask() const { return myHeld; }
    bool Held(ActionEnum action) const { return (myHeld >> static_cast<int>(action)) & 1u; }
    // Held in this frame and not in the one before it.
    bool Pressed(ActionEnum action) const { return Held(action) && !((myHeldBefore >> static_cast<int>(action)) & 1u); }

private:
    std::uint16_t myHeld = 0;
    std::uint16_t myHeldBefore = 0;
};

#endif
