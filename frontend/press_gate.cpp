#include "frontend/press_gate.h"

#include <allegro.h>

#include "gameplay/input_actions.h"
#include "gameplay/tick.h"
#include "platform/input/input_seam.h"

bool PressGateTYPE::Ready()
{
    if (!myOpen && !Input_Key(KEY_ENTER) && !Input_Key(KEY_ESC) && !(mouse_b & 1) &&
        !Input_Action_Held(ActionEnum::choose) && !Input_Action_Held(ActionEnum::back))
        myOpen = true;
    return myOpen;
}

// A pass a frame: the pointer and the pictures follow the player as fast as the screen
// shows play, and an idle screen wakes no more often than that.
void Yield_Pass()
{
    Sleep_Until_Next_Frame();
}
