#ifndef STRATOFIRE_TESTS_E2E_SCREEN_H
#define STRATOFIRE_TESTS_E2E_SCREEN_H

// What the X server shows, and the game's own pictures and font to compare it with.
// The pictures come from the generated BMPs through Allegro's loader and the glyphs
// from Allegro's built-in font, both used headless inside the test.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using Rgb = uint32_t;   // 0xRRGGBB

struct Rect {
    int x, y, w, h;
    bool Contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

bool Close_Colours(Rgb a, Rgb b, int tolerance);

class Screenshot {
public:
    Screenshot(int width, int height, std::vector<Rgb> pixels);
    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgb At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    double Brightness(const Rect& area) const;   // mean of r+g+b over the area, 0 to 765

    // A 256-colour PNG, through ImageMagick.
    void Save_Png(const std::string& path) const;

private:
    int width_, height_;
    std::vector<Rgb> pixels_;
};

// ---- the built-in 8x8 font -------------------------------------------------------------

const int CELL = 8;
int Text_Width(const std::string& text);
int Centred_Left(int centre_x, const std::string& text);   // where textprintf_centre puts it

// Reads `cells` character cells from (x, y): each cell must hold one glyph in `ink`
// on one other colour; '?' for a cell that is not a clean glyph, ' ' for an empty one.
std::string Read_Text(const Screenshot& shot, int x, int y, int cells, Rgb ink, int tolerance = 8);
// For messages: the text at (x, y) read with the brightest colour of its cells as the ink.
std::string Read_Bright_Text(const Screenshot& shot, int x, int y, int cells);
// The decimal number whose digits start at (x, y) and end in an empty cell; -1 if there is
// none or a cell beside them cannot be read.
long Read_Number(const Screenshot& shot, int x, int y, Rgb ink);
// The ink of the first inked cell at (x, y) as the glyph of `text` would show it.
bool Ink_Of(const Screenshot& shot, int x, int y, const std::string& text, Rgb& ink);
// `text` is drawn at (x, y): every cell exactly its glyph, one ink, one background.
::testing::AssertionResult Shows_Text(const Screenshot& shot, int x, int y, const std::string& text);

// `letter` drawn at `scale` times the font's size, its cell's corner at (x, y): each pixel
// of its glyph a scale x scale block of one ink, the rest of one background.
::testing::AssertionResult Shows_Scaled_Letter(const Screenshot& shot, int x, int y, char letter, int scale);

// ---- the game's pictures ----------------------------------------------------------------

using Palette = std::vector<Rgb>;   // 256 entries, as the display shows them

struct Sprite {
    int width = 0, height = 0;
    std::vector<uint8_t> index;   // colour 0 is transparent
    uint8_t At(int x, int y) const { return index[static_cast<size_t>(y) * width + x]; }
};

// An image list file loaded as the game loads it; the palette is the last image's.
struct ImageBank {
    std::vector<Sprite> images;
    Palette palette;
};
ImageBank Load_Bank(const std::string& game_dir, const std::string& list_file);
Sprite Load_Picture(const std::string& path, Palette* palette);

struct SpriteMatch {
    int compared = 0;   // opaque pixels on the screen and outside the ignored area
    int matching = 0;
    Rect differing{0, 0, 0, 0};   // bounding box of the pixels that differ
    double Fraction() const { return compared ? static_cast<double>(matching) / compared : 0.0; }
};
// How many of the sprite's opaque pixels the screen shows in their palette colour with
// the sprite's corner at (x, y). Pixels inside `ignore` (the mouse pointer) are skipped.
SpriteMatch Match_Sprite(const Screenshot& shot, const Sprite& sprite, const Palette& palette, int x, int y,
                         const Rect& ignore = Rect{0, 0, 0, 0}, int tolerance = 6);

// Where a sprite is shown within a search area of corner positions.
struct Found {
    int x = 0, y = 0;
    double fraction = 0.0;   // 1 when found
};
// The first corner where every opaque pixel of the sprite shows exactly, those inside
// `ignore` left out; fraction 0 if none.
Found Find_Exact(const Screenshot& shot, const Sprite& sprite, const Palette& palette, const Rect& corners,
                 const Rect& ignore = Rect{0, 0, 0, 0});

#endif
