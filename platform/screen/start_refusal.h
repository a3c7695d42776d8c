#ifndef STRATOFIRE_PLATFORM_SCREEN_START_REFUSAL_H
#define STRATOFIRE_PLATFORM_SCREEN_START_REFUSAL_H

// Why the game will not start, told where the player sees it. Started from the desktop's
// menu, the game has a terminal nobody reads: so the message goes on stderr as always and
// into a message box as well, wherever a display can be had.

#include <chrono>
#include <string>

// Writes `message` (whole lines, each starting "stratofire: " or indented, each ending in
// a newline) on stderr, then shows it in SDL's message box until the player closes it
// (Enter, Esc, OK or the window's close button), or `close_after` has passed when given:
// the box then goes with the program. With no display to be had, the terminal line alone.
// The caller then ends with its status.
void Refuse_Start(const std::string& message, std::chrono::milliseconds close_after = std::chrono::milliseconds::zero());

#endif
