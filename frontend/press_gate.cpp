#include "frontend/press_gate.h"

#include <allegro.h>
#include <chrono>
#include <thread>

#include "platform/input.h"

bool PressGateTYPE::Ready()
{
    if (!myOpen && !Input_Key(KEY_ENTER) && !Input_Key(KEY_ESC) && !(mouse_b & 1)) myOpen = true;
    return myOpen;
}

// Each pass copies the whole screen; a few milliseconds between passes still gives well
// over 60 passes a second, so the player sees no difference, and the idle menu drops
// from a large share of a core to near the library's own floor.
void Yield_Pass()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(4));
}
