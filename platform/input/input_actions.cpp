#include "platform/input/input_actions.h"

#include "platform/input/input_seam.h"
#include "platform/input/joystick.h"

namespace {

InputBindingsTYPE bindings = Default_Input_Bindings();
bool held_before[NUM_ACTIONS] = {};
bool held_now[NUM_ACTIONS] = {};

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

} // namespace

void Use_Input_Bindings(const InputBindingsTYPE& new_bindings)
{
    bindings = new_bindings;
    for (int i = 0; i < NUM_ACTIONS; ++i) held_before[i] = held_now[i] = false;
}

const InputBindingsTYPE& Input_Bindings()
{
    return bindings;
}

void Input_Poll_Actions()
{
    Input_Poll_Keyboard();
    for (int i = 0; i < NUM_ACTIONS; ++i) {
        held_before[i] = held_now[i];
        held_now[i] = Input_Action_Held(static_cast<ActionEnum>(i));
    }
}

bool Input_Action_Held(ActionEnum action)
{
    for (int scancode : bindings.Keys(action))
        if (Input_Key(scancode)) return true;
    if (Input_Action_Button_Held(action)) return true;
    StickDirectionEnum direction;
    return Direction_Of(action, direction) && Joystick_Direction_Held(direction);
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
