/*
 * Runs a private Xvfb server for end-to-end tests and drives it through Xlib. The constructor
 * starts Xvfb, reads its display number from a pipe and connects; the other methods then walk the
 * window tree, capture pixels and inject input through XTest. FindGameWindow looks for a mapped
 * window whose size matches view_'s window size, stores it in game_window_, and records its
 * on-screen origin in view_ when it is smaller than the screen. Capture and the mouse methods then
 * use view_ to map between the 640x480 picture and screen pixels. Held keys and the mouse button
 * are tracked so that the destructor can release them before it closes the connection and kills
 * the server.
 */
#include "tests/e2e/x_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XRes.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>
#include <cstring>
#include <poll.h>
#include <stdexcept>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/screen/x_properties.h"
#include "tests/support/x_close_request.h"

namespace {

// The size of the picture Capture returns; when the view and the screen are both this size, the
// screen is returned without rescaling.
const int PICTURE_W = 640;
const int PICTURE_H = 480;

// Xvfb's 24-bit visual gives 0x00RRGGBB words, read straight from the image data; any
// other layout goes through XGetPixel.
std::vector<Rgb> Read_Image(XImage* image, int width, int height)
{
    std::vector<Rgb> pixels(static_cast<size_t>(width) * height);
    // Little-endian 32-bit words hold each pixel as the bytes B, G, R, unused, so the bytes 0x30
    // 0x20 0x10 0x00 become 0x102030.
    const bool plain = image->bits_per_pixel == 32 && image->byte_order == LSBFirst && image->red_mask == 0xff0000 &&
                       image->green_mask == 0xff00 && image->blue_mask == 0xff;
    for (int y = 0; y < height; ++y) {
        Rgb* row = pixels.data() + static_cast<size_t>(y) * width;
        if (plain) {
            // Rows are stepped by bytes_per_line, which may be larger than 4 * width when rows are
            // padded.
            const unsigned char* data = reinterpret_cast<const unsigned char*>(image->data) +
                                        static_cast<size_t>(y) * image->bytes_per_line;
            for (int x = 0; x < width; ++x)
                row[x] = (Rgb(data[4 * x + 2]) << 16) | (Rgb(data[4 * x + 1]) << 8) | data[4 * x];
            continue;
        }
        for (int x = 0; x < width; ++x) {
            unsigned long pixel = XGetPixel(image, x, y);
            // Each channel is masked and then shifted down by its mask's trailing zero count; for
            // example, a red mask of 0xff0000 gives a shift of 16.
            unsigned r = static_cast<unsigned>((pixel & image->red_mask) >> __builtin_ctzl(image->red_mask));
            unsigned g = static_cast<unsigned>((pixel & image->green_mask) >> __builtin_ctzl(image->green_mask));
            unsigned b = static_cast<unsigned>((pixel & image->blue_mask) >> __builtin_ctzl(image->blue_mask));
            row[x] = (r << 16) | (g << 8) | b;
        }
    }
    return pixels;
}

// Xvfb writes its display number to this descriptor once it accepts clients.
std::string Read_Display_Number(int fd, std::chrono::milliseconds deadline)
{
    std::string text;
    auto end = std::chrono::steady_clock::now() + deadline;
    // Reads until a whole line has arrived, since the number may come in several reads.
    while (text.find('\n') == std::string::npos) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd ready{fd, POLLIN, 0};
        // A poll timeout or interruption just loops back, where the remaining time is checked
        // again.
        if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
        char chunk[32];
        ssize_t got = read(fd, chunk, sizeof chunk);
        // End of file, for example when Xvfb exits and closes its end, or a read error, stops
        // waiting early.
        if (got <= 0) break;
        text.append(chunk, static_cast<size_t>(got));
    }
    size_t newline = text.find('\n');
    // Returns an empty string when no complete line arrived, which the constructor treats as
    // failure.
    return newline == std::string::npos ? std::string() : text.substr(0, newline);
}

// A window that vanishes between listing and asking raises an X error; it is harmless here.
int Ignore_X_Error(Display*, XErrorEvent*)
{
    // Returning instead of exiting keeps the test running; Xlib's default handler would end the
    // process.
    return 0;
}

// The children of `window` that are mapped and viewable, bottom of the stack first.
struct ShownChild
{
    Window window;
    XWindowAttributes attributes;
};
std::vector<ShownChild> Viewable_Children(Display* display, Window window)
{
    std::vector<ShownChild> shown;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    // XQueryTree lists the children in stacking order, bottom first, which gives the result its
    // order.
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return shown;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        // A child whose attributes cannot be read, such as one destroyed meanwhile, is skipped
        // rather than failing the walk.
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
            shown.push_back({children[i], attributes});
    }
    if (children) XFree(children);
    return shown;
}

// The window's WM_CLASS class and its title; empty where it has none.
std::string Class_Of(Display* display, Window window)
{
    std::string window_class;
    XClassHint hint{};
    // Both hint strings are freed, including res_name, which is not used.
    if (XGetClassHint(display, window, &hint)) {
        if (hint.res_class) window_class = hint.res_class;
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    return window_class;
}
std::string Title_Of(Display* display, Window window)
{
    std::string title;
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name) {
        title = name;
        XFree(name);
    }
    return title;
}

// The mapped windows below `window`, a line each, indented by depth.
void Describe_Below(Display* display, Window window, int depth, std::ostringstream& out)
{
    for (const ShownChild& child : Viewable_Children(display, window)) {
        int x = 0, y = 0;
        Window ignored = 0;
        // The position is taken relative to the root, not the parent, so nested windows print
        // screen coordinates. A line looks like "  0x400001 640x480+0+0 class Name "title"".
        XTranslateCoordinates(display, child.window, DefaultRootWindow(display), 0, 0, &x, &y, &ignored);
        out << std::string(static_cast<size_t>(2 * depth), ' ') << "0x" << std::hex << child.window << std::dec << " "
            << child.attributes.width << "x" << child.attributes.height << "+" << x << "+" << y << " class "
            << Class_Of(display, child.window) << " \"" << Title_Of(display, child.window) << "\"\n";
        // Depth-first, so each window's descendants follow it directly, indented one step further.
        Describe_Below(display, child.window, depth + 1, out);
    }
}

void Collect_Game_Windows(Display* display, Window window, int width, int height, std::vector<Window>& found)
{
    for (const ShownChild& child : Viewable_Children(display, window)) {
        // A window manager's frame holds the window, larger than it.
        std::vector<Window> inner;
        // Descends first, so a matching window only counts when nothing below it matches and the
        // innermost match wins. Results keep stacking order, bottom first.
        Collect_Game_Windows(display, child.window, width, height, inner);
        if (inner.empty() && child.attributes.width == width && child.attributes.height == height)
            found.push_back(child.window);
        else
            found.insert(found.end(), inner.begin(), inner.end());
    }
}

} // namespace

PrivateDisplay::PrivateDisplay(const std::string& log_file, int width, int height) : width_(width), height_(height)
{
    int fds[2];
    // The write end is handed to Xvfb through -displayfd; Xvfb writes the display number there.
    if (pipe(fds) != 0) throw std::runtime_error(std::string("pipe: ") + strerror(errno));
    ProcessOptions options;
    options.argv = {Find_Program("Xvfb"), "-displayfd", std::to_string(fds[1]), "-screen", "0",
                    std::to_string(width) + "x" + std::to_string(height) + "x24",
                    "-nolisten", "tcp", "-noreset"};
    options.output_file = log_file;
    options.pass_fd = fds[1];
    server_ = std::make_unique<ChildProcess>(options);
    // Closing the parent's copy of the write end lets the read end see end of file if Xvfb dies,
    // instead of waiting out the whole deadline.
    close(fds[1]);
    std::string number = Read_Display_Number(fds[0], Scaled(std::chrono::milliseconds(15000)));
    close(fds[0]);
    if (number.empty()) throw std::runtime_error("Xvfb did not report a display; see " + log_file);
    name_ = ":" + number;

    // Installed before connecting, so that errors from windows vanishing during tree walks never
    // end the process.
    XSetErrorHandler(Ignore_X_Error);
    auto end = std::chrono::steady_clock::now() + Scaled(std::chrono::milliseconds(10000));
    // The server may not accept connections at once, so this retries every 20 ms until the scaled
    // 10 s deadline.
    while (!(display_ = XOpenDisplay(name_.c_str()))) {
        if (std::chrono::steady_clock::now() >= end) throw std::runtime_error("cannot connect to Xvfb on " + name_);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    int event_base, error_base, major, minor;
    // All of the input methods inject events through XTest, so a server without it is refused
    // here.
    if (!XTestQueryExtension(display_, &event_base, &error_base, &major, &minor))
        throw std::runtime_error("Xvfb on " + name_ + " has no XTest extension");
}

PrivateDisplay::~PrivateDisplay()
{
    if (display_) {
        // Lets go of every key and the button that this object pressed, using keys_down_ and
        // button_down_.
        ReleaseEverything();
        XCloseDisplay(display_);
    }
    server_->Kill();
}

void PrivateDisplay::Sync()
{
    XSync(display_, False);
}

unsigned long PrivateDisplay::FindGameWindow()
{
    std::vector<Window> found;
    Collect_Game_Windows(display_, DefaultRootWindow(display_), view_.window_width, view_.window_height, found);
    // The last match in stacking order is the topmost one.
    game_window_ = found.empty() ? 0 : found.back();
    // A window smaller than the screen holds the picture wherever it was placed.
    if (game_window_ && (view_.window_width != width_ || view_.window_height != height_)) {
        Window child = 0;
        // Writes root coordinates into view_.left and view_.top. For a screen-sized window they
        // keep their previous values.
        XTranslateCoordinates(display_, game_window_, DefaultRootWindow(display_), 0, 0, &view_.left, &view_.top,
                              &child);
    }
    return game_window_;
}

bool PrivateDisplay::WaitForGameWindow(std::chrono::milliseconds deadline)
{
    auto end = std::chrono::steady_clock::now() + deadline;
    // Polls every 20 ms, because FindGameWindow returns 0 until a matching window is mapped.
    while (!FindGameWindow()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

void PrivateDisplay::FocusGame()
{
    // Looks the window up again first, so focus goes to the current game window.
    if (!FindGameWindow()) throw std::runtime_error("no game window to focus");
    XSetInputFocus(display_, game_window_, RevertToParent, CurrentTime);
    Sync();
}

Screenshot PrivateDisplay::Capture_Screen()
{
    // Reads the whole root window, the full screen.
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), 0, 0, width_, height_, AllPlanes, ZPixmap);
    if (!image) throw std::runtime_error("XGetImage failed");
    std::vector<Rgb> pixels = Read_Image(image, width_, height_);
    XDestroyImage(image);
    return Screenshot(width_, height_, std::move(pixels));
}

Screenshot PrivateDisplay::Capture()
{
    // Cleared so that it reports only the first mismatch found by this capture.
    capture_fault_.clear();
    if (view_.Width() == PICTURE_W && view_.Height() == PICTURE_H && width_ == PICTURE_W && height_ == PICTURE_H)
        return Capture_Screen();
    const Screenshot screen = Capture_Screen();
    // The picture pixel of each screen column and row; -1 around the picture.
    std::vector<int> column_of(static_cast<size_t>(width_), -1), row_of(static_cast<size_t>(height_), -1);
    // Picture column x covers screen columns from Screen_X(x) up to Screen_X(x + 1); if those are
    // 6 and 8, columns 6 and 7 map to picture column 3. Columns off the screen are dropped.
    for (int x = 0; x < PICTURE_W; ++x)
        for (int c = view_.Screen_X(x); c < view_.Screen_X(x + 1); ++c)
            if (c >= 0 && c < width_) column_of[static_cast<size_t>(c)] = x;
    for (int y = 0; y < PICTURE_H; ++y)
        for (int r = view_.Screen_Y(y); r < view_.Screen_Y(y + 1); ++r)
            if (r >= 0 && r < height_) row_of[static_cast<size_t>(r)] = y;
    std::vector<Rgb> pixels(static_cast<size_t>(PICTURE_W) * PICTURE_H);
    // Only the first fault is kept; later ones are ignored.
    auto fault = [&](const std::string& what) {
        if (capture_fault_.empty()) capture_fault_ = what;
    };
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const int px = column_of[static_cast<size_t>(x)], py = row_of[static_cast<size_t>(y)];
            // Screen pixels outside the picture must be black (0).
            if (px < 0 || py < 0) {
                if (screen.At(x, y) != 0)
                    fault("screen pixel " + std::to_string(x) + "," + std::to_string(y) + " around the picture is not black");
                continue;
            }
            // Each block must be the colour of its top-left pixel.
            const Rgb block = screen.At(view_.Screen_X(px), view_.Screen_Y(py));
            if (screen.At(x, y) != block)
                fault("the block of picture pixel " + std::to_string(px) + "," + std::to_string(py) +
                      " is not one colour");
            // Every screen pixel of a block writes the same value here. Picture pixels whose block
            // lies wholly off screen stay 0.
            pixels[static_cast<size_t>(py) * PICTURE_W + px] = block;
        }
    // The picture is returned even after a fault; the fault is left in capture_fault_.
    return Screenshot(PICTURE_W, PICTURE_H, std::move(pixels));
}

unsigned long PrivateDisplay::Game_Top_Window()
{
    if (!FindGameWindow()) return 0;
    Window top = game_window_;
    for (;;) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        // If the query fails, the last window reached is returned.
        if (!XQueryTree(display_, top, &root, &parent, &children, &count)) break;
        if (children) XFree(children);
        // Stops below the root, so the result is the window manager's frame or the game window
        // itself when it has no frame.
        if (parent == root || parent == 0) break;
        top = parent;
    }
    return top;
}

unsigned long PrivateDisplay::Find_Other_Window(const std::string& name)
{
    // The game's top-level window is excluded so it cannot match by its own class or title.
    const Window game = Game_Top_Window();
    for (const ShownChild& child : Viewable_Children(display_, DefaultRootWindow(display_)))
        if (child.window != game &&
            (Class_Of(display_, child.window) == name || Title_Of(display_, child.window) == name))
            return child.window;
    return 0;
}

namespace {

// The parent of process `pid`, from /proc; 0 when it is gone.
long Parent_Of(long pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return 0;
    // "pid (name) state ppid ...": the name may hold spaces and parentheses.
    const std::size_t after_name = line.rfind(')');
    if (after_name == std::string::npos) return 0;
    std::istringstream rest(line.substr(after_name + 1));
    std::string state;
    long parent = 0;
    // Skips the state field, then reads the parent pid; a parse failure leaves 0.
    rest >> state >> parent;
    return parent;
}

} // namespace

unsigned long PrivateDisplay::Window_Of_Process(long pid)
{
    // The X server knows which process each client is; SDL shows its message box from a
    // child process of its own, which names itself nowhere.
    XResClientIdSpec wanted{None, XRES_CLIENT_ID_PID_MASK};
    Window found = 0;
    for (const ShownChild& child : Viewable_Children(display_, DefaultRootWindow(display_))) {
        // Stops at the first window that matches, in bottom-to-top order.
        if (found) break;
        wanted.client = child.window;
        long ids = 0;
        XResClientIdValue* values = nullptr;
        if (XResQueryClientIds(display_, 1, &wanted, &ids, &values) != Success) continue;
        for (long k = 0; k < ids && !found; ++k)
            if (XResGetClientIdType(&values[k]) == XRES_CLIENT_ID_PID &&
                (XResGetClientPid(&values[k]) == pid || Parent_Of(XResGetClientPid(&values[k])) == pid))
                found = child.window;
        // Each query's result is freed before moving to the next child.
        XResClientIdsDestroy(ids, values);
    }
    return found;
}

bool PrivateDisplay::Window_Manager_Ready()
{
    if (!X_Window_Manager_Runs(display_, DefaultRootWindow(display_))) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Asks for zero length just to learn whether _NET_CLIENT_LIST exists; the type stays None
    // while it is unset.
    XGetWindowProperty(display_, DefaultRootWindow(display_), XInternAtom(display_, "_NET_CLIENT_LIST", False), 0, 0,
                       False, AnyPropertyType, &type, &format, &count, &after, &data);
    if (data) XFree(data);
    return type != None;
}

bool PrivateDisplay::Full_Screen_State(unsigned long window)
{
    const Atom full_screen = XInternAtom(display_, "_NET_WM_STATE_FULLSCREEN", False);
    // Compares each atom in _NET_WM_STATE with the fullscreen atom.
    for (unsigned long state : X_Property(display_, window, "_NET_WM_STATE", XA_ATOM))
        if (state == full_screen) return true;
    return false;
}

unsigned long PrivateDisplay::Topmost_Window()
{
    const std::vector<ShownChild> shown = Viewable_Children(display_, DefaultRootWindow(display_));
    // The last child in stacking order is the one on top; it may be a window manager frame.
    return shown.empty() ? 0 : shown.back().window;
}

unsigned long PrivateDisplay::Cover(const Rect& area)
{
    XSetWindowAttributes attributes{};
    // With override_redirect set, the window manager does not frame or move the window, so it
    // lands exactly on area.
    attributes.override_redirect = True;
    attributes.background_pixel = WhitePixel(display_, DefaultScreen(display_));
    const Window cover = XCreateWindow(display_, DefaultRootWindow(display_), area.x, area.y,
                                       static_cast<unsigned>(area.w), static_cast<unsigned>(area.h), 0, CopyFromParent,
                                       InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    // Raised on top and synced, so the cover is on screen when this returns. The caller owns it;
    // nothing here destroys it.
    XMapRaised(display_, cover);
    Sync();
    return cover;
}

unsigned long PrivateDisplay::Gone_Window()
{
    // Returns the ID of a window that is already destroyed. The sync makes sure the destruction
    // has been processed.
    const Window window = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(display_, window);
    Sync();
    return window;
}

Rect PrivateDisplay::Window_Area(unsigned long window)
{
    XWindowAttributes attributes;
    // x and y are relative to the window's parent. A failed query gives an all-zero rect.
    if (!XGetWindowAttributes(display_, window, &attributes)) return Rect{0, 0, 0, 0};
    return Rect{attributes.x, attributes.y, attributes.width, attributes.height};
}

void PrivateDisplay::Focus(unsigned long window)
{
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    Sync();
}

unsigned long PrivateDisplay::Focused_Window()
{
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    // PointerRoot is reported as 0, the same as no focus.
    return focus == PointerRoot ? 0 : focus;
}

std::string PrivateDisplay::Describe_Windows()
{
    std::ostringstream out;
    Describe_Below(display_, DefaultRootWindow(display_), 0, out);
    return out.str();
}

void PrivateDisplay::Close_Game_Window()
{
    const Window top = Game_Top_Window();
    if (!top) throw std::runtime_error("no game window to close");
    Close_Window(top);
}

void PrivateDisplay::Close_Window(unsigned long top)
{
    XEvent event = Close_Request_For(display_, top);
    // With an empty event mask, the event goes to the client that created top.
    XSendEvent(display_, top, False, NoEventMask, &event);
    Sync();
}

void PrivateDisplay::MoveMouse(int x, int y)
{
    // Picture coordinates are converted to screen coordinates through view_.
    XTestFakeMotionEvent(display_, DefaultScreen(display_), view_.Screen_X(x), view_.Screen_Y(y), CurrentTime);
    Sync();
}

bool PrivateDisplay::PointerAt(int x, int y)
{
    Window root = 0, child = 0;
    // Starting at -1 means a query that fills nothing compares an off-screen position.
    int root_x = -1, root_y = -1, window_x = 0, window_y = 0;
    unsigned mask = 0;
    XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &root_x, &root_y, &window_x, &window_y, &mask);
    return root_x == view_.Screen_X(x) && root_y == view_.Screen_Y(y);
}

void PrivateDisplay::MouseButton(bool down)
{
    // Always button 1.
    XTestFakeButtonEvent(display_, 1, down ? True : False, CurrentTime);
    button_down_ = down;
    Sync();
}

unsigned PrivateDisplay::Keycode(const std::string& key_name)
{
    // Takes keysym names such as "Return" or "a".
    KeySym symbol = XStringToKeysym(key_name.c_str());
    if (symbol == NoSymbol) throw std::invalid_argument("unknown key name " + key_name);
    unsigned code = XKeysymToKeycode(display_, symbol);
    if (!code) throw std::invalid_argument("no keycode for " + key_name);
    return code;
}

void PrivateDisplay::Key(const std::string& key_name, bool down)
{
    XTestFakeKeyEvent(display_, Keycode(key_name), down ? True : False, CurrentTime);
    // Recorded so that ReleaseEverything can undo presses left behind.
    if (down)
        keys_down_.insert(key_name);
    else
        keys_down_.erase(key_name);
    Sync();
}

void PrivateDisplay::ReleaseEverything()
{
    // Iterates over a copy, because Key erases from keys_down_ and would invalidate a loop over
    // the set itself.
    auto held = keys_down_;
    for (const auto& key_name : held) Key(key_name, false);
    if (button_down_) MouseButton(false);
}
