#include "platform/input/device_events.h"

#include <allegro.h>
#include <SDL.h>

#include "platform/input/input_seam.h"
#include "platform/input/key_names.h"
#include "platform/process/close_button.h"
#include "platform/process/utf8_characters.h"
#include "platform/screen/display.h"
#include "platform/sound/sound_device.h"

namespace {

// The key of the last press, for the text it types: the game tells a typed key from a
// repeat of one held by its key number.
int last_pressed = 0;

// The character readkey gives with a key that types no text.
int Control_Character(int scancode)
{
    switch (scancode) {
    case KEY_ENTER: case KEY_ENTER_PAD: return '\r';
    case KEY_BACKSPACE: return '\b';
    case KEY_ESC: return 27;
    case KEY_TAB: return '\t';
    default: return 0;
    }
}

void Key(const SDL_KeyboardEvent& event, bool down)
{
    const int scancode = Scancode_Of_Sdl_Key(event.keysym.scancode);
    // Alt+Enter swaps full screen and a window, and is no Enter of the game's.
    if (down && scancode == KEY_ENTER && (event.keysym.mod & KMOD_ALT)) {
        if (!event.repeat) Display_Switch_Mode();
        return;
    }
    if (scancode == 0) return;
    key[scancode] = down ? 1 : 0;
    if (!down) return;
    last_pressed = scancode;
    // Keys that type text come as text; the rest, with their repeats, as readkey has them.
    const SDL_Keycode symbol = event.keysym.sym;
    const bool types_text = symbol >= SDLK_SPACE && symbol < SDLK_DELETE && !(event.keysym.mod & KMOD_CTRL);
    if (!types_text) Input_Queue_Key(scancode << 8 | Control_Character(scancode));
}

// Each character typed, as readkey has it: with its key and its Latin-1 code; the
// characters beyond Latin-1 come with none, which no entry takes.
void Text(const char* text)
{
    const std::string typed = text;
    for (std::size_t at = 0; at < typed.size();) {
        std::size_t length = 0;
        const long point = Utf8_Code_Point(typed, at, length);
        Input_Queue_Key(last_pressed << 8 | (point > 0 && point <= 0xFF ? static_cast<int>(point) : 0));
        at += length;
    }
}

void Pointer(int x, int y)
{
    int picture_x = 0, picture_y = 0;
    Display_Picture_Point(x, y, picture_x, picture_y);
    mouse_x = picture_x;
    mouse_y = picture_y;
}

// The library's bits: the left button 1, the right 2, the middle 4.
int Button_Bit(Uint8 button)
{
    return button == SDL_BUTTON_LEFT ? 1 : button == SDL_BUTTON_RIGHT ? 2 : button == SDL_BUTTON_MIDDLE ? 4 : 0;
}

void Window(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: Display_Window_Changed(); break;
    case SDL_WINDOWEVENT_ENTER: Display_Pointer_On_Window(true); break;
    case SDL_WINDOWEVENT_LEAVE: Display_Pointer_On_Window(false); break;
    case SDL_WINDOWEVENT_CLOSE: Request_Close(); break;
    default: break;
    }
}

void Take(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: Request_Close(); break;
    case SDL_WINDOWEVENT: Window(event.window); break;
    case SDL_KEYDOWN: Key(event.key, true); break;
    case SDL_KEYUP: Key(event.key, false); break;
    case SDL_TEXTINPUT: Text(event.text.text); break;
    case SDL_MOUSEMOTION: Pointer(event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
        Pointer(event.button.x, event.button.y);
        mouse_b |= Button_Bit(event.button.button);
        break;
    case SDL_MOUSEBUTTONUP: mouse_b &= ~Button_Bit(event.button.button); break;
    case SDL_AUDIODEVICEREMOVED:
        if (!event.adevice.iscapture) Sound_Device_Lost();
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: Display_Window_Changed(); break;
    default: break;
    }
}

} // namespace

void Take_Device_Events()
{
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_PumpEvents();
    // Every event but the joysticks' and the pads', which are theirs to take.
    SDL_Event events[64];
    for (const auto& [first, last] : {std::pair<Uint32, Uint32>{SDL_FIRSTEVENT, SDL_JOYAXISMOTION - 1},
                                      std::pair<Uint32, Uint32>{SDL_CONTROLLERDEVICEREMAPPED + 1, SDL_LASTEVENT}}) {
        int got;
        while ((got = SDL_PeepEvents(events, 64, SDL_GETEVENT, first, last)) > 0)
            for (int i = 0; i < got; ++i) Take(events[i]);
    }
}
