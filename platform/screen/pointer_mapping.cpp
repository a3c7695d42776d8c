#include "platform/screen/pointer_mapping.h"

#include <allegro.h>
#include <allegro/internal/aintern.h>
#include <atomic>

#ifdef ALLEGRO_WITH_XWINDOWS
#include <allegro/platform/aintunix.h>
#include <xalleg.h>
#endif

namespace {

std::atomic<int> picture_width{0}, picture_height{0};                          // the picture's own size
std::atomic<int> shown_width{0}, shown_height{0}, picture_left{0}, picture_top{0};  // scaled on the screen
void (*library_hook)(int, int, int, int, int) = nullptr;

// Runs on the library's input thread. `dx`, `dy`: from the library's last position (now in
// picture pixels) to the X pointer (in screen pixels), so their sum is the X pointer; both
// 0 for a button or wheel event, which moves nothing.
void Moved(int dx, int dy, int dz, int dw, int buttons)
{
    if (dx == 0 && dy == 0) {
        library_hook(0, 0, dz, dw, buttons);
        return;
    }
    const int screen_x = _mouse_x + dx, screen_y = _mouse_y + dy;
    const int x = Picture_Coordinate(screen_x, picture_left, shown_width, picture_width);
    const int y = Picture_Coordinate(screen_y, picture_top, shown_height, picture_height);
    library_hook(x - _mouse_x, y - _mouse_y, dz, dw, buttons);
}

} // namespace

int Picture_Coordinate(int screen_at, int start, int scaled_size, int size)
{
    const long offset = screen_at - start;
    if (offset < 0) return 0;
    // The last pixel whose block starts at or before `offset` (the inverse of Scaled_Start).
    const long at = ((offset + 1) * size - 1) / scaled_size;
    return at < size ? static_cast<int>(at) : size - 1;
}

void Point_In_Picture(int picture_w, int picture_h, int width, int height, int left, int top)
{
#ifdef ALLEGRO_WITH_XWINDOWS
    picture_width = picture_w;
    picture_height = picture_h;
    shown_width = width;
    shown_height = height;
    picture_left = left;
    picture_top = top;
    if (!_xwin_mouse_interrupt || _xwin_mouse_interrupt == Moved) return;
    library_hook = _xwin_mouse_interrupt;
    _xwin_mouse_interrupt = Moved;
    // The game's pointer starts in the middle of the picture, as at 640x480. The X pointer
    // goes there itself, so the motion comes through the hook above: the library's own
    // position_mouse would put it at that place counted in screen pixels, over another part
    // of a picture not scaled from the corner (at fit, over the menu's options), where the
    // pointer would jump at its first motion.
    XLOCK();
    if (_xwin.display && _xwin.window)
        XWarpPointer(_xwin.display, None, _xwin.window, 0, 0, 0, 0, left + width / 2, top + height / 2);
    XUNLOCK();
#else
    (void)picture_w;
    (void)picture_h;
    (void)width;
    (void)height;
    (void)left;
    (void)top;
#endif
}
