#ifndef STRATOFIRE_FRONTEND_KEY_REPEAT_H
#define STRATOFIRE_FRONTEND_KEY_REPEAT_H

// A key the front end reads as held state (Backspace in the prompts) is seen on every
// pass, and passes are a frame apart: acting on each would make the shortest
// press act many times. It acts once when pressed instead and, while it stays down,
// again at the keyboard's usual repeat: after a first delay, then at a steady rate.
class KeyRepeatTYPE
{
public:
    static constexpr long long FIRST_DELAY_MS = 500;
    static constexpr long long REPEAT_MS = 33;  // about 30 a second

    // Whether the key acts at this pass; `held` is its state at the pass, `now_ms` the
    // time (Clock_Ms, platform/process/clock.h).
    bool Acts(bool held, long long now_ms);

private:
    bool myHeld = false;
    long long myNextMs = 0;
};

#endif
