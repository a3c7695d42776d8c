#ifndef STRATOFIRE_TOOLS_CONTENT_DRAWING_CANVAS_H
#define STRATOFIRE_TOOLS_CONTENT_DRAWING_CANVAS_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace content {

// An 8-bit indexed picture. Writes outside it are ignored, reads outside it give colour 0.
class Canvas {
public:
    Canvas(int width, int height, uint8_t fill = 0)
        : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    uint8_t At(int x, int y) const { return Inside(x, y) ? pixels_[Index(x, y)] : 0; }
    void Set(int x, int y, uint8_t c)
    {
        if (Inside(x, y)) pixels_[Index(x, y)] = c;
    }

    void Fill(uint8_t c) { pixels_.assign(pixels_.size(), c); }
    void Fill_Rect(int x, int y, int w, int h, uint8_t c);
    void Frame(int x, int y, int w, int h, uint8_t c);  // one-pixel outline of a rectangle

    // Copies src with its colour 0 left out, as the game's sprite drawing does.
    void Draw_Over(const Canvas& src, int x, int y);

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
};

}

#endif
