#ifndef STRATOFIRE_FRONTEND_INPUT_ACTIVITY_H
#define STRATOFIRE_FRONTEND_INPUT_ACTIVITY_H

// Whether the player is doing anything at all, for a screen that does something of its own
// when left alone (the menu's demo). Read after the polls, through the input seam.
class InputActivityTYPE
{
public:
    // Notes where the pointer is.
    InputActivityTYPE();

    // A key, mouse button or pad button held, the stick or the direction pad pushed, or the
    // pointer moved since the last call. (What is typed stays in the keyboard buffer of a
    // screen that never reads it: the key held is what counts.)
    bool Seen();

private:
    int myPointerX;
    int myPointerY;
};

// Any key held, a Shift or Ctrl alone too (those leave nothing in the keyboard buffer).
bool Any_Key_Held();

#endif
