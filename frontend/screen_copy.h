#ifndef STRATOFIRE_FRONTEND_SCREEN_COPY_H
#define STRATOFIRE_FRONTEND_SCREEN_COPY_H

#include <allegro.h>

// Most of what an idle front-end screen costs is its copy to the screen: every pass,
// the whole 8-bit surface is converted for the display. This keeps a copy of what the
// screen was last given and hands over only the rectangle that differs from it, so a
// pass where nothing changed copies nothing and a moving pointer copies a few rows.
// Afterwards the screen holds the whole surface, exactly as a full copy leaves it.
class ScreenCopyTYPE
{
public:
    ScreenCopyTYPE() = default;
    ~ScreenCopyTYPE();
    ScreenCopyTYPE(const ScreenCopyTYPE&) = delete;
    ScreenCopyTYPE& operator=(const ScreenCopyTYPE&) = delete;

    // Brings the screen to `surface`, a bitmap the size of the screen.
    void Show(BITMAP* surface);

    // Something else drew on the screen (a clear before a fade, a dialog, another screen):
    // the next Show copies everything.
    void Forget() { myValid = false; }

private:
    BITMAP* myShown = nullptr;  // what the screen was last given
    bool myValid = false;
};

#endif
