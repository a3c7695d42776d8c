#include "frontend/fresh_presses.h"

#include <algorithm>

#include <allegro.h>

#include "platform/input/input_seam.h"
#include "platform/input/pad_state.h"

FreshPressesTYPE::FreshPressesTYPE()
    : myHeldPadButtons(Pad_Buttons_Held()), myHeldMouseButtons(mouse_b)
{
    for (int scancode = 1; scancode < KEY_MAX; ++scancode)
        if (Input_Key(scancode)) myHeldKeys.push_back(scancode);
}

int FreshPressesTYPE::Next_Key()
{
    while (Input_Keypressed()) {
        const int code = Input_Readkey();
        if (std::find(myHeldKeys.begin(), myHeldKeys.end(), code >> 8) == myHeldKeys.end()) return code;
    }
    // Only once the buffer is read does a key let go leave the list: the repeats it left
    // there while it was held are no press either.
    myHeldKeys.erase(std::remove_if(myHeldKeys.begin(), myHeldKeys.end(),
                                    [](int scancode) { return !Input_Key(scancode); }),
                     myHeldKeys.end());
    return 0;
}

bool FreshPressesTYPE::Button_Pressed()
{
    const std::uint64_t pad = Pad_Buttons_Held();
    myHeldPadButtons &= pad;
    const int mouse = mouse_b;
    myHeldMouseButtons &= mouse;
    return (pad & ~myHeldPadButtons) != 0 || (mouse & ~myHeldMouseButtons) != 0;
}

bool FreshPressesTYPE::Any()
{
    return Next_Key() != 0 || Button_Pressed();
}
