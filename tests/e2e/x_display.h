#ifndef STRATOFIRE_TESTS_E2E_X_DISPLAY_H
#define STRATOFIRE_TESTS_E2E_X_DISPLAY_H

// A private X server (Xvfb, 640x480x24) for one test, with a client connection that
// reads the screen back and sends real input through the XTest extension.

#include <chrono>
#include <memory>
#include <set>
#include <string>

#include "tests/e2e/process.h"
#include "tests/e2e/screen.h"

typedef struct _XDisplay Display;

class PrivateDisplay {
public:
    // Starts Xvfb on a display number it picks itself (-displayfd), so parallel tests
    // never collide. Its log goes to log_file.
    explicit PrivateDisplay(const std::string& log_file);
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    const std::string& Name() const { return name_; }   // ":N", for DISPLAY

    // The game's drawing window: a mapped 640x480 window with no 640x480 window inside.
    // 0 while there is none.
    unsigned long FindGameWindow();
    bool WaitForGameWindow(std::chrono::milliseconds deadline);
    // Gives the game window the keyboard focus (Allegro's full-screen window takes keys only then).
    void FocusGame();

    Screenshot Capture();

    void MoveMouse(int x, int y);
    bool PointerAt(int x, int y);   // where the X server has the pointer
    void MouseButton(bool down);   // the left button
    void Key(const std::string& key_name, bool down);   // an X keysym name: "Escape", "Left", "a", "1"
    void ReleaseEverything();

private:
    void Sync();
    unsigned Keycode(const std::string& key_name);

    std::unique_ptr<ChildProcess> server_;
    std::string name_;
    Display* display_ = nullptr;
    unsigned long game_window_ = 0;
    bool button_down_ = false;
    std::set<std::string> keys_down_;
};

#endif
