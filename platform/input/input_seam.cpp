#include "platform/input/input_seam.h"

#include <allegro.h>
#include <deque>

#include "platform/input/device_events.h"
#include "platform/input/pads.h"

namespace {

InputScript input_script;
long script_polls = 0;
constexpr std::size_t TYPED_KEYS_KEPT = 64;
std::deque<int> typed_keys;

void Run_Script()
{
    if (input_script) input_script(script_polls++);
}

} // namespace

// The pads are polled with the keyboard everywhere: the menus and boxes answer the pad too.
// One pump of SDL's queue serves both.
void Input_Poll_Keyboard()
{
    Take_Device_Events();
    Pads_Poll();
    Run_Script();
}

void Input_Poll_Mouse()
{
    Take_Device_Events();
    Run_Script();
}

bool Input_Key(int scancode)
{
    return key[scancode] != 0;
}

bool Input_Keypressed()
{
    return !typed_keys.empty();
}

int Input_Readkey()
{
    if (typed_keys.empty()) return 0;
    const int keycode = typed_keys.front();
    typed_keys.pop_front();
    return keycode;
}

void Input_Clear_Keybuf()
{
    typed_keys.clear();
}

void Set_Input_Script(InputScript script)
{
    input_script = std::move(script);
    script_polls = 0;
    typed_keys.clear();
}

void Clear_Input_Script()
{
    Set_Input_Script(nullptr);
}

void Input_Queue_Key(int keycode)
{
    // As the library's keyboard buffer: a full one takes no more.
    if (typed_keys.size() < TYPED_KEYS_KEPT) typed_keys.push_back(keycode);
}
