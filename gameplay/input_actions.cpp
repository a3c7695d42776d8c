/*
 * Reads held actions through the current bindings, keys first and pads after, and keeps the
 * actions of the last frame of play for play to resume from.
 */
#include "gameplay/input_actions.h"

#include "platform/input/input_seam.h"
#include "platform/input/pad_state.h"

namespace {

InputBindingsTYPE bindings = Default_Input_Bindings();
FrameActionsTYPE last_frame;

} // namespace

void Use_Input_Bindings(const InputBindingsTYPE& new_bindings)
{
    bindings = new_bindings;
    // Reset so the kept frame never mixes in actions read under the old bindings.
    last_frame = FrameActionsTYPE();
}

const InputBindingsTYPE& Input_Bindings()
{
    return bindings;
}

bool Input_Action_Held(ActionEnum action)
{
    for (int scancode : bindings.Keys(action))
        if (Input_Key(scancode)) return true;
    return Input_Action_Pad_Held(action);
}

bool Input_Action_Pad_Held(ActionEnum action)
{
    for (const PadControlTYPE& control : bindings.Pad(action))
        if (Pad_Held(control)) return true;
    return false;
}

std::uint16_t Input_Actions_Held()
{
    std::uint16_t held = 0;
    for (int i = 0; i < NUM_ACTIONS; ++i)
        if (Input_Action_Held(static_cast<ActionEnum>(i))) held = static_cast<std::uint16_t>(held | (1u << i));
    return held;
}

const FrameActionsTYPE& Last_Frame_Actions()
{
    return last_frame;
}

void Keep_Frame_Actions(const FrameActionsTYPE& actions)
{
    last_frame = actions;
}
