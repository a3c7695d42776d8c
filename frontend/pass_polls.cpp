/*
 * Each poll answers the close button before it reads its device's state.
 */
#include "frontend/pass_polls.h"

#include "platform/input/input_seam.h"
#include "platform/process/close_button.h"

void Poll_Pointer()
{
    End_If_Closed();
    Input_Poll_Mouse();
}

void Poll_Keys()
{
    End_If_Closed();
    Input_Poll_Keyboard();
}
