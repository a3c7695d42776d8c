#include "tests/e2e/event_pad.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace fs = std::filesystem;

PadFolder::PadFolder(const std::string& folder, GameLaunch& launch) : folder_(folder)
{
    fs::create_directories(folder_);
    launch.env["LD_PRELOAD"] = STRATOFIRE_EVENT_DEVICE_STAND_IN;
    launch.env["STRATOFIRE_STAND_IN_INPUT"] = folder_;
    // udev would tell SDL of no device here: its own scan and inotify see the folder.
    launch.env["SDL_JOYSTICK_DISABLE_UDEV"] = "1";
}

std::vector<PadFolder::RumbleTYPE> PadFolder::Rumbles() const
{
    std::vector<RumbleTYPE> rumbles;
    std::ifstream log(folder_ + "/rumble.log");
    RumbleTYPE rumble;
    unsigned weak = 0;
    while (log >> rumble.pad >> rumble.strength >> weak >> rumble.ms) rumbles.push_back(rumble);
    return rumbles;
}

EventPad::EventPad(const PadFolder& folder, int number, KindEnum kind, unsigned product)
    : path_(folder.Path() + "/event" + std::to_string(number)), name_("event" + std::to_string(number))
{
    if (kind == UNKNOWN_JOYSTICK) {
        char about[32];
        std::snprintf(about, sizeof about, "1209 %04x joystick\n", product);
        Write_File(folder.Path() + "/." + name_, about);
    }
    // Made and opened under another name first: SDL opens a device as soon as it appears,
    // and a FIFO's open waits for its writer. Read and write: it never reads as closed.
    const std::string making = folder.Path() + "/new-" + name_;
    if (mkfifo(making.c_str(), 0600) != 0) throw std::runtime_error("cannot make the pad's FIFO " + making);
    fd_ = open(making.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0 || rename(making.c_str(), path_.c_str()) != 0)
        throw std::runtime_error("cannot plug in the pad " + path_);
}

EventPad::~EventPad()
{
    Unplug();
}

void EventPad::Unplug()
{
    if (fd_ < 0) return;
    unlink(path_.c_str());
    close(fd_);
    fd_ = -1;
}

void EventPad::Button(int code, bool down)
{
    Event(EV_KEY, code, down ? 1 : 0);
}

void EventPad::Axis(int code, int value)
{
    Event(EV_ABS, code, value);
}

void EventPad::Event(int type, int code, int value)
{
    if (fd_ < 0) return;
    input_event events[2] = {};
    gettimeofday(&events[0].time, nullptr);
    events[0].type = static_cast<__u16>(type);
    events[0].code = static_cast<__u16>(code);
    events[0].value = value;
    events[1].time = events[0].time;  // the report that ends it: EV_SYN, SYN_REPORT
    if (write(fd_, events, sizeof events) != static_cast<ssize_t>(sizeof events))
        throw std::runtime_error("cannot write to the pad " + path_);
}
