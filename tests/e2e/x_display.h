#ifndef STRATOFIRE_TESTS_E2E_X_DISPLAY_H
#define STRATOFIRE_TESTS_E2E_X_DISPLAY_H

// A private X server (Xvfb, 640x480x24 unless asked for larger) for one test, with a client
// connection that reads the screen back and sends real input through the XTest extension.

#include <chrono>
#include <memory>
#include <set>
#include <string>

#include "tests/e2e/process.h"
#include "tests/e2e/screen.h"

typedef struct _XDisplay Display;

// Where the game's 640x480 picture is on a larger screen: from (left, top), each pixel a
// scale x scale block, in a game window of window_width x window_height. A picture scaled
// to fit gives its size on the screen instead (width x height): picture pixel x then
// covers the screen columns [x * width / 640, (x + 1) * width / 640) from `left`, rows alike.
struct PictureView {
    int scale = 1, left = 0, top = 0;
    int window_width = 640, window_height = 480;
    int width = 0, height = 0;  // 0: 640 and 480 times the scale

    int Width() const { return width ? width : 640 * scale; }
    int Height() const { return height ? height : 480 * scale; }
    int Screen_X(int x) const { return left + x * Width() / 640; }   // where column x's block starts
    int Screen_Y(int y) const { return top + y * Height() / 480; }
};

class PrivateDisplay {
public:
    // Starts Xvfb on a display number it picks itself (-displayfd), so parallel tests
    // never collide. Its log goes to log_file.
    explicit PrivateDisplay(const std::string& log_file, int width = 640, int height = 480);
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    const std::string& Name() const { return name_; }   // ":N", for DISPLAY

    // From here on the game window is looked for at the view's size, and positions given
    // to MoveMouse and PointerAt and the screenshots of Capture are in picture pixels. A
    // window smaller than the screen sets the view's left and top to where it is.
    void View_Picture(const PictureView& view) { view_ = view; }
    // What was wrong with the scaled picture in the last Capture: a block of the picture
    // that is not one colour, or a screen pixel around the picture that is not black.
    // Empty when there was nothing, or at scale 1.
    const std::string& Capture_Fault() const { return capture_fault_; }
    // The whole screen at its own size.
    Screenshot Capture_Screen();
    // Sends the window manager's close request (WM_DELETE_WINDOW) to the game's top-level window.
    void Close_Game_Window();
    // The same request to any top-level window.
    void Close_Window(unsigned long window);
    // The child of the root window that holds the game's window (the one a window manager
    // would decorate); 0 while there is none.
    unsigned long Game_Top_Window();
    // A mapped child of the root window of this WM_CLASS class or title other than the game's; 0 while there is none.
    unsigned long Find_Other_Window(const std::string& name);
    // The mapped child of the root window that process `pid` or a child of it made; 0 while there is none.
    unsigned long Window_Of_Process(long pid);
    // The mapped child of the root window at the top of the stack.
    unsigned long Topmost_Window();
    // A white window over `area` of the screen, above everything, as another program's
    // full-screen window would lie; it goes with the server.
    unsigned long Cover(const Rect& area);
    // A window made and destroyed at once: its id names nothing any more.
    unsigned long Gone_Window();
    // Where a window is on the screen.
    Rect Window_Area(unsigned long window);
    // Gives the window the keyboard focus.
    void Focus(unsigned long window);
    // A window manager runs (it names a window of its own on the root window) and has
    // finished starting: it lists the windows it manages there (_NET_CLIENT_LIST, empty at
    // first). Openbox names its window before it is ready to manage the game's.
    bool Window_Manager_Ready();
    // The window is full screen as a window manager has it (_NET_WM_STATE_FULLSCREEN).
    bool Full_Screen_State(unsigned long window);
    // The window that has the keyboard focus (0 for none).
    unsigned long Focused_Window();
    // Every mapped window, a line each, nested as they are: id, size and place on the
    // screen, class and title. For a failed test's report.
    std::string Describe_Windows();

    // The game's drawing window: a mapped window of the view's size with none of that size inside.
    // 0 while there is none.
    unsigned long FindGameWindow();
    bool WaitForGameWindow(std::chrono::milliseconds deadline);
    // Gives the game window the keyboard focus (Allegro's full-screen window takes keys only then).
    void FocusGame();

    Screenshot Capture();   // the picture, 640x480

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
    int width_, height_;
    PictureView view_;
    std::string capture_fault_;
};

#endif
