#ifndef STRATOFIRE_PLATFORM_INPUT_PADS_H
#define STRATOFIRE_PLATFORM_INPUT_PADS_H

// The player's pads, through SDL's game-controller layer. Every pad connected, at the
// start or at any time after, is read from then on, laid out as SDL's mapping database, the
// player's SDL_GAMECONTROLLERCONFIG or the player's own mapping lines (Add_Pad_Mapping)
// know it; one SDL has no mapping for is read as a plain joystick: its first stick and
// hat, and its buttons 0 to 3 as a, b, x and y. Several pads each play: what they hold is
// merged into the pad state (platform/input/pad_state.h), rebuilt at every poll.
//
// Only the game-controller part of SDL is started here, and the pads read only their own
// events from SDL's queue (joystick and controller events), so a window's event pump
// beside them loses nothing to them, nor they to it.

#include <cstdint>
#include <ostream>
#include <string>

// Starts SDL's game controllers. A failure is one line on `messages`, and the game plays
// without pads. The pads connected now are opened at the first poll, after the mappings.
void Pads_Start(std::ostream& messages);
// Closes the pads (any rumble stops) and SDL's game controllers, and SDL itself when
// nothing else of it is started.
void Pads_Stop();

// A mapping line in SDL's format ("GUID,name,a:b0,..."); false with `why` when SDL refuses it.
bool Add_Pad_Mapping(const std::string& line, std::string& why);

// Takes the pads' events from SDL's queue, filled by the window's events' pump just before
// (device_events.h: a pad added is opened, one removed is closed and counted in the state's
// `removed`), then reads every open pad into the pad state. Nothing while the pads are not
// started: a test's state stays as the test wrote it.
void Pads_Poll();

// Every pad that can rumbles at `strength` (of 65535) for `ms` milliseconds.
void Pad_Rumble(std::uint16_t strength, std::uint32_t ms);
// The rumbles asked for so far, and the last one.
struct PadRumblesTYPE
{
    int asked = 0;
    std::uint16_t strength = 0;
    std::uint32_t ms = 0;
};
const PadRumblesTYPE& Pad_Rumbles();

#endif
