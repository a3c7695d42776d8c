#ifndef STRATOFIRE_FRONTEND_PASS_POLLS_H
#define STRATOFIRE_FRONTEND_PASS_POLLS_H

// The polls of a pass of the menu, a screen or a box. Each answers the close button first:
// the program ends there as after Quit and Yes, unless an entry it must not cut off is
// open (platform/process/close_button.h).
void Poll_Pointer();  // then the mouse
void Poll_Keys();     // then the keyboard and the pad

#endif
