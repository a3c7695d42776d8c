/*
 * A front-end screen with a column of buttons. The constructor draws the side picture and the
 * unlit column into an off-screen buffer once. Each Choice call moves the highlight from the
 * pointer and the keyboard steps, then redraws the column. Show puts the buffer on screen with the
 * pointer. A sideways step on a lit button inside the range set by Step_Across_On does not move
 * the highlight. Instead it is stored in myAcrossButton and myAcross for the caller. Leave frees
 * the sound and bitmaps and is safe to call twice.
 */
#include "frontend/button_screen.h"

#include "assets/bmp_check.h"
#include "assets/sound_effects.h"
#include "core/constants.h"
#include "core/data_files.h"
#include "core/screen_layout.h"
#include "gameplay/globals.h"
#include "gameplay/input_actions.h"
#include "platform/screen/display.h"

ButtonScreenTYPE::ButtonScreenTYPE(const char* images, int buttons, int picture_image, const char* title)
    : myHighlight(buttons)
{
    myBeep = Load_Sound(MENU_ITEM_SOUND);
    myImages.LoadImages(images);
    // The title picture is loaded with MenuPal and is not drawn here.
    myTitle = Load_Checked_Bmp(title, MenuPal);
    myBuffer = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    clear(myBuffer);
    // Image 0 is the column with no button lit. It is drawn after the clear so it is not wiped.
    Light(0);
    draw_sprite(myBuffer, myImages.GetImage(picture_image), SCREEN_PICTURE_PLACE.x, SCREEN_PICTURE_PLACE.y);
}

void ButtonScreenTYPE::Show()
{
    Show_Picture_And_Pointer(myBuffer);
}

void ButtonScreenTYPE::Light(int button)
{
    draw_sprite(myBuffer, myImages.GetImage(button), BUTTON_COLUMN_PLACE.x, BUTTON_COLUMN_PLACE.y);
}

void ButtonScreenTYPE::Step_Across_On(int first, int last)
{
    myAcrossFirst = first;
    myAcrossLast = last;
}

int ButtonScreenTYPE::Choice(int pointer_button, bool ready)
{
    int step = mySteps.Step();
    const int lit = myHighlight.Lit();
    const bool across = lit >= myAcrossFirst && lit <= myAcrossLast && mySteps.Across() != 0;
    myAcrossButton = across ? lit : 0;
    myAcross = across ? mySteps.Across() : 0;
    // A sideways step cancels the vertical step, so the highlight stays on the button being
    // adjusted.
    if (across) step = 0;
    myHighlight.Update(pointer_button, mouse_x, mouse_y, step);
    Light(myHighlight.Lit());
    // The highlight still follows input while not ready, but nothing can be chosen yet.
    if (!ready) return 0;
    // Holding the left mouse button over a button takes precedence over the keyboard's choose
    // action.
    if (pointer_button != 0 && (mouse_b & 1)) return pointer_button;
    if (!Input_Action_Held(ActionEnum::choose)) return 0;
    const int chosen = myHighlight.Choose();
    if (chosen == 0) myGate.Rearm();  // the first button is lit: the next press chooses it
    return chosen;
}

bool ButtonScreenTYPE::Back(bool ready) const
{
    return ready && Input_Action_Held(ActionEnum::back);
}

void ButtonScreenTYPE::Click()
{
    Click_At(127);
}

void ButtonScreenTYPE::Click_At(int volume)
{
    Play_Sound(myBeep, volume, 127, 1000, 0);
}

void ButtonScreenTYPE::Box_Answered()
{
    myGate.Rearm();
}

void ButtonScreenTYPE::Leave()
{
    // This guard stops a second Leave from destroying the bitmaps again.
    if (myLeft) return;
    myLeft = true;
    Release_Sound(myBeep);
    Fade_Out(5);
    destroy_bitmap(myBuffer);
    if (myTitle) destroy_bitmap(myTitle);
}
