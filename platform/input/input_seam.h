#ifndef STRATOFIRE_PLATFORM_INPUT_INPUT_SEAM_H
#define STRATOFIRE_PLATFORM_INPUT_INPUT_SEAM_H

// Every read of the keyboard and mouse goes through these calls, so that a script can
// play the part of the player. The held key state and the pointer are the library's
// globals `key`, `mouse_x`, `mouse_y`, `mouse_b`, which the window's events
// (device_events.h) and a script write alike; typed keys wait in one queue, as in the
// library's keyboard buffer. So is the pads' state written by a script
// (platform/input/pad_state.h). A poll only reads: whatever the close button asked for is
// answered where the game's loops ask for it (platform/process/close_button.h).

#include <functional>

void Input_Poll_Keyboard();          // the window's events and the pads' poll, then the script's turn
void Input_Poll_Mouse();             // the window's events, then the script's turn
bool Input_Key(int scancode);        // key[scancode] held
bool Input_Keypressed();             // keypressed
int  Input_Readkey();                // readkey
void Input_Clear_Keybuf();           // clear_keybuf


// Input a script plays instead of the player: the pilot flies with it, and the tests play
// with it. While a script is set, every poll calls it (it may change `key`, the mouse
// globals and queue typed keys). The argument counts the polls since the script was set.
using InputScript = std::function<void(long poll_count)>;
void Set_Input_Script(InputScript script);
void Clear_Input_Script();
void Input_Queue_Key(int keycode);   // a typed key, as readkey gives it: (scancode << 8) | character

#endif
