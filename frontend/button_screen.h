#ifndef STRATOFIRE_FRONTEND_BUTTON_SCREEN_H
#define STRATOFIRE_FRONTEND_BUTTON_SCREEN_H

#include <allegro.h>

#include "assets/animation.h"
#include "frontend/press_gate.h"
#include "frontend/screen_copy.h"

// What the options and high-score screens share: an off-screen buffer with a column of
// buttons (its picture shows the button under the pointer lit) and a side picture, the
// menu beep, the one-press gate and the copy of changed areas to the screen. Made when
// the screen opens; Leave (or the destructor) fades out and hands everything back.
class ButtonScreenTYPE
{
public:
    // `images`: the screen's picture list (0: no button lit, 1 on: each button lit, and
    // `picture_image`, the side picture). `title`: a picture loaded for its palette,
    // which becomes the menu palette; it is not shown.
    ButtonScreenTYPE(const char* images, int picture_image, const char* title);
    ~ButtonScreenTYPE() { Leave(); }
    ButtonScreenTYPE(const ButtonScreenTYPE&) = delete;
    ButtonScreenTYPE& operator=(const ButtonScreenTYPE&) = delete;

    BITMAP* Buffer() const { return myBuffer; }

    // The pointer onto the buffer, and what changed onto the screen.
    void Show();
    // The column with `button` lit (0: none).
    void Light(int button);
    void Click();
    // True once the press that opened the screen (or answered a box) has been let go.
    bool Ready() { return myGate.Ready(); }
    // A box was answered over the screen: its press may still be held, and it drew on
    // the screen itself.
    void Box_Answered();

    // The beep released, a fade to black, the pointer off the buffer (the menu shows it on
    // its own again), the buffer and the title freed. Once only.
    void Leave();

private:
    SAMPLE* myBeep;
    AnimationTYPE myImages;
    BITMAP* myTitle;
    BITMAP* myBuffer;
    PressGateTYPE myGate;
    ScreenCopyTYPE myScreen;
    bool myLeft = false;
};

#endif
