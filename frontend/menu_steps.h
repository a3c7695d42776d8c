#ifndef STRATOFIRE_FRONTEND_MENU_STEPS_H
#define STRATOFIRE_FRONTEND_MENU_STEPS_H

// The keys and the pad that move a highlight through a screen's items: Up and Left step
// back, Down, Right and Tab step on; the stick and the direction pad count as the arrows
// (they are play's up, down, left and right). They are read as held state once a pass,
// and the passes run unpaced: each push steps once, however long it is held.
class MenuStepsTYPE
{
public:
    // -1, 0 or 1 by the state of the last poll.
    int Step();
    // Of the same poll, Left and Right alone: -1, 0 or 1 (a push that Step also counts).
    int Across() const { return myAcross; }

private:
    // Taken as held when the screen opens: an arrow or a stick still pushed from before
    // (steering in play) is no push here.
    bool myBackHeld = true;
    bool myOnHeld = true;
    bool myLeftHeld = true;
    bool myRightHeld = true;
    int myAcross = 0;
};

#endif
