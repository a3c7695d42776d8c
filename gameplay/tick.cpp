/*
 * Works out the 1 ms tick count from the program's clock whenever it is read, and paces frames
 * with it: Wait_For_Frame measures against a start mark the caller keeps, sleeps out the rest of
 * 16 ticks, then calls any observer Set_Frame_Observer installed.
 */
#include "gameplay/tick.h"

#include <cstdint>

#include "gameplay/globals.h"
#include "platform/process/clock.h"

namespace {

std::function<void()> frame_observer;

} // namespace

int TickCounterTYPE::load() const
{
    return myCounting ? At(Clock_Ms()) : myHeld;
}

int TickCounterTYPE::At(long long clock_ms) const
{
    if (!myCounting) return myHeld;
    // Modulo 2^32, as the counter wraps after 24.8 days.
    return static_cast<int>(static_cast<std::uint32_t>(clock_ms - myOrigin));
}

TickCounterTYPE& TickCounterTYPE::operator=(int ticks)
{
    myHeld = ticks;
    myOrigin = Clock_Ms() - ticks;
    return *this;
}

void TickCounterTYPE::Start()
{
    if (myCounting) return;
    // Picks the origin so the count resumes at its held value with no jump.
    myOrigin = Clock_Ms() - myHeld;
    myCounting = true;
}

void TickCounterTYPE::Stop()
{
    myHeld = load();
    myCounting = false;
}

void Install_Tick()
{
    timer.Start();
}

void Wait_For_Frame(int& startTimer)
{
    // The boundary comes from one reading of the clock, so it is exact to the tick.
    const long long now = Clock_Ms();
    // Unsigned subtraction keeps the gap right across the wrap: start 0xFFFFFFF8 and now 8 give
    // 16.
    const std::uint32_t elapsed =
        static_cast<std::uint32_t>(timer.At(now)) - static_cast<std::uint32_t>(startTimer);
    if (elapsed < FRAME_TICKS) Sleep_Until_Ms(now + (FRAME_TICKS - elapsed));
    startTimer = timer.load();
    if (frame_observer) frame_observer();
}

void Sleep_Until_Next_Frame()
{
    Sleep_Until_Ms((Clock_Ms() / FRAME_TICKS + 1) * FRAME_TICKS);
}

void Set_Frame_Observer(std::function<void()> observer)
{
    frame_observer = std::move(observer);
}
