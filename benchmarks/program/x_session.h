#ifndef STRATOFIRE_BENCH_PROGRAM_X_SESSION_H
#define STRATOFIRE_BENCH_PROGRAM_X_SESSION_H

// A private X server (Xvfb, 24-bit, black root) for one measured program, and a client of
// it that reads the screen back and plays the player through XTest. The server is 640x480
// times `scale`, so that the game's full screen there shows its picture at that scale
// filling the screen, or of any size, where the picture is taken to be as large as fits
// and centred, as the game's full screen shows it there by default (at fit on 1366x768);
// positions and captures are in picture pixels.

#include <string>
#include <vector>

#include "tests/support/private_xvfb.h"

typedef struct _XDisplay Display;

class XSession
{
public:
    // Starts its own Xvfb and connects to it. Throws when it cannot.
    explicit XSession(int scale = 1);
    XSession(int width, int height);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    const std::string& Name() const { return server_.Name(); }  // ":N", for DISPLAY
    pid_t Server_Id() const { return server_.Id(); }

    // True when some pixel of the screen is not black.
    bool Anything_Shown();
    // True when the screen holds more than one colour: a picture, not black and not the
    // single flat colour of a window shown before its first picture.
    bool Picture_Shown();
    // The number of pixels that differ between two captures taken `gap_ms` apart: the
    // menu at rest is still, play scrolls its stars.
    int Pixels_Changing(int gap_ms);
    // The mean of the screen's red, green and blue, 0 to 255: a fade darkens it.
    double Brightness();

    // The pointer and the left button, as a hand moves them.
    void Move_Pointer(int x, int y);
    void Left_Button(bool down);
    // Gives the game's window the keyboard focus; false while there is none.
    bool Focus_Game();
    // An X key name ("Control_L", "Left", "Return") pressed or let go.
    void Key(const char* name, bool down);

private:
    std::vector<unsigned> Capture();
    // The screen column and row where picture pixel x's (y's) block starts.
    int Screen_X(int x) const { return left_ + x * picture_width_ / 640; }
    int Screen_Y(int y) const { return top_ + y * picture_height_ / 480; }

    int width_, height_;                 // the screen
    int picture_width_, picture_height_;  // the picture on it, centred
    int left_, top_;
    PrivateXvfb server_;
    Display* display_ = nullptr;
};

#endif
