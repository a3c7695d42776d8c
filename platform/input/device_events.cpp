#include "platform/input/device_events.h"

#include <allegro.h>
#include <SDL.h>
#include <vector>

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

// The game reads keys and buttons as held state once a pass: one let go in the same look
// as it was pressed (a quick tap) stays held until a look at least this much later.
constexpr Uint32 TAP_HELD_MS = 10;
struct TapTYPE
{
    int key;          // the library's scancode, or 0 for a mouse button
    int button_bit;   // the library's bit of that button, or 0 for a key
    Uint32 pressed_ms;
    bool let_go;
};
std::vector<TapTYPE> taps;

void Let_Go(int scancode, int button_bit)
{
    for (TapTYPE& tap : taps)
        if (tap.key == scancode && tap.button_bit == button_bit && SDL_GetTicks() - tap.pressed_ms < TAP_HELD_MS) {
            tap.let_go = true;
            return;
        }
    if (scancode) key[scancode] = 0;
    else mouse_b &= ~button_bit;
}

void Press(int scancode, int button_bit)
{
    if (scancode) key[scancode] = 1;
    else mouse_b |= button_bit;
    taps.push_back({scancode, button_bit, SDL_GetTicks(), false});
}

// Taps held long enough are let go; the rest wait.
void Let_Go_Of_Old_Taps()
{
    std::vector<TapTYPE> waiting;
    for (const TapTYPE& tap : taps) {
        if (SDL_GetTicks() - tap.pressed_ms < TAP_HELD_MS) waiting.push_back(tap);
        else if (tap.let_go && tap.key) key[tap.key] = 0;
        else if (tap.let_go) mouse_b &= ~tap.button_bit;
    }
    taps.swap(waiting);
}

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
    if (!down) {
        Let_Go(scancode, 0);
        return;
    }
    if (!event.repeat) Press(scancode, 0);
    last_pressed = scancode;
    // Keys that type text come as text; the rest but the modifiers (which type nothing for
    // the library either), with their repeats, as readkey has them.
    const SDL_Keycode symbol = event.keysym.sym;
    const bool types_text = symbol >= SDLK_SPACE && symbol < SDLK_DELETE && !(event.keysym.mod & KMOD_CTRL);
    if (!types_text && scancode < KEY_MODIFIERS) Input_Queue_Key(scancode << 8 | Control_Character(scancode));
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
    Display_Pointer_Moved(x, y);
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
    case SDL_WINDOWEVENT_LEAVE: Display_Pointer_Left(); break;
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
        Press(0, Button_Bit(event.button.button));
        break;
    case SDL_MOUSEBUTTONUP: Let_Go(0, Button_Bit(event.button.button)); break;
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
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    Let_Go_Of_Old_Taps();
    SDL_PumpEvents();
    // Every event but the joysticks' and the pads' (0x600 to 0x6ff), which are theirs to take.
    SDL_Event events[64];
    for (const auto& [first, last] : {std::pair<Uint32, Uint32>{SDL_FIRSTEVENT, SDL_JOYAXISMOTION - 1},
                                      std::pair<Uint32, Uint32>{SDL_FINGERDOWN, SDL_LASTEVENT}}) {
        int got;
        while ((got = SDL_PeepEvents(events, 64, SDL_GETEVENT, first, last)) > 0)
            for (int i = 0; i < got; ++i) Take(events[i]);
    }
}
