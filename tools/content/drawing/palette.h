#ifndef STRATOFIRE_TOOLS_CONTENT_DRAWING_PALETTE_H
#define STRATOFIRE_TOOLS_CONTENT_DRAWING_PALETTE_H

#include <array>
#include <cstdint>

namespace content {

// The one palette every picture carries. Colours are held as the 6-bit VGA values the
// game's screen mode uses, so what a BMP stores survives the loader's 8-to-6-bit step exactly.
struct Rgb {
    uint8_t r, g, b;
};
using Palette = std::array<Rgb, 256>;

const Palette& Master_Palette();

// 8-bit value written into a BMP for a 6-bit palette component (63 becomes 255).
inline uint8_t Expand_6_To_8(uint8_t v) { return static_cast<uint8_t>((v << 2) | (v >> 4)); }

constexpr uint8_t TRANSPARENT = 0;  // black; the colour sprites leave out
constexpr uint8_t NEAR_BLACK = 1;   // the dark of pictures that must not be see-through
constexpr uint8_t WHITE = 15;       // text and stars

// Entries 16 to 255 are fifteen ramps of sixteen shades, darkest first.
enum Ramp : uint8_t {
    GREY = 1, STEEL, ICE, RED, FIRE, GOLD, GREEN, OLIVE,
    VIOLET, MAGENTA, RUST, NAVY, TEAL, AZURE, SUNSET
};

// A palette colour as 0xAARRGGBB, colour 0 fully transparent as the game draws sprites
// and every other colour opaque: the pixels of the desktop's icons.
inline uint32_t Argb(uint8_t index)
{
    if (index == TRANSPARENT) return 0;
    const Rgb& c = Master_Palette()[index];
    return 0xFF000000u | uint32_t{Expand_6_To_8(c.r)} << 16 | uint32_t{Expand_6_To_8(c.g)} << 8 | Expand_6_To_8(c.b);
}

inline uint8_t Shade(Ramp ramp, int shade)
{
    if (shade < 0) shade = 0;
    if (shade > 15) shade = 15;
    return static_cast<uint8_t>(ramp * 16 + shade);
}

}

#endif
