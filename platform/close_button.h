#ifndef STRATOFIRE_PLATFORM_CLOSE_BUTTON_H
#define STRATOFIRE_PLATFORM_CLOSE_BUTTON_H

// The window's close button ends the program as Quit then Yes does: the library is shut
// down by `shutdown` and the process ends with status 0. The button only raises a flag (the
// library calls back from its own thread); the program ends at the next poll of the input,
// on the main thread, between two passes, where nothing is being written.
void Close_Button_Start(void (*shutdown)());

// Called with every input poll: ends the program if the button was pressed.
void End_If_Closed();

#endif
