#include "platform/input/pads.h"

#include <SDL.h>

#include <cstdio>
#include <vector>

#include "platform/input/pad_state.h"

static_assert(SDL_CONTROLLER_BUTTON_A == static_cast<int>(PadButtonEnum::a) &&
                  SDL_CONTROLLER_BUTTON_START == static_cast<int>(PadButtonEnum::start) &&
                  SDL_CONTROLLER_BUTTON_DPAD_RIGHT == static_cast<int>(PadButtonEnum::dpright) &&
                  SDL_CONTROLLER_BUTTON_MAX == PAD_BUTTONS,
              "the standard buttons in SDL's order");
static_assert(SDL_CONTROLLER_AXIS_LEFTX == static_cast<int>(PadAxisEnum::leftx) &&
                  SDL_CONTROLLER_AXIS_TRIGGERRIGHT == static_cast<int>(PadAxisEnum::righttrigger) &&
                  SDL_CONTROLLER_AXIS_MAX == PAD_AXES,
              "the standard axes in SDL's order");

namespace {

// More pads than this at once are left alone: nobody plays with more, and a device that
// comes and goes without end cannot make the list grow.
constexpr std::size_t MOST_PADS = 16;

struct OpenPadTYPE
{
    SDL_JoystickID id = -1;
    SDL_GameController* controller = nullptr;  // null: a plain joystick
    SDL_Joystick* joystick = nullptr;          // the controller's own joystick, or the plain one
    PadAxesTYPE axes;
};

bool started = false;
std::vector<OpenPadTYPE> pads;
std::vector<SDL_JoystickID> refused;  // said once, not tried again
PadRumblesTYPE rumbles;

void Open_Pad(int device)
{
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
    if (id < 0 || pads.size() >= MOST_PADS) return;
    for (const OpenPadTYPE& pad : pads)
        if (pad.id == id) return;
    for (SDL_JoystickID gone : refused)
        if (gone == id) return;
    OpenPadTYPE pad;
    pad.id = id;
    if (SDL_IsGameController(device)) {
        pad.controller = SDL_GameControllerOpen(device);
        if (pad.controller) pad.joystick = SDL_GameControllerGetJoystick(pad.controller);
    } else {
        pad.joystick = SDL_JoystickOpen(device);
    }
    if (!pad.joystick) {
        const char* name = SDL_JoystickNameForIndex(device);
        std::fprintf(stderr, "stratofire: the pad \"%s\" cannot be opened (%s); it is left out\n", name ? name : "?",
                     SDL_GetError());
        if (refused.size() < 64) refused.push_back(id);
        return;
    }
    pads.push_back(pad);
}

// Every device not open yet: an added event's index may have moved on by the time it is
// read, when another device went in between.
void Open_New_Pads()
{
    const int devices = SDL_NumJoysticks();
    for (int device = 0; device < devices; ++device) Open_Pad(device);
}

void Close_Pad(const OpenPadTYPE& pad)
{
    if (pad.controller) SDL_GameControllerClose(pad.controller);
    else SDL_JoystickClose(pad.joystick);
}

void Remove_Pad(SDL_JoystickID id)
{
    for (auto pad = pads.begin(); pad != pads.end(); ++pad) {
        if (pad->id != id) continue;
        Close_Pad(*pad);
        pads.erase(pad);
        ++Pad_State().removed;
        return;
    }
}

void Take_Pad_Events()
{
    SDL_Event events[64];
    int count;
    bool added = false;
    // Only the joystick and controller events, 0x600 to 0x6ff: whatever else is queued
    // belongs to others.
    while ((count = SDL_PeepEvents(events, 64, SDL_GETEVENT, SDL_JOYAXISMOTION, SDL_FINGERDOWN - 1)) > 0) {
        for (int i = 0; i < count; ++i) {
            if (events[i].type == SDL_JOYDEVICEADDED) added = true;
            else if (events[i].type == SDL_JOYDEVICEREMOVED) Remove_Pad(events[i].jdevice.which);
        }
        if (count < 64) break;
    }
    if (added) Open_New_Pads();
}

std::uint32_t Numbered_Buttons(SDL_Joystick* joystick)
{
    std::uint32_t held = 0;
    const int buttons = SDL_JoystickNumButtons(joystick);
    for (int n = 0; n < buttons && n < PAD_NUMBERED_BUTTONS; ++n)
        if (SDL_JoystickGetButton(joystick, n)) held |= std::uint32_t{1} << n;
    return held;
}

// A joystick without a mapping: its first stick and hat, its buttons 0 to 3 as a, b, x, y.
void Read_Plain_Joystick(SDL_Joystick* joystick, std::uint32_t& buttons, std::array<int, PAD_AXES>& axes)
{
    const PadButtonEnum first_four[] = {PadButtonEnum::a, PadButtonEnum::b, PadButtonEnum::x, PadButtonEnum::y};
    for (int n = 0; n < 4 && n < SDL_JoystickNumButtons(joystick); ++n)
        if (SDL_JoystickGetButton(joystick, n)) buttons |= Button_Bit(first_four[n]);
    if (SDL_JoystickNumAxes(joystick) >= 2) {
        axes[static_cast<int>(PadAxisEnum::leftx)] = SDL_JoystickGetAxis(joystick, 0);
        axes[static_cast<int>(PadAxisEnum::lefty)] = SDL_JoystickGetAxis(joystick, 1);
    }
    if (SDL_JoystickNumHats(joystick) >= 1) {
        const Uint8 hat = SDL_JoystickGetHat(joystick, 0);
        if (hat & SDL_HAT_UP) buttons |= Button_Bit(PadButtonEnum::dpup);
        if (hat & SDL_HAT_DOWN) buttons |= Button_Bit(PadButtonEnum::dpdown);
        if (hat & SDL_HAT_LEFT) buttons |= Button_Bit(PadButtonEnum::dpleft);
        if (hat & SDL_HAT_RIGHT) buttons |= Button_Bit(PadButtonEnum::dpright);
    }
}

void Read_Pads()
{
    PadStateTYPE& state = Pad_State();
    state.pads = static_cast<int>(pads.size());
    state.buttons = state.numbered = state.pushed = 0;
    for (OpenPadTYPE& pad : pads) {
        std::array<int, PAD_AXES> axes{};
        std::uint32_t buttons = 0;
        if (pad.controller) {
            for (int b = 0; b < PAD_BUTTONS; ++b)
                if (SDL_GameControllerGetButton(pad.controller, static_cast<SDL_GameControllerButton>(b)))
                    buttons |= std::uint32_t{1} << b;
            for (int a = 0; a < PAD_AXES; ++a)
                axes[static_cast<std::size_t>(a)] =
                    SDL_GameControllerGetAxis(pad.controller, static_cast<SDL_GameControllerAxis>(a));
        } else {
            Read_Plain_Joystick(pad.joystick, buttons, axes);
        }
        state.buttons |= buttons;
        state.numbered |= Numbered_Buttons(pad.joystick);
        state.pushed |= pad.axes.Pushed(axes);
    }
}

} // namespace

void Pads_Start(std::ostream& messages)
{
    if (started) return;
    // The pads are read whichever window has the focus, as the kernel's joystick devices
    // always were.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        messages << "stratofire: the pads cannot be read (" << SDL_GetError() << "); the keyboard and mouse play\n";
        return;
    }
    started = true;
}

void Pads_Stop()
{
    if (!started) return;
    for (const OpenPadTYPE& pad : pads) Close_Pad(pad);
    pads.clear();
    refused.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    // What SDL keeps for itself (its D-Bus connection) goes only with SDL_Quit: the last
    // part of SDL to stop calls it.
    if (SDL_WasInit(0) == 0) SDL_Quit();
    started = false;
    Pad_State() = PadStateTYPE();
}

bool Add_Pad_Mapping(const std::string& line, std::string& why)
{
    if (!started) return true;  // no pads to lay out: said once at the start
    // A mapping file shared between systems holds lines for the others too, as SDL's own
    // file reader knows: those are passed over.
    const std::string::size_type platform = line.find("platform:");
    if (platform != std::string::npos &&
        line.compare(platform + 9, line.find(',', platform) - platform - 9, SDL_GetPlatform()) != 0)
        return true;
    if (SDL_GameControllerAddMapping(line.c_str()) >= 0) return true;
    why = SDL_GetError();
    return false;
}

void Pads_Poll()
{
    if (!started) return;
    Take_Pad_Events();
    Read_Pads();
}

void Pad_Rumble(std::uint16_t strength, std::uint32_t ms)
{
    ++rumbles.asked;
    rumbles.strength = strength;
    rumbles.ms = ms;
    for (const OpenPadTYPE& pad : pads) {
        if (pad.controller) SDL_GameControllerRumble(pad.controller, strength, strength, ms);
        else SDL_JoystickRumble(pad.joystick, strength, strength, ms);
    }
}

const PadRumblesTYPE& Pad_Rumbles()
{
    return rumbles;
}
