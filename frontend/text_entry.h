#ifndef STRATOFIRE_FRONTEND_TEXT_ENTRY_H
#define STRATOFIRE_FRONTEND_TEXT_ENTRY_H

// What a prompt's line holds while it is typed: the letters and digits typed so far and,
// where a pad may pick letters, the pad's letter at the cursor. Up and down step that
// letter through A-Z then 0-9 and round (it starts at A; up goes forward), right keeps it
// and starts the next place at A, left goes back onto the letter before and takes the one
// at the cursor away. A letter typed on the keyboard takes the cursor's place and hides the
// pad's letter until the pad moves again. At most `length` characters are shown.

#include "additional/apstring.h"

class TextEntryTYPE
{
public:
    // `pad_letter`: the pad's letter is there from the start (a pad is in use).
    TextEntryTYPE(int length, bool pad_letter);

    void Type(char ch);        // an accepted character, at the cursor
    void Erase();              // Backspace: the last character typed
    void Step(int step);       // up (1) and down (-1)
    void Next();               // right
    void Back();               // left

    // What Enter takes: the characters typed, without the pad's letter.
    const apstring& Typed() const { return myTyped; }
    // What the pad's button takes: all that is shown.
    apstring Shown() const;
    // The pad's letter at the cursor, or 0 while none shows.
    char Pad_Letter() const { return myLetterShown ? myLetter : 0; }

private:
    // Shows the pad's letter at the cursor, as `letter`, where there is room for it.
    void Show_Letter(char letter);

    int myLength;
    apstring myTyped;
    char myLetter = 'A';
    bool myLetterShown = false;
};

#endif
