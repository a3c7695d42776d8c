#ifndef STRATOFIRE_GAMEPLAY_INPUT_ACTIONS_H
#define STRATOFIRE_GAMEPLAY_INPUT_ACTIONS_H

// What the player asks for in play and in the menus: "left held", "fire held", "choose
// held". Each action is held while any key or pad control bound to it is
// (settings/input_bindings.h), on any pad. The keys are read through the input seam and
// the pads through their state, so scripts that write `key[]` and the pad state play as
// the player does. Everything here is read now, from the last poll; play
// reads each frame's actions once (gameplay/frame_actions.h).

#include <cstdint>

#include "gameplay/frame_actions.h"
#include "settings/input_bindings.h"

// The bindings read from now on (the defaults until then); the actions of earlier frames
// of play are forgotten.
void Use_Input_Bindings(const InputBindingsTYPE& bindings);
const InputBindingsTYPE& Input_Bindings();

bool Input_Action_Held(ActionEnum action);
// Held by a pad control bound to it, keys left aside: where the keyboard types text.
bool Input_Action_Pad_Held(ActionEnum action);
// Every action held, action n as bit n.
std::uint16_t Input_Actions_Held();

// The actions of the frame of play last read, which play goes on from when it begins or
// resumes, so that what is still held from then is no new press; none before the first
// frame and since the bindings changed.
const FrameActionsTYPE& Last_Frame_Actions();
void Keep_Frame_Actions(const FrameActionsTYPE& actions);

#endif
