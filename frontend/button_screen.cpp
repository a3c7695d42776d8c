#include "frontend/button_screen.h"

#include "assets/bmp_check.h"
#include "assets/sound_effects.h"
#include "core/constants.h"
#include "gameplay/globals.h"

namespace {

constexpr int COLUMN_X = 36;
constexpr int COLUMN_Y = 230;
constexpr int PICTURE_X = 22;
constexpr int PICTURE_Y = 100;

} // namespace

ButtonScreenTYPE::ButtonScreenTYPE(const char* images, int picture_image, const char* title)
{
    myBeep = Load_Sound("sound/menuitem.wav");
    myImages.LoadImages(images);
    myTitle = Load_Checked_Bmp(title, MenuPal);
    myBuffer = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    clear(myBuffer);
    Light(0);
    draw_sprite(myBuffer, myImages.GetImage(picture_image), PICTURE_X, PICTURE_Y);
}

void ButtonScreenTYPE::Show()
{
    show_mouse(myBuffer);
    myScreen.Show(myBuffer);
}

void ButtonScreenTYPE::Light(int button)
{
    draw_sprite(myBuffer, myImages.GetImage(button), COLUMN_X, COLUMN_Y);
}

void ButtonScreenTYPE::Click()
{
    Play_Sound(myBeep, 127, 127, 1000, 0);
}

void ButtonScreenTYPE::Box_Answered()
{
    myGate.Rearm();
    myScreen.Forget();
}

void ButtonScreenTYPE::Leave()
{
    if (myLeft) return;
    myLeft = true;
    Release_Sound(myBeep);
    fade_out(5);
    show_mouse(nullptr);
    destroy_bitmap(myBuffer);
    if (myTitle) destroy_bitmap(myTitle);
}
