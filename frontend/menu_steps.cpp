/*
 * Turns held arrows, stick and Tab into steps: each count is an edge from released to held since
 * the previous Step, so Step runs once a pass.
 */
#include "frontend/menu_steps.h"

#include <allegro.h>

#include "gameplay/input_actions.h"
#include "platform/input/input_seam.h"

int MenuStepsTYPE::Step()
{
    const bool back = Input_Action_Held(ActionEnum::up) || Input_Action_Held(ActionEnum::left);
    const bool on = Input_Action_Held(ActionEnum::down) || Input_Action_Held(ActionEnum::right) || Input_Key(KEY_TAB);
    // A fresh on and a fresh back at the same pass cancel: 1 - 1 gives 0.
    const int step = (on && !myOnHeld ? 1 : 0) - (back && !myBackHeld ? 1 : 0);
    myBackHeld = back;
    myOnHeld = on;
    const bool left = Input_Action_Held(ActionEnum::left), right = Input_Action_Held(ActionEnum::right);
    myAcross = (right && !myRightHeld ? 1 : 0) - (left && !myLeftHeld ? 1 : 0);
    myLeftHeld = left;
    myRightHeld = right;
    return step;
}
