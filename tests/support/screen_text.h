#ifndef STRATOFIRE_TESTS_SUPPORT_SCREEN_TEXT_H
#define STRATOFIRE_TESTS_SUPPORT_SCREEN_TEXT_H

#include <allegro.h>

// True when `bitmap` shows exactly `text` at (x, y) in the built-in font, colour 15 on 0.
inline bool Shows_Text(BITMAP* bitmap, const char* text, int x, int y)
{
    int width = text_length(font, text);
    BITMAP* expected = create_bitmap(width, 8);
    textout_ex(expected, font, text, 0, 0, 15, 0);
    bool same = true;
    for (int py = 0; py < 8; ++py)
        for (int px = 0; px < width; ++px)
            if (getpixel(expected, px, py) != getpixel(bitmap, x + px, y + py)) same = false;
    destroy_bitmap(expected);
    return same;
}

// True when the rectangle (x0, y0)-(x1, y1), corners included, is all colour 0.
inline bool Is_Blank(BITMAP* bitmap, int x0, int y0, int x1, int y1)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (getpixel(bitmap, x, y) != 0) return false;
    return true;
}

#endif
