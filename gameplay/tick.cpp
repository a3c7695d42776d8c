#include "gameplay/tick.h"

#include <allegro.h>
#include <cstdint>
#include <ctime>

#include "gameplay/globals.h"
#include "platform/process/memory_locking.h"

void inc_x()
{
    // Atomic increments wrap without undefined behaviour when the counter overflows.
    timer.fetch_add(1, std::memory_order_relaxed);
}

void inc_x_end()
{
}

namespace {

std::function<void(std::uint32_t)> frame_idle;
std::function<void()> frame_observer;

void Sleep_Microseconds(long microseconds)
{
    timespec pause = {0, microseconds * 1000L};
    nanosleep(&pause, nullptr);
}

} // namespace

// The timer thread delivers ticks about a millisecond apart (late and in bursts under
// load), so quarter-tick steps see the end of the frame promptly with few wake-ups.
void Frame_Idle_Sleep(std::uint32_t ticks_left)
{
    if (ticks_left > 1) Sleep_Microseconds(static_cast<long>(ticks_left - 1) * 1000L);
    else Sleep_Microseconds(250);
}

void Install_Tick()
{
    std::uintptr_t start = reinterpret_cast<std::uintptr_t>(&inc_x);
    std::uintptr_t end = reinterpret_cast<std::uintptr_t>(&inc_x_end);
    _go32_dpmi_lock_data(&timer, sizeof timer);
    _go32_dpmi_lock_code(reinterpret_cast<void*>(&inc_x), end > start ? end - start : 0);
    install_int(inc_x, 1);
}

void Wait_For_Frame(int& startTimer)
{
    const std::uint32_t start = static_cast<std::uint32_t>(startTimer);
    for (;;) {
        std::uint32_t elapsed = Ticks_Since(start);
        if (elapsed > 15) break;
        if (frame_idle) frame_idle(16 - elapsed);
        else Frame_Idle_Sleep(16 - elapsed);
    }
    startTimer = timer.load();
    if (frame_observer) frame_observer();
}

void Set_Frame_Idle(std::function<void(std::uint32_t)> idle)
{
    frame_idle = std::move(idle);
}

void Set_Frame_Observer(std::function<void()> observer)
{
    frame_observer = std::move(observer);
}
