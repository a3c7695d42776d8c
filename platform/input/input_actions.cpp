/*
 * Each frame, turns the bound keys, joystick buttons and stick directions into one bit per action,
 * passes that mask through the replay, and keeps the previous frame's mask so a press shows as an
 * edge. Input_Action_Pressed relies on Input_Poll_Actions running once a frame. While the replay
 * holds the actions, Input_Action_Held reads the noted mask; otherwise it reads the devices live.
 */
#include "platform/input/input_actions.h"

#include <cstdint>

#include "platform/input/input_seam.h"
#include "platform/input/joystick.h"
#include "platform/replay/replay_seam.h"

namespace {

static_assert(NUM_ACTIONS <= 16, "a replay holds the actions of a frame in 16 bits");

InputBindingsTYPE bindings = Default_Input_Bindings();
bool held_before[NUM_ACTIONS] = {};
bool held_now[NUM_ACTIONS] = {};

// Only the four direction actions map to a stick direction; any other action returns false and
// leaves `direction` unset.
bool Direction_Of(ActionEnum action, StickDirectionEnum& direction)
{
    switch (action) {
    case ActionEnum::left: direction = StickDirectionEnum::left; return true;
    case ActionEnum::right: direction = StickDirectionEnum::right; return true;
    case ActionEnum::up: direction = StickDirectionEnum::up; return true;
    case ActionEnum::down: direction = StickDirectionEnum::down; return true;
    default: return false;
    }
}

bool Held_On_Keys_Or_Joystick(ActionEnum action)
{
    for (int scancode : bindings.Keys(action))
        if (Input_Key(scancode)) return true;
    if (Input_Action_Button_Held(action)) return true;
    StickDirectionEnum direction;
    return Direction_Of(action, direction) && Joystick_Direction_Held(direction);
}

std::uint16_t Held_Mask()
{
    std::uint16_t mask = 0;
    for (int i = 0; i < NUM_ACTIONS; ++i)
        if (held_now[i]) mask = static_cast<std::uint16_t>(mask | (1u << i));
    return mask;
}

void Hold_Mask(std::uint16_t mask)
{
    for (int i = 0; i < NUM_ACTIONS; ++i) held_now[i] = (mask >> i) & 1u;
}

} // namespace

void Use_Input_Bindings(const InputBindingsTYPE& new_bindings)
{
    bindings = new_bindings;
    // With both cleared, a key still down under the new bindings reads as a fresh press at the
    // next poll.
    for (int i = 0; i < NUM_ACTIONS; ++i) held_before[i] = held_now[i] = false;
}

const InputBindingsTYPE& Input_Bindings()
{
    return bindings;
}

void Input_Poll_Actions()
{
    Input_Poll_Keyboard();
    std::uint16_t held = 0;
    for (int i = 0; i < NUM_ACTIONS; ++i)
        if (Held_On_Keys_Or_Joystick(static_cast<ActionEnum>(i))) held = static_cast<std::uint16_t>(held | (1u << i));
    // The replay may hand back a different mask, such as the recorded frame during playback.
    held = Replay_Frame_Actions(held);
    // This copy runs before Hold_Mask overwrites held_now, so held_before keeps the previous
    // poll's state.
    for (int i = 0; i < NUM_ACTIONS; ++i) held_before[i] = held_now[i];
    Hold_Mask(held);
}

void Input_Play_Begins()
{
    // The replay receives the mask held as play begins, and its answer becomes the held state.
    Hold_Mask(Replay_Play_Begins(Held_Mask()));
}

void Input_Play_Ends()
{
    Replay_Play_Ends();
}

bool Input_Action_Held(ActionEnum action)
{
    if (Replay_Holds_Actions()) return held_now[static_cast<int>(action)];
    return Held_On_Keys_Or_Joystick(action);
}

bool Input_Action_Button_Held(ActionEnum action)
{
    for (int button : bindings.Buttons(action))
        if (Joystick_Button_Held(button)) return true;
    return false;
}

bool Input_Action_Pressed(ActionEnum action)
{
    const int i = static_cast<int>(action);
    return held_now[i] && !held_before[i];
}
