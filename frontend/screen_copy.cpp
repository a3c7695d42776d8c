#include "frontend/screen_copy.h"

#include <cstring>

#include "platform/screen/display.h"

namespace {

// Bounds of the differing pixels, inclusive; empty while right < left.
struct Area
{
    int left, top, right, bottom;
};

// Compares row by row (memory bitmaps, the same size and depth); within a differing row,
// only its ends are searched.
Area Difference(BITMAP* a, BITMAP* b)
{
    const int bytes_per_pixel = (bitmap_color_depth(a) + 7) / 8;
    const int row_bytes = a->w * bytes_per_pixel;
    Area area = {a->w, a->h, -1, -1};
    for (int y = 0; y < a->h; ++y) {
        const unsigned char* row_a = a->line[y];
        const unsigned char* row_b = b->line[y];
        if (std::memcmp(row_a, row_b, row_bytes) == 0) continue;
        // Bounded, since Allegro's timer thread may take the pointer off the row meanwhile.
        int first = 0;
        while (first < row_bytes && row_a[first] == row_b[first]) ++first;
        if (first == row_bytes) continue;
        int last = row_bytes - 1;
        while (last > first && row_a[last] == row_b[last]) --last;
        if (y < area.top) area.top = y;
        area.bottom = y;
        if (first / bytes_per_pixel < area.left) area.left = first / bytes_per_pixel;
        if (last / bytes_per_pixel > area.right) area.right = last / bytes_per_pixel;
    }
    return area;
}

} // namespace

ScreenCopyTYPE::~ScreenCopyTYPE()
{
    if (myShown) destroy_bitmap(myShown);
}

void ScreenCopyTYPE::Show(BITMAP* surface)
{
    const bool fits = myShown && myShown->w == surface->w && myShown->h == surface->h &&
                      bitmap_color_depth(myShown) == bitmap_color_depth(surface);
    if (!fits) {
        if (myShown) destroy_bitmap(myShown);
        myShown = create_bitmap_ex(bitmap_color_depth(surface), surface->w, surface->h);
        myValid = false;
    }
    if (!myShown || !is_memory_bitmap(surface)) {
        Show_Picture(surface);
        return;
    }
    Area area = {0, 0, surface->w - 1, surface->h - 1};
    if (myValid) area = Difference(surface, myShown);
    if (area.right < area.left) return;
    // The pointer may be redrawn into the surface meanwhile (Allegro moves it from its
    // timer thread): the screen is given the kept copy, so the two never disagree.
    const int w = area.right - area.left + 1, h = area.bottom - area.top + 1;
    blit(surface, myShown, area.left, area.top, area.left, area.top, w, h);
    Show_Picture_Area(myShown, area.left, area.top, w, h);
    myValid = true;
}
