#include "frontend/press_gate.h"

#include <allegro.h>
#include <chrono>
#include <thread>

#include "gameplay/input_actions.h"
#include "platform/input/input_seam.h"

bool PressGateTYPE::Ready()
{
    if (!myOpen && !Input_Key(KEY_ENTER) && !Input_Key(KEY_ESC) && !(mouse_b & 1) &&
        !Input_Action_Held(ActionEnum::choose) && !Input_Action_Held(ActionEnum::back))
        myOpen = true;
    return myOpen;
}

// A few milliseconds between passes still give well over 60 passes a second, so the
// pointer and the pictures react at once; with only what changed copied to the screen
// (ScreenCopyTYPE), an idle screen then costs little beyond the library's own threads.
void Yield_Pass()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(4));
}
