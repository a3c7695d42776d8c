#ifndef STRATOFIRE_PLATFORM_INPUT_JOYSTICK_H
#define STRATOFIRE_PLATFORM_INPUT_JOYSTICK_H

// The player's gamepad or joystick, through the library's joystick driver (on Linux, the
// kernel's joystick devices). Only the first one the system lists is used. Without one,
// or once it has been unplugged, every read says that nothing is held and the keyboard
// plays alone, without a word to the player.
//
// What the library reports lands in its global `joy[]` and `num_joysticks`; a test plays
// the part of a gamepad by writing them from its input script, as it writes `key[]`.

#include <cstdint>
#include <functional>

enum class StickDirectionEnum { left, right, up, down };

// How far a stick must lean, of the library's 128, before it counts as pushed: a stick
// resting a little off its centre does not move the plane.
constexpr int JOYSTICK_DEAD_ZONE = 48;

// Installs the library's joystick driver with automatic detection; once the screen mode
// is set, since some drivers need it. A failure or no joystick is silent.
void Joystick_Start();

// The library's poll of the joystick, while one is in use; a joystick whose device has
// gone is left alone from then on (the library would keep its last state for ever).
void Joystick_Poll();

// A joystick is there to be read: found at the start and its device not gone since.
bool Joystick_In_Use();

// The first stick or the direction pad pushed that way, past the dead zone.
bool Joystick_Direction_Held(StickDirectionEnum direction);
// The buttons the library reads of a joystick, counted from 0 as it and the kernel count them.
constexpr int JOYSTICK_BUTTONS = 32;

// Button `button` (counted from 0, as the library and the kernel count) held.
bool Joystick_Button_Held(int button);
// Every button held, button n as bit n: for a wait that any button ends.
std::uint32_t Joystick_Buttons_Held();

// What tells whether the joystick's device is still there; Joystick_Start sets one that
// looks for the device file the library opened, and none means always there. Setting it
// also forgets a joystick found gone and the resting positions noted for it.
void Set_Joystick_Device_Check(std::function<bool()> check);

#endif
