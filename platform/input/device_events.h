#ifndef STRATOFIRE_PLATFORM_INPUT_DEVICE_EVENTS_H
#define STRATOFIRE_PLATFORM_INPUT_DEVICE_EVENTS_H

// What the window system has told SDL since the last look, taken into the state the game
// reads: keys pressed and let go into the library's held-key state `key[]` (by the library's
// key numbers), typed text into the input seam's typed keys (readkey's codes), the pointer
// and its buttons into `mouse_x`, `mouse_y` (picture pixels at every scale) and `mouse_b`;
// the window's close button to the close request; the window uncovered or resized, and
// Alt+Enter, to the display; a sound device gone to the sound. The pads read their own
// events (pads.h). Nothing happens before SDL is started.
void Take_Device_Events();

#endif
