#ifndef STRATOFIRE_PLATFORM_INPUT_INPUT_ACTIONS_H
#define STRATOFIRE_PLATFORM_INPUT_INPUT_ACTIONS_H

// What the player asks for in play and in the menus: "left held", "fire held", "next weapon
// pressed", "choose held". Each
// action is held while any key or joystick button bound to it is (platform/input/input_bindings.h);
// the four directions also while the joystick's stick or direction pad leans that way.
// The keys are read through the input seam, so scripts that write `key[]` play as before.

#include "platform/input/input_bindings.h"

// The bindings play reads from now on (the defaults until then); earlier presses are forgotten.
void Use_Input_Bindings(const InputBindingsTYPE& bindings);
const InputBindingsTYPE& Input_Bindings();

// Once a frame: the keyboard and the joystick polled (the input script's turn), and what
// is held noted, so that a press is seen once. What is noted goes through the replay
// (platform/replay/replay_seam.h): recorded in play, or taken from a replay played back.
void Input_Poll_Actions();

// Play begins or resumes, and ends: in between, the actions are recorded or played back.
void Input_Play_Begins();
void Input_Play_Ends();

// Held now; in play, as the frame's Input_Poll_Actions noted it, so that what a frame
// reads is what its replay holds.
bool Input_Action_Held(ActionEnum action);
// Held by a joystick button bound to it, keys left aside: where the keyboard types text.
bool Input_Action_Button_Held(ActionEnum action);
// Held at the last Input_Poll_Actions and not at the one before it.
bool Input_Action_Pressed(ActionEnum action);

#endif
