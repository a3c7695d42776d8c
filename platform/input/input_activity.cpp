/*
 * Reports whether the player did anything: moved the pointer, or held a joystick direction or
 * button, a mouse button or a key. Seen stores the pointer on each call, so one move counts once,
 * measured from where the pointer was at construction.
 */
#include "platform/input/input_activity.h"

#include <allegro.h>

#include "platform/input/input_seam.h"
#include "platform/input/joystick.h"

InputActivityTYPE::InputActivityTYPE() : myPointerX(mouse_x), myPointerY(mouse_y) {}

bool InputActivityTYPE::Seen()
{
    const bool moved = mouse_x != myPointerX || mouse_y != myPointerY;
    myPointerX = mouse_x;
    myPointerY = mouse_y;
    bool pushed = false;
    for (StickDirectionEnum direction :
         {StickDirectionEnum::left, StickDirectionEnum::right, StickDirectionEnum::up, StickDirectionEnum::down})
        pushed = pushed || Joystick_Direction_Held(direction);
    return moved || pushed || mouse_b != 0 || Joystick_Buttons_Held() != 0 || Any_Key_Held();
}

bool Any_Key_Held()
{
    for (int scancode = 1; scancode < KEY_MAX; ++scancode)
        if (Input_Key(scancode)) return true;
    return false;
}
