#ifndef STRATOFIRE_TOOLS_CONTENT_DRAWING_FONT_H
#define STRATOFIRE_TOOLS_CONTENT_DRAWING_FONT_H

#include <functional>
#include <string>
#include <vector>

#include "tools/content/drawing/canvas.h"

namespace content {

// A one-bit picture: the shape of a text before it is coloured.
struct Mask {
    int width = 0, height = 0;
    std::vector<unsigned char> bits;

    Mask() = default;
    Mask(int w, int h) : width(w), height(h), bits(static_cast<size_t>(w) * h, 0) {}
    bool At(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && bits[y * width + x]; }
    void Set(int x, int y)
    {
        if (x >= 0 && y >= 0 && x < width && y < height) bits[y * width + x] = 1;
    }
};

// The game's own 5x7 capitals, digits and a little punctuation, one column of spacing.
Mask Text_Mask(const std::string& text);

// Doubles a mask, filling in the steps of diagonals the way Scale2x does.
Mask Scale2x(const Mask& mask);
// Grows a mask by one pixel in every direction (8-neighbourhood).
Mask Dilate(const Mask& mask);
// Thickens strokes by one pixel to the right: the bold cut of the font.
Mask Embolden(const Mask& mask);
// The same text 7x11, for small print that must stay readable: the 5x7 shapes with their
// inner rows and columns repeated, so the bars on the top, middle and bottom rows stay one
// pixel thin.
Mask Medium_Text_Mask(const std::string& text);

struct Text_Style {
    int doublings = 1;  // the 5x7 shapes are doubled this many times (1: 10x14, 2: 20x28)
    bool medium = false;  // the 7x11 cut instead of any doubling
    bool bold = false;
    // Colour of a text pixel by its row within the glyph height (0 top, 1 bottom) and position.
    std::function<uint8_t(double row, int x, int y)> fill;
    uint8_t outline = 0;  // 0: none
    uint8_t shadow = 0;   // 0: none
    int shadow_dx = 1, shadow_dy = 1;
};

// The shaped text as it will be drawn (before outline and shadow).
Mask Styled_Mask(const std::string& text, const Text_Style& style);
int Text_Width(const std::string& text, const Text_Style& style);
int Text_Height(const Text_Style& style);

// Draws text with its top-left corner at (x, y); the outline lies one pixel outside that box.
void Draw_Text(Canvas& canvas, int x, int y, const std::string& text, const Text_Style& style);
// Centres the text on (cx, cy).
void Draw_Text_Centred(Canvas& canvas, int cx, int cy, const std::string& text, const Text_Style& style);

}

#endif
