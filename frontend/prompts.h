#ifndef STRATOFIRE_FRONTEND_PROMPTS_H
#define STRATOFIRE_FRONTEND_PROMPTS_H

// Modal prompt boxes of the front end. Each draws a 200 x 100 box at (xcoord, ycoord)
// into the caller's 640 x 480 buffer, copies the whole buffer to the screen on every
// pass and returns once answered, leaving the box's rectangle filled with colour 0 in
// the buffer (the screen keeps showing it until the caller's next copy).

#include <allegro.h>

#include "additional/apstring.h"

// Asks for up to `length` letters (A-Z, a-z) and digits; Backspace deletes one per press
// and repeats while held, Enter (or the pad's choose button) ends. Nothing typed or held
// before the box opened reaches it. With `pad_letters` and a pad in use, the pad can pick
// the letters too (frontend/text_entry.h): its letter at the cursor shows at twice the
// font's size in a frame, and choose takes it with the rest, where Enter takes only what was
// typed.
// The result may be empty. The prompt cannot be cancelled.
apstring GetText(BITMAP* draw_buffer, const char* msg, const char* query, int xcoord, int ycoord, int length,
                 bool pad_letters = false);

// 10 to the power num; 1 for num of 0 or less.
int pow10(int num);

// Asks with GetText until the answer holds digits only and returns its value; an empty
// answer is 0. Range checks are the caller's.
int GetNum(BITMAP* draw_buffer, const char* msg, const char* query, int xcoord, int ycoord, int length);

// Asks a yes/no question: a click on "Yes" is true, on "No" false. The keys and the pad
// answer too: a frame starts on "Yes", Left (or the stick) puts it there and Right on
// "No"; choose (Enter) gives the framed answer, back (Esc) is no.
bool Confirm(BITMAP* draw_buffer, const char* query, int xcoord, int ycoord);

// Tells the player something went wrong and waits until Enter, Esc, choose, back or a
// click acknowledges it.
void Notice(BITMAP* draw_buffer, const char* msg, int xcoord, int ycoord);

#endif
