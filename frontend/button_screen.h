#ifndef STRATOFIRE_FRONTEND_BUTTON_SCREEN_H
#define STRATOFIRE_FRONTEND_BUTTON_SCREEN_H

#include <allegro.h>

#include "assets/animation.h"
#include "frontend/highlight.h"
#include "frontend/menu_steps.h"
#include "frontend/press_gate.h"

// What the options and high-score screens share: an off-screen buffer with a column of
// buttons (its picture shows the button under the pointer, or the one the keys or the pad
// moved to, lit) and a side picture, the menu beep and the one-press gate. Made when the
// screen opens; Leave (or the destructor) fades out and hands everything back.
class ButtonScreenTYPE
{
public:
    // `images`: the screen's picture list (0: no button lit, 1 to `buttons`: each button
    // lit, and `picture_image`, the side picture). `title`: a picture loaded for its
    // palette, which becomes the menu palette; it is not shown.
    ButtonScreenTYPE(const char* images, int buttons, int picture_image, const char* title);
    ~ButtonScreenTYPE() { Leave(); }
    ButtonScreenTYPE(const ButtonScreenTYPE&) = delete;
    ButtonScreenTYPE& operator=(const ButtonScreenTYPE&) = delete;

    BITMAP* Buffer() const { return myBuffer; }

    // The buffer with the pointer over it onto the screen.
    void Show();
    // The column with `button` lit (0: none).
    void Light(int button);
    void Click();
    // The click at `volume` (0 to 255) rather than its own.
    void Click_At(int volume);
    // True once the press that opened the screen (or answered a box) has been let go.
    bool Ready() { return myGate.Ready(); }
    // Once a pass, after the polls and Ready: lights the button under the pointer or the
    // one the keys or the pad moved to, and tells the button chosen at this pass (clicked,
    // or taken with choose: Enter, the pad's button), or 0. `pointer_button`: the button
    // under the pointer, or 0.
    int Choice(int pointer_button, bool ready);
    // Back (Esc, the pad's back button) is held and the gate is open.
    bool Back(bool ready) const;
    // Left and Right (the arrows, the stick, the direction pad) on a button from `first` to
    // `last`, lit, step a value of the screen's instead of the highlight (none by default).
    void Step_Across_On(int first, int last);
    // Of the last Choice: the button Left or Right was pushed on (0: none) and which way, -1
    // or 1.
    int Across_Button() const { return myAcrossButton; }
    int Across() const { return myAcross; }
    // A box was answered over the screen: its press may still be held.
    void Box_Answered();

    // The beep released, a fade to black, the buffer and the title freed. Once only.
    void Leave();

private:
    SAMPLE* myBeep;
    AnimationTYPE myImages;
    BITMAP* myTitle;
    BITMAP* myBuffer;
    PressGateTYPE myGate;
    HighlightTYPE myHighlight;
    MenuStepsTYPE mySteps;
    int myAcrossFirst = 0, myAcrossLast = -1;
    int myAcrossButton = 0, myAcross = 0;
    bool myLeft = false;
};

#endif
