/*
 * Reads test screenshots in two ways. Text is recognised cell by cell against bit patterns of
 * Allegro's built-in font, which Font_Glyphs draws once off-screen and keeps for the whole run.
 * Pictures are checked against 8-bit sprites loaded from BMP files, with their palettes turned
 * into 24-bit colours. Read_Text is the core reader; Read_Bright_Text, Read_Number and Shows_Text
 * each choose its ink colour and judge what it returns. Match_Sprite scores a sprite at one
 * position, Find_Exact searches a range of top-left corners, and Save_Png writes a PPM and hands
 * it to ImageMagick's convert.
 */
#include "tests/e2e/screen.h"

#include <allegro.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "tests/e2e/process.h"
#include "tests/support/headless_allegro.h"

namespace {

// Takes one 8-bit channel out of a packed 0xRRGGBB value: shift 16 gives red, 8 gives green, 0
// gives blue.
int Channel(Rgb colour, int shift)
{
    return static_cast<int>((colour >> shift) & 0xff);
}

// Glyph bits of the built-in font for the printable ASCII characters, row by row.
struct Glyphs {
    // Indexed by character code. Bit y * CELL + x is set where the glyph inks pixel (x, y).
    // Control codes and 127 stay 0, and so does the space, whose cell has no ink.
    uint64_t bits[128] = {};
    Glyphs()
    {
        Start_Headless_Allegro();
        // Colour 15 drawn on a cell cleared to 0 means the inked pixels are exactly those that
        // read back as 15.
        BITMAP* cell = create_bitmap_ex(8, CELL, CELL);
        for (int c = 32; c < 127; ++c) {
            clear_to_color(cell, 0);
            char text[2] = {static_cast<char>(c), 0};
            textout_ex(cell, font, text, 0, 0, 15, 0);
            uint64_t pattern = 0;
            for (int y = 0; y < CELL; ++y)
                for (int x = 0; x < CELL; ++x)
                    if (getpixel(cell, x, y) == 15) pattern |= uint64_t(1) << (y * CELL + x);
            bits[c] = pattern;
        }
        destroy_bitmap(cell);
    }
};

const Glyphs& Font_Glyphs()
{
    // A function-local static is built on the first call only, so the font is drawn into a bitmap
    // once per run.
    static Glyphs glyphs;
    return glyphs;
}

// Allegro's 6-bit palette as the 24-bit display shows it.
Rgb Display_Colour(const RGB& entry)
{
    // Maps 0..63 onto 0..255 with integer division: 63 gives 255, and 32 gives 32*255/63 = 129.
    auto scale = [](int c) { return static_cast<Rgb>(c * 255 / 63); };
    return (scale(entry.r) << 16) | (scale(entry.g) << 8) | scale(entry.b);
}

} // namespace

bool Close_Colours(Rgb a, Rgb b, int tolerance)
{
    // Every channel must differ by at most tolerance. For example, 0x102030 and 0x132030 differ by
    // 3 in red, so they count as close at tolerance 3 but not at 2.
    for (int shift : {0, 8, 16})
        if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance) return false;
    return true;
}

Screenshot::Screenshot(int width, int height, std::vector<Rgb> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels))
{
}

double Screenshot::Brightness(const Rect& area) const
{
    // Averages R+G+B, from 0 to 765, over the part of area that lies on the screen; an area wholly
    // off screen gives 0.
    double sum = 0;
    int count = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x)
            if (Inside(x, y)) {
                Rgb c = At(x, y);
                sum += Channel(c, 16) + Channel(c, 8) + Channel(c, 0);
                ++count;
            }
    return count ? sum / count : 0.0;
}

void Screenshot::Save_Png(const std::string& path) const
{
    // Writes an uncompressed P6 PPM with red, green and blue per pixel. The inner scope closes the
    // stream, so the file is complete before convert reads it and reduces it to a 256-colour PNG.
    std::string ppm = path + ".ppm";
    {
        std::ofstream out(ppm, std::ios::binary | std::ios::trunc);
        out << "P6\n" << width_ << " " << height_ << "\n255\n";
        for (Rgb c : pixels_) {
            char rgb[3] = {static_cast<char>(Channel(c, 16)), static_cast<char>(Channel(c, 8)),
                           static_cast<char>(Channel(c, 0))};
            out.write(rgb, 3);
        }
    }
    ProcessOptions options;
    options.argv = {Find_Program("convert"), ppm, "-strip", "-colors", "256", "PNG8:" + path};
    ExitStatus status = Run_To_End(options, std::chrono::milliseconds(30000));
    // The PPM is removed whether or not convert succeeded; a failure is then reported by throwing.
    std::remove(ppm.c_str());
    if (!status.exited || status.code != 0) throw std::runtime_error("convert could not write " + path);
}

int Text_Width(const std::string& text)
{
    // Every byte takes one CELL-wide cell, so the width is CELL times the byte count.
    return CELL * static_cast<int>(text.size());
}

int Centred_Left(int centre_x, const std::string& text)
{
    return centre_x - Text_Width(text) / 2;
}

std::string Read_Text(const Screenshot& shot, int x, int y, int cells, Rgb ink, int tolerance)
{
    const Glyphs& glyphs = Font_Glyphs();
    std::string text;
    // A cell reads as '?' unless it lies fully on screen and all its non-ink pixels share one
    // exact colour; its ink pattern must then equal a glyph bit for bit. A cell of background only
    // has pattern 0, which first matches the space, so it reads ' '.
    for (int cell = 0; cell < cells; ++cell) {
        int left = x + cell * CELL;
        uint64_t pattern = 0;
        bool background_set = false, clean = true;
        Rgb background = 0;
        for (int row = 0; row < CELL && clean; ++row)
            for (int column = 0; column < CELL; ++column) {
                if (!shot.Inside(left + column, y + row)) {
                    clean = false;
                    break;
                }
                Rgb colour = shot.At(left + column, y + row);
                if (Close_Colours(colour, ink, tolerance)) {
                    pattern |= uint64_t(1) << (row * CELL + column);
                } else if (!background_set) {
                    background = colour;
                    background_set = true;
                } else if (colour != background) {
                    clean = false;
                    break;
                }
            }
        char read = '?';
        if (clean)
            for (int c = 32; c < 127; ++c)
                if (glyphs.bits[c] == pattern) {
                    read = static_cast<char>(c);
                    break;
                }
        text += read;
    }
    return text;
}

std::string Read_Bright_Text(const Screenshot& shot, int x, int y, int cells)
{
    // The brightest pixel (largest R+G+B, the first found on a tie) across all the cells is taken
    // as the ink colour.
    Rgb ink = 0;
    int best = -1;
    for (int py = y; py < y + CELL; ++py)
        for (int px = x; px < x + cells * CELL; ++px)
            if (shot.Inside(px, py)) {
                Rgb c = shot.At(px, py);
                int level = Channel(c, 16) + Channel(c, 8) + Channel(c, 0);
                if (level > best) {
                    best = level;
                    ink = c;
                }
            }
    return Read_Text(shot, x, y, cells, ink);
}

long Read_Number(const Screenshot& shot, int x, int y, Rgb ink)
{
    // Reads 11 cells. For example, "1234 ..." gives digits = 4 and text[4] == ' ', so the result
    // is 1234. "12?..", text that starts with a non-digit, or 11 digits with no cell after them
    // all give -1.
    std::string text = Read_Text(shot, x, y, 11, ink);
    size_t digits = text.find_first_not_of("0123456789");
    // The digits must end in an empty cell: an unreadable one may hide more of them.
    if (digits == 0 || digits == std::string::npos || text[digits] != ' ') return -1;
    return std::stol(text.substr(0, digits));
}

bool Ink_Of(const Screenshot& shot, int x, int y, const std::string& text, Rgb& ink)
{
    const Glyphs& glyphs = Font_Glyphs();
    for (size_t i = 0; i < text.size(); ++i) {
        // The first character with any ink sets the colour, taken at its lowest set bit, which is
        // its first inked pixel in row order; spaces are skipped. Returns false when no character
        // has ink or that pixel is off screen.
        uint64_t bits = glyphs.bits[static_cast<unsigned char>(text[i]) & 127];
        if (!bits) continue;
        int bit = __builtin_ctzll(bits);
        int px = x + static_cast<int>(i) * CELL + bit % CELL, py = y + bit / CELL;
        if (!shot.Inside(px, py)) return false;
        ink = shot.At(px, py);
        return true;
    }
    return false;
}

::testing::AssertionResult Shows_Text(const Screenshot& shot, int x, int y, const std::string& text)
{
    Rgb ink = 0;
    // Ink is sampled where the text's first inked pixel should be, so any text colour is accepted;
    // Read_Text then checks every cell in that colour.
    if (!Ink_Of(shot, x, y, text, ink))
        return ::testing::AssertionFailure() << "no inked character in \"" << text << "\"";
    std::string read = Read_Text(shot, x, y, static_cast<int>(text.size()), ink);
    if (read == text) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at (" << x << ", " << y << ") expected \"" << text << "\", read \""
                                         << read << "\"";
}

::testing::AssertionResult Shows_Scaled_Letter(const Screenshot& shot, int x, int y, char letter, int scale)
{
    // Each font pixel becomes a scale x scale block: screen offset (px, py) takes bit
    // (py/scale)*CELL + px/scale. Inked pixels must equal the ink exactly. The first uninked pixel
    // fixes the background, which must differ from the ink, and every later uninked pixel must
    // equal it.
    const uint64_t bits = Font_Glyphs().bits[static_cast<unsigned char>(letter) & 127];
    if (!bits) return ::testing::AssertionFailure() << "no glyph for '" << letter << "'";
    const int first = __builtin_ctzll(bits);
    const int ink_x = x + first % CELL * scale, ink_y = y + first / CELL * scale;
    // Checks both the letter's first ink pixel and the bottom-right corner of its scaled cell.
    if (!shot.Inside(ink_x, ink_y) || !shot.Inside(x + CELL * scale - 1, y + CELL * scale - 1))
        return ::testing::AssertionFailure() << "'" << letter << "' at (" << x << ", " << y << ") leaves the screen";
    const Rgb ink = shot.At(ink_x, ink_y);
    bool background_set = false;
    Rgb background = 0;
    for (int py = 0; py < CELL * scale; ++py)
        for (int px = 0; px < CELL * scale; ++px) {
            const bool inked = (bits >> (py / scale * CELL + px / scale)) & 1;
            const Rgb colour = shot.At(x + px, y + py);
            if (inked ? colour == ink : background_set ? colour == background : colour != ink) {
                if (!inked && !background_set) {
                    background = colour;
                    background_set = true;
                }
                continue;
            }
            return ::testing::AssertionFailure() << "'" << letter << "' at " << scale << " times the font's size is not at ("
                                                 << x << ", " << y << "): pixel (" << x + px << ", " << y + py << ")";
        }
    return ::testing::AssertionSuccess();
}

Sprite Load_Picture(const std::string& path, Palette* palette)
{
    Start_Headless_Allegro();
    // COLORCONV_NONE keeps the BMP's 8-bit palette indices; a picture of any other depth is
    // refused.
    set_color_conversion(COLORCONV_NONE);
    PALETTE pal;
    BITMAP* bitmap = load_bmp(path.c_str(), pal);
    if (!bitmap) throw std::runtime_error("cannot load " + path);
    if (bitmap_color_depth(bitmap) != 8) {
        destroy_bitmap(bitmap);
        throw std::runtime_error(path + " is not a 256-colour picture");
    }
    Sprite sprite;
    sprite.width = bitmap->w;
    sprite.height = bitmap->h;
    sprite.index.resize(static_cast<size_t>(sprite.width) * sprite.height);
    for (int y = 0; y < sprite.height; ++y)
        for (int x = 0; x < sprite.width; ++x)
            sprite.index[static_cast<size_t>(y) * sprite.width + x] = static_cast<uint8_t>(getpixel(bitmap, x, y));
    destroy_bitmap(bitmap);
    if (palette) {
        // The palette is overwritten on each load, so a bank ends up with its last picture's
        // palette.
        palette->assign(256, 0);
        for (int i = 0; i < 256; ++i) (*palette)[i] = Display_Colour(pal[i]);
    }
    return sprite;
}

ImageBank Load_Bank(const std::string& game_dir, const std::string& list_file)
{
    std::ifstream list(game_dir + "/" + list_file);
    int count = -1;
    // The list starts with a count, then that many whitespace-separated names; any names beyond
    // the count are not read.
    if (!(list >> count) || count < 0) throw std::runtime_error("cannot read the count of " + list_file);
    ImageBank bank;
    for (int i = 0; i < count; ++i) {
        std::string name;
        if (!(list >> name)) throw std::runtime_error(list_file + " names fewer images than it counts");
        // Names are relative to the game folder, as the game's loader takes them.
        bank.images.push_back(Load_Picture(game_dir + "/" + name, &bank.palette));
    }
    return bank;
}

SpriteMatch Match_Sprite(const Screenshot& shot, const Sprite& sprite, const Palette& palette, int x, int y,
                         const Rect& ignore, int tolerance)
{
    SpriteMatch match;
    // Index 0 is transparent and skipped, as are pixels off screen or inside ignore. The min/max
    // values collect the bounding box of mismatches, and differing stays unset when there are
    // none.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    for (int sy = 0; sy < sprite.height; ++sy)
        for (int sx = 0; sx < sprite.width; ++sx) {
            uint8_t index = sprite.At(sx, sy);
            int px = x + sx, py = y + sy;
            if (!index || !shot.Inside(px, py) || ignore.Contains(px, py)) continue;
            ++match.compared;
            if (Close_Colours(shot.At(px, py), palette[index], tolerance)) {
                ++match.matching;
            } else {
                left = std::min(left, px);
                top = std::min(top, py);
                right = std::max(right, px);
                bottom = std::max(bottom, py);
            }
        }
    if (right >= 0) match.differing = Rect{left, top, right - left + 1, bottom - top + 1};
    return match;
}

Found Find_Exact(const Screenshot& shot, const Sprite& sprite, const Palette& palette, const Rect& corners,
                 const Rect& ignore)
{
    // Opaque pixels listed once, so each corner stops at its first mismatch.
    struct Pixel {
        int x, y;
        Rgb colour;
    };
    std::vector<Pixel> opaque;
    for (int sy = 0; sy < sprite.height; ++sy)
        for (int sx = 0; sx < sprite.width; ++sx)
            if (uint8_t index = sprite.At(sx, sy)) opaque.push_back({sx, sy, palette[index]});
    // Corners are tried row by row, so the topmost and then leftmost accepted corner wins. A
    // corner is accepted when every compared pixel is within 6 per channel and at least half of
    // the opaque pixels were compared; for example, 40 opaque pixels need 20 shown. A sprite with
    // no opaque pixels is found at the first corner.
    for (int y = corners.y; y < corners.y + corners.h; ++y)
        for (int x = corners.x; x < corners.x + corners.w; ++x) {
            int shown = 0;
            bool all = true;
            for (const Pixel& p : opaque) {
                if (!shot.Inside(x + p.x, y + p.y) || ignore.Contains(x + p.x, y + p.y)) continue;
                if (!Close_Colours(shot.At(x + p.x, y + p.y), p.colour, 6)) {
                    all = false;
                    break;
                }
                ++shown;
            }
            if (all && shown * 2 >= static_cast<int>(opaque.size())) return Found{x, y, 1.0};
        }
    // No corner was accepted, so a default Found is returned.
    return Found{};
}
