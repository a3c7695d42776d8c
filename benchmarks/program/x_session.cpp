/*
 * Runs a private Xvfb, connects to it, and presents its screen as a 640x480 picture that is either
 * scaled up to fill the screen or fitted and centred on it. Screen_X and Screen_Y turn picture
 * coordinates into screen coordinates, and both captures and pointer moves go through them.
 * Capture reads the screen by taking one screen pixel from each picture pixel's block. The four
 * queries each take a fresh capture. Each input call syncs, so the server has the event by the
 * time the call returns.
 */
#include "benchmarks/program/x_session.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>


namespace {

// The picture's own size. Screen_X and Screen_Y divide by the same 640 and 480.
constexpr int WIDTH = 640, HEIGHT = 480;

// A window that goes away between being listed and being asked about raises an X error;
// here that only means it is not the one sought.
int Ignore_X_Error(Display*, XErrorEvent*)
{
    return 0;
}

// The game's window: a viewable window of the screen's size with no such window inside it.
Window Find_Drawing_Window(Display* display, Window window, int width, int height)
{
    // XQueryTree lists the children bottom to top, so the first match in that order wins.
    Window root = 0, parent = 0, found = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes)) continue;
        // A child that is not of the sought size is never searched, so the drawing window must be
        // nested only in screen-sized viewable windows.
        if (attributes.map_state != IsViewable || attributes.width != width || attributes.height != height) continue;
        Window inner = Find_Drawing_Window(display, children[i], width, height);
        // Goes down to the innermost matching window. The parent is returned only when none of its
        // children match.
        found = inner ? inner : children[i];
    }
    if (children) XFree(children);
    return found;
}

} // namespace

// With scale 3 the screen is 1920x1440, the picture fills it, and left_ and top_ are 0.
XSession::XSession(int scale) : XSession(WIDTH * scale, HEIGHT * scale)
{
}

// The picture is the largest 4:3 rectangle that fits. For 1366x768: width = min(1366, 768*640/480
// = 1024) = 1024, height = 768, left_ = 171, top_ = 0.
XSession::XSession(int width, int height)
    : width_(width),
      height_(height),
      picture_width_(std::min(width, height * WIDTH / HEIGHT)),
      picture_height_(picture_width_ * HEIGHT / WIDTH),
      left_((width - picture_width_) / 2),
      top_((height - picture_height_) / 2),
      server_(width, height)
{
    if (server_.Name().empty()) throw std::runtime_error("Xvfb did not start (is the xvfb package installed?)");
    display_ = XOpenDisplay(server_.Name().c_str());
    if (!display_) throw std::runtime_error("cannot connect to Xvfb on " + server_.Name());
    // XSetErrorHandler applies to the whole process. X errors now return quietly instead of ending
    // the program.
    XSetErrorHandler(Ignore_X_Error);
}

XSession::~XSession()
{
    if (display_) XCloseDisplay(display_);
}

std::vector<unsigned> XSession::Capture()
{
    std::vector<unsigned> pixels;
    // A failed read yields an empty vector. Anything_Shown and Picture_Shown then give false,
    // Brightness gives 0, and Pixels_Changing gives 0.
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), 0, 0, width_, height_, AllPlanes, ZPixmap);
    if (!image) return pixels;
    pixels.reserve(WIDTH * HEIGHT);
    // One screen pixel of each picture pixel's block.
    for (int y = 0; y < HEIGHT; ++y) {
        const int row_at = Screen_Y(y);
        if (image->bits_per_pixel == 32) {
            // The usual layout of a 24-bit screen, read directly: a capture stays cheap
            // enough to poll the start-up with.
            const auto* row = reinterpret_cast<const unsigned*>(image->data + row_at * image->bytes_per_line);
            // The 0xffffff mask drops the fourth byte of each 32-bit pixel. For example, on
            // 1366x768 picture column 639 reads screen column 171 + 639*1024/640 = 1193.
            for (int x = 0; x < WIDTH; ++x) pixels.push_back(row[Screen_X(x)] & 0xffffffu);
        } else {
            for (int x = 0; x < WIDTH; ++x)
                pixels.push_back(static_cast<unsigned>(XGetPixel(image, Screen_X(x), row_at)) & 0xffffffu);
        }
    }
    XDestroyImage(image);
    return pixels;
}

bool XSession::Anything_Shown()
{
    for (unsigned pixel : Capture())
        if (pixel != 0) return true;
    return false;
}

bool XSession::Picture_Shown()
{
    const std::vector<unsigned> pixels = Capture();
    // Compares every pixel with the first, so a flat colour of any shade counts as no picture.
    for (unsigned pixel : pixels)
        if (pixel != pixels.front()) return true;
    return false;
}

int XSession::Pixels_Changing(int gap_ms)
{
    std::vector<unsigned> before = Capture();
    std::this_thread::sleep_for(std::chrono::milliseconds(gap_ms));
    std::vector<unsigned> after = Capture();
    // The sizes differ only when one of the two captures failed.
    if (before.size() != after.size()) return 0;
    int changed = 0;
    for (size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i];
    return changed;
}

double XSession::Brightness()
{
    const std::vector<unsigned> pixels = Capture();
    if (pixels.empty()) return 0;
    double sum = 0;
    // Averages the three channels over all picture pixels. A screen that is all 0x808080 gives
    // 128.
    for (unsigned pixel : pixels) sum += ((pixel >> 16) & 0xff) + ((pixel >> 8) & 0xff) + (pixel & 0xff);
    return sum / (3.0 * static_cast<double>(pixels.size()));
}

void XSession::Move_Pointer(int x, int y)
{
    // Uses the same mapping as Capture, so the pointer lands at the top-left of picture pixel (x,
    // y)'s block.
    XTestFakeMotionEvent(display_, DefaultScreen(display_), Screen_X(x), Screen_Y(y), CurrentTime);
    XSync(display_, False);
}

void XSession::Left_Button(bool down)
{
    XTestFakeButtonEvent(display_, 1, down ? True : False, CurrentTime);
    XSync(display_, False);
}

bool XSession::Focus_Game()
{
    Window window = Find_Drawing_Window(display_, DefaultRootWindow(display_), width_, height_);
    if (!window) return false;
    // Fails (returns false) until a viewable window of the full screen size exists.
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    XSync(display_, False);
    return true;
}

void XSession::Key(const char* name, bool down)
{
    KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(name));
    // An unknown name gives no keycode, and the call then does nothing.
    if (!code) return;
    XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
    XSync(display_, False);
}
