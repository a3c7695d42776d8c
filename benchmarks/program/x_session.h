#ifndef STRATOFIRE_BENCH_PROGRAM_X_SESSION_H
#define STRATOFIRE_BENCH_PROGRAM_X_SESSION_H

// A private X server (Xvfb, 640x480, 24-bit, black root) for one measured program, and a
// client of it that reads the screen back and plays the player through XTest.

#include <string>
#include <sys/types.h>
#include <vector>

typedef struct _XDisplay Display;

class XSession
{
public:
    // Starts Xvfb on a display number it picks itself (-displayfd), so that sessions
    // running side by side, and anyone else's servers, never meet. Throws when it cannot.
    XSession();
    // Ends the server, by its process id.
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    const std::string& Name() const { return name_; }  // ":N", for DISPLAY

    // True when some pixel of the screen is not black.
    bool Anything_Shown();
    // True when the screen holds more than one colour: a picture, not black and not the
    // single flat colour the X11 driver flashes while it sets the mode.
    bool Picture_Shown();
    // The number of pixels that differ between two captures taken `gap_ms` apart: the
    // menu at rest is still, play scrolls its stars.
    int Pixels_Changing(int gap_ms);

    // The pointer and the left button, as a hand moves them.
    void Move_Pointer(int x, int y);
    void Left_Button(bool down);
    // Gives the game's drawing window the keyboard focus; false while there is none.
    bool Focus_Game();
    // An X key name ("Control_L", "Left", "Return") pressed or let go.
    void Key(const char* name, bool down);

private:
    std::vector<unsigned> Capture();

    pid_t server_ = -1;
    std::string name_;
    Display* display_ = nullptr;
};

#endif
