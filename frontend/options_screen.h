#ifndef STRATOFIRE_FRONTEND_OPTIONS_SCREEN_H
#define STRATOFIRE_FRONTEND_OPTIONS_SCREEN_H

// The options screen: the sound-effect and music volumes (0 to 255, for this run only),
// a button to restore their defaults and one to leave. Returns when the player leaves,
// with the palette faded out.
void Display_Options();

#endif
