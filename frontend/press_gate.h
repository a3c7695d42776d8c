#ifndef STRATOFIRE_FRONTEND_PRESS_GATE_H
#define STRATOFIRE_FRONTEND_PRESS_GATE_H

// The front end reads Enter, Esc, the left mouse button and the keys and pad buttons that
// choose and go back as held state. A press that ended the previous screen or box (or fire
// held in play) is usually still down when the next one opens, and would act there again.
// Each dialog and screen therefore keeps a gate that opens only once all of them have been
// seen up; until then it draws as usual but does not act.
class PressGateTYPE
{
public:
    PressGateTYPE() : myOpen(false) {}

    // True once Enter, Esc, the left button, choose and back were all up at some call since
    // the gate was made or last closed. Reads the state of the last poll.
    bool Ready();

    // Close the gate again, e.g. after a nested box returned on a press that may still be held.
    void Rearm() { myOpen = false; }

private:
    bool myOpen;
};

// The menu, the dialogs and the screens sleep between two passes until the next frame
// boundary (gameplay/tick.h).
void Yield_Pass();

#endif
