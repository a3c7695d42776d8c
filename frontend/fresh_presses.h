#ifndef STRATOFIRE_FRONTEND_FRESH_PRESSES_H
#define STRATOFIRE_FRONTEND_FRESH_PRESSES_H

// What counts as a press for a wait or an entry that has just opened. A key, pad button or
// mouse button already held then (fire, an arrow, the button that ended the last screen)
// counts only once let go and pressed again; nor do the repeats a held key leaves in the
// keyboard buffer, also those still there once it is let go. Read after the polls, through
// the input seam; the mouse's buttons are the library's `mouse_b`, kept by its own thread.

#include <cstdint>
#include <vector>

class FreshPressesTYPE
{
public:
    // Notes what is held now.
    FreshPressesTYPE();

    // The next key in the keyboard buffer that is no repeat of a key held at the start (its
    // readkey code), or 0 once the buffer is empty.
    int Next_Key();
    // A pad button or a mouse button pressed since the start.
    bool Button_Pressed();
    // Either: the buffer is emptied as far as its first fresh key.
    bool Any();

private:
    std::vector<int> myHeldKeys;
    std::uint64_t myHeldPadButtons;
    int myHeldMouseButtons;
};

#endif
