#include "frontend/key_repeat.h"

bool KeyRepeatTYPE::Acts(bool held, long long now_ms)
{
    if (!held) {
        myHeld = false;
        return false;
    }
    if (!myHeld) {
        myHeld = true;
        myNextMs = now_ms + FIRST_DELAY_MS;
        return true;
    }
    if (now_ms < myNextMs) return false;
    // Steady from one repeat to the next; after a pass that came late, one act and then
    // the rate again, never a burst to catch up.
    myNextMs += REPEAT_MS;
    if (myNextMs <= now_ms) myNextMs = now_ms + REPEAT_MS;
    return true;
}
