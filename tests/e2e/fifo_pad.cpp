#include "tests/e2e/fifo_pad.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <linux/joystick.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

FifoPad::FifoPad(const std::string& game_folder, GameLaunch& launch) : start_(std::chrono::steady_clock::now())
{
    const std::string fifo = game_folder + "/js0";
    if (mkfifo(fifo.c_str(), 0600) != 0) throw std::runtime_error("cannot make the pad's FIFO " + fifo);
    // Read and write: the FIFO can be filled before the game opens it, and never reads as closed.
    fd_ = open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) throw std::runtime_error("cannot open the pad's FIFO " + fifo);
    Write_File(game_folder + "/allegro.cfg", "[joystick]\njoystick_device = " + fifo + "\n");
    launch.executable = game_folder + "/stratofire";
    fs::copy_file(STRATOFIRE_EXECUTABLE, launch.executable, fs::copy_options::overwrite_existing);
    launch.env["LD_PRELOAD"] = STRATOFIRE_JOYSTICK_STAND_IN;

    // Every axis and button first gets a JS_EVENT_INIT record, as the kernel sends on open, with
    // both triggers fully out at -FULL and everything else at 0.
    for (int axis = 0; axis < AXES; ++axis)
        Event(axis == LEFT_TRIGGER || axis == RIGHT_TRIGGER ? -FULL : 0, JS_EVENT_INIT | JS_EVENT_AXIS, axis);
    for (int button = 0; button < BUTTONS; ++button) Event(0, JS_EVENT_INIT | JS_EVENT_BUTTON, button);
}

FifoPad::~FifoPad()
{
    if (fd_ >= 0) close(fd_);
}

void FifoPad::Move(Axis axis, int value)
{
    Event(value, JS_EVENT_AXIS, axis);
}

void FifoPad::Button(int button, bool down)
{
    Event(down ? 1 : 0, JS_EVENT_BUTTON, button);
}

void FifoPad::Event(int value, int type, int number)
{
    js_event event{};
    // The stamp is milliseconds since start_, cut to js_event's 32 bits.
    event.time = static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count());
    // Values are narrowed to 16 bits, so callers keep them within -32768 to 32767.
    event.value = static_cast<std::int16_t>(value);
    event.type = static_cast<std::uint8_t>(type);
    event.number = static_cast<std::uint8_t>(number);
    if (write(fd_, &event, sizeof event) != static_cast<ssize_t>(sizeof event))
        throw std::runtime_error("cannot write to the pad's FIFO");
}
