/*
 * Each Seen compares the pointer with where it was last noted, notes it anew, and adds any control
 * held or pushed.
 */
#include "frontend/input_activity.h"

#include <allegro.h>

#include "platform/input/input_seam.h"
#include "platform/input/pad_state.h"

InputActivityTYPE::InputActivityTYPE() : myPointerX(mouse_x), myPointerY(mouse_y) {}

bool InputActivityTYPE::Seen()
{
    const bool moved = mouse_x != myPointerX || mouse_y != myPointerY;
    myPointerX = mouse_x;
    myPointerY = mouse_y;
    // Held state, not presses: a key kept down counts on every call.
    return moved || Pad_State().pushed != 0 || mouse_b != 0 || Pad_Buttons_Held() != 0 || Any_Key_Held();
}

bool Any_Key_Held()
{
    for (int scancode = 1; scancode < KEY_MAX; ++scancode)
        if (Input_Key(scancode)) return true;
    return false;
}
