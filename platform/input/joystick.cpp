#include "platform/input/joystick.h"

#include <allegro.h>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

bool driver_installed = false;
std::function<bool()> device_check;
bool device_gone = false;

// Whether each stick rested in its centre when the joystick was first read. The library
// pairs a pad's axes into sticks in the kernel's order, so on a pad without direction-pad
// axes the last pair may hold a trigger, which rests at one end: such a pair is not taken
// for a direction pad.
bool rest_noted = false;
bool rested_centred[MAX_JOYSTICK_STICKS];

int Sticks(const JOYSTICK_INFO& pad)
{
    return pad.num_sticks < MAX_JOYSTICK_STICKS ? pad.num_sticks : MAX_JOYSTICK_STICKS;
}

void Note_Rest()
{
    const JOYSTICK_INFO& pad = joy[0];
    for (int s = 0; s < MAX_JOYSTICK_STICKS; ++s) {
        rested_centred[s] = s < Sticks(pad);
        for (int a = 0; a < 2; ++a)
            if (std::abs(pad.stick[s].axis[a].pos) > JOYSTICK_DEAD_ZONE) rested_centred[s] = false;
    }
    rest_noted = true;
}

// A stick of two signed axes leaning past the dead zone along `axis` (0 across, 1 up and
// down) towards `sign`. Digital pads report their ends, -128 and 128, here too.
bool Leans(const JOYSTICK_STICK_INFO& stick, int axis, int sign)
{
    if (stick.num_axis < 2 || (stick.flags & JOYFLAG_UNSIGNED)) return false;
    int pos = stick.axis[axis].pos;
    return sign < 0 ? pos < -JOYSTICK_DEAD_ZONE : pos > JOYSTICK_DEAD_ZONE;
}

// The device the library opened for the first joystick: its own setting, else the first
// of the two places it looks. Empty when none can be told.
std::string First_Joystick_Device()
{
    for (const char* setting : {"joystick_device_0", "joystick_device"}) {
        const char* configured = get_config_string("joystick", setting, nullptr);
        if (configured && configured[0]) return configured;
    }
    for (const char* path : {"/dev/input/js0", "/dev/js0"})
        if (access(path, F_OK) == 0) return path;
    return "";
}

} // namespace

void Joystick_Start()
{
    driver_installed = install_joystick(JOY_TYPE_AUTODETECT) == 0;
    if (!driver_installed || num_joysticks <= 0) return;
    std::string device = First_Joystick_Device();
    if (device.empty()) Set_Joystick_Device_Check(nullptr);
    else Set_Joystick_Device_Check([device] { return access(device.c_str(), F_OK) == 0; });
    // The kernel hands over the pad's present state at once: the resting positions are
    // noted before the player has had a chance to touch anything.
    poll_joystick();
    Note_Rest();
}

void Joystick_Poll()
{
    if (num_joysticks <= 0) {
        rest_noted = false;
        return;
    }
    if (device_gone) return;
    if (device_check && !device_check()) {
        device_gone = true;
        return;
    }
    if (driver_installed) poll_joystick();
}

bool Joystick_Direction_Held(StickDirectionEnum direction)
{
    if (!Joystick_In_Use()) return false;
    if (!rest_noted) Note_Rest();
    const int axis = direction == StickDirectionEnum::left || direction == StickDirectionEnum::right ? 0 : 1;
    const int sign = direction == StickDirectionEnum::left || direction == StickDirectionEnum::up ? -1 : 1;
    const JOYSTICK_INFO& pad = joy[0];
    // The first stick is the main directional control. A pad's direction pad comes as the
    // kernel's last pair of axes, which the library makes its last stick.
    if (Sticks(pad) >= 1 && Leans(pad.stick[0], axis, sign)) return true;
    const int pad_stick = Sticks(pad) - 1;
    return pad_stick > 0 && rested_centred[pad_stick] && Leans(pad.stick[pad_stick], axis, sign);
}

bool Joystick_Button_Held(int button)
{
    if (!Joystick_In_Use()) return false;
    const JOYSTICK_INFO& pad = joy[0];
    const int buttons = pad.num_buttons < MAX_JOYSTICK_BUTTONS ? pad.num_buttons : MAX_JOYSTICK_BUTTONS;
    return button >= 0 && button < buttons && pad.button[button].b != 0;
}

std::uint32_t Joystick_Buttons_Held()
{
    static_assert(MAX_JOYSTICK_BUTTONS == JOYSTICK_BUTTONS && JOYSTICK_BUTTONS <= 32, "a bit for every button");
    std::uint32_t held = 0;
    for (int button = 0; button < MAX_JOYSTICK_BUTTONS; ++button)
        if (Joystick_Button_Held(button)) held |= std::uint32_t{1} << button;
    return held;
}

bool Joystick_In_Use()
{
    return num_joysticks > 0 && !device_gone;
}

void Set_Joystick_Device_Check(std::function<bool()> check)
{
    device_check = std::move(check);
    device_gone = false;
    rest_noted = false;
}
