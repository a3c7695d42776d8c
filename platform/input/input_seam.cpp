#include "platform/input/input_seam.h"

#include <allegro.h>
#include <deque>

#include "platform/input/pads.h"

namespace {

InputScript input_script;
long script_polls = 0;
std::deque<int> scripted_keys;

void Run_Script()
{
    if (input_script) input_script(script_polls++);
}

} // namespace

// The pads are polled with the keyboard everywhere: the menus and boxes answer the pad too.
void Input_Poll_Keyboard()
{
    poll_keyboard();
    Pads_Poll();
    Run_Script();
}

void Input_Poll_Mouse()
{
    poll_mouse();
    Run_Script();
}

bool Input_Key(int scancode)
{
    return key[scancode] != 0;
}

bool Input_Keypressed()
{
    if (input_script) return !scripted_keys.empty();
    return keypressed() != 0;
}

int Input_Readkey()
{
    if (input_script) {
        if (scripted_keys.empty()) return 0;
        int keycode = scripted_keys.front();
        scripted_keys.pop_front();
        return keycode;
    }
    return readkey();
}

void Input_Clear_Keybuf()
{
    if (input_script) scripted_keys.clear();
    else clear_keybuf();
}

void Set_Input_Script(InputScript script)
{
    input_script = std::move(script);
    script_polls = 0;
    scripted_keys.clear();
}

void Clear_Input_Script()
{
    Set_Input_Script(nullptr);
}

void Input_Queue_Key(int keycode)
{
    scripted_keys.push_back(keycode);
}
