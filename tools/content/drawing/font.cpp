/*
 * Turns text into bit masks from a 5x7 glyph table, enlarges them either by Scale2x doublings or
 * by remapping to a 7x11 medium size, optionally emboldens them, and paints them on a Canvas.
 * Styled_Mask is the one path shared by measuring and drawing, so Text_Width and Text_Height agree
 * with what Draw_Text paints. Draw_Text paints shadow, then outline, then fill, each over the one
 * before. A character missing from the table still takes up its cell but leaves it blank.
 */
#include "tools/content/drawing/font.h"

#include <map>

namespace content {
namespace {

// The map is built once, on the first call. Each glyph is 35 characters, read row by row, five
// columns per row.
const std::map<char, const char*>& Glyphs()
{
    // Seven rows of five columns each, '#' set.
    static const std::map<char, const char*> glyphs = {
        {'A', ".###.#...##...#######...##...##...#"}, {'B', "####.#...##...#####.#...##...#####."},
        {'C', ".###.#...##....#....#....#...#.###."}, {'D', "####.#...##...##...##...##...#####."},
        {'E', "######....#....####.#....#....#####"}, {'F', "######....#....####.#....#....#...."},
        {'G', ".###.#...##....#.####...##...#.####"}, {'H', "#...##...##...#######...##...##...#"},
        {'I', ".###...#....#....#....#....#...###."}, {'J', "..###...#....#....#....##..#..##..."},
        {'K', "#...##..#.#.#..##...#.#..#..#.#...#"}, {'L', "#....#....#....#....#....#....#####"},
        {'M', "#...###.###.#.##.#.##...##...##...#"}, {'N', "#...##...###..##.#.##..###...##...#"},
        {'O', ".###.#...##...##...##...##...#.###."}, {'P', "####.#...##...#####.#....#....#...."},
        {'Q', ".###.#...##...##...##.#.##..#..##.#"}, {'R', "####.#...##...#####.#.#..#..#.#...#"},
        {'S', ".#####....#.....###.....#....#####."}, {'T', "#####..#....#....#....#....#....#.."},
        {'U', "#...##...##...##...##...##...#.###."}, {'V', "#...##...##...##...##...#.#.#...#.."},
        {'W', "#...##...##...##.#.##.#.##.#.#.#.#."}, {'X', "#...##...#.#.#...#...#.#.#...##...#"},
        {'Y', "#...##...#.#.#...#....#....#....#.."}, {'Z', "#####....#...#...#...#...#....#####"},
        {'0', ".###.#...##..###.#.###..##...#.###."}, {'1', "..#...##....#....#....#....#...###."},
        {'2', ".###.#...#....#...#...#...#...#####"}, {'3', "#####...#...#.....#.....##...#.###."},
        {'4', "...#...##..#.#.#..#.#####...#....#."}, {'5', "######....####.....#....##...#.###."},
        {'6', "..##..#...#....####.#...##...#.###."}, {'7', "#####....#...#...#...#....#....#..."},
        {'8', ".###.#...##...#.###.#...##...#.###."}, {'9', ".###.#...##...#.####....#...#..##.."},
        {' ', "..................................."}, {'.', "..............................##..."},
        {',', ".........................##....#..."}, {':', "......##...##........##...##......."},
        {'-', "...............###................."}, {'!', "..#....#....#....#....#.........#.."},
        {'?', ".###.#...#....#...#...#.........#.."}, {'\'', "..#....#...#......................."},
        {'/', "....#....#...#...#...#...#....#...."}, {'>', "#.....#.....#.....#...#...#...#...."},
        {'<', "....#...#...#...#.....#.....#.....#"}, {'+', "......#....#..#####..#....#........"},
        {'(', "...#...#...#....#....#.....#.....#."}, {')', ".#.....#.....#....#....#...#...#..."},
        {'=', "..........#####.....#####.........."}, {'*', "......#.#..#.#..#####.#.#..#.#....."},
    };
    return glyphs;
}

}

Mask Text_Mask(const std::string& text)
{
    int n = static_cast<int>(text.size());
    // Cells are 6 columns apart, 5 for the glyph and 1 for the gap, with no gap after the last
    // one, so "AB" is 11 wide. An empty string gives a mask of width 0.
    Mask mask(n > 0 ? n * 6 - 1 : 0, 7);
    for (int i = 0; i < n; ++i) {
        auto it = Glyphs().find(text[i]);
        // An unknown character is skipped, but the next character's position still counts this
        // cell, so the gap stays.
        if (it == Glyphs().end()) continue;
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                if (it->second[row * 5 + col] == '#') mask.Set(i * 6 + col, row);
    }
    return mask;
}

Mask Scale2x(const Mask& m)
{
    // Each source pixel becomes a 2x2 block. The block's neighbours are a above, b to the right, c
    // to the left and d below.
    Mask out(m.width * 2, m.height * 2);
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) {
            bool p = m.At(x, y);
            bool a = m.At(x, y - 1), b = m.At(x + 1, y), c = m.At(x - 1, y), d = m.At(x, y + 1);
            // Only the filling half of Scale2x: steps of diagonals are smoothed, but the
            // square corners of strokes stay square (D must not turn into O).
            bool e0 = p, e1 = p, e2 = p, e3 = p;
            if (!p) {
                // Because p is false here, a quarter is filled only when the two neighbours on its
                // corner are set and the other two are clear. For example, e0 is set when left and
                // up are set and right and down are clear. Set pixels are never cleared, so
                // strokes only gain pixels.
                if (c == a && c != d && a != b) e0 = a;
                if (a == b && a != c && b != d) e1 = b;
                if (d == c && d != b && c != a) e2 = c;
                if (b == d && b != a && d != c) e3 = d;
            }
            if (e0) out.Set(2 * x, 2 * y);
            if (e1) out.Set(2 * x + 1, 2 * y);
            if (e2) out.Set(2 * x, 2 * y + 1);
            if (e3) out.Set(2 * x + 1, 2 * y + 1);
        }
    return out;
}

Mask Dilate(const Mask& m)
{
    Mask out(m.width, m.height);
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) {
            // A pixel is set if it or any of its eight neighbours is set.
            bool any = false;
            for (int dy = -1; dy <= 1 && !any; ++dy)
                for (int dx = -1; dx <= 1 && !any; ++dx) any = m.At(x + dx, y + dy);
            if (any) out.Set(x, y);
        }
    return out;
}

Mask Embolden(const Mask& m)
{
    // The mask is one column wider, and each pixel is ORed with its left neighbour, so every
    // stroke thickens one pixel to the right.
    Mask out(m.width + 1, m.height);
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x <= m.width; ++x)
            if (m.At(x, y) || m.At(x - 1, y)) out.Set(x, y);
    return out;
}

Mask Medium_Text_Mask(const std::string& text)
{
    // Source column and row of each medium column and row.
    static const int COLUMNS[7] = {0, 1, 1, 2, 3, 3, 4};
    static const int ROWS[11] = {0, 1, 1, 2, 2, 3, 4, 4, 5, 5, 6};
    // Stretching would turn their dots into bars, and the doubled columns of V's point into
    // the two of W's, so these are drawn at the medium size: V comes to one point, W to two.
    static const std::map<char, const char*> drawn = {
        {'V', "#.....#" "#.....#" "#.....#" "#.....#" "#.....#" ".#...#." ".#...#." "..#.#.." "..#.#.." "...#..." "...#..."},
        {'W', "#.....#" "#.....#" "#.....#" "#.....#" "#..#..#" "#..#..#" "#..#..#" "#.#.#.#" "#.#.#.#" ".#...#." ".#...#."},
        {'.', "......." "......." "......." "......." "......." "......." "......." "......." "......." "..##..." "..##..."},
        {',', "......." "......." "......." "......." "......." "......." "......." "......." "..##..." "..##..." "..#...."},
        {':', "......." "......." "..##..." "..##..." "......." "......." "......." "..##..." "..##..." "......." "......."},
    };
    const int n = static_cast<int>(text.size());
    // Cells are 8 columns apart here, 7 plus a gap, so "AB" is 15 wide.
    Mask mask(n > 0 ? n * 8 - 1 : 0, 11);
    for (int i = 0; i < n; ++i) {
        auto own = drawn.find(text[i]);
        auto glyph = Glyphs().find(text[i]);
        for (int row = 0; row < 11; ++row)
            for (int col = 0; col < 7; ++col) {
                // A hand-drawn glyph takes precedence over the stretched one. A character in
                // neither table leaves its cell blank.
                bool set = own != drawn.end() ? own->second[row * 7 + col] == '#'
                           : glyph != Glyphs().end() && glyph->second[ROWS[row] * 5 + COLUMNS[col]] == '#';
                if (set) mask.Set(i * 8 + col, row);
            }
    }
    return mask;
}

Mask Styled_Mask(const std::string& text, const Text_Style& style)
{
    Mask m = style.medium ? Medium_Text_Mask(text) : Text_Mask(text);
    // doublings applies only to the small size; a medium mask is never doubled.
    if (!style.medium)
        for (int i = 0; i < style.doublings; ++i) m = Scale2x(m);
    if (style.bold) m = Embolden(m);
    return m;
}

int Text_Width(const std::string& text, const Text_Style& style) { return Styled_Mask(text, style).width; }

// Medium text is always 11 high; otherwise the height is 7 shifted left by doublings, so one
// doubling gives 14 and two give 28. Bold widens but never heights.
int Text_Height(const Text_Style& style) { return style.medium ? 11 : 7 << style.doublings; }

void Draw_Text(Canvas& canvas, int x, int y, const std::string& text, const Text_Style& style)
{
    Mask m = Styled_Mask(text, style);
    // Pad by one pixel so the outline has room.
    Mask padded(m.width + 2, m.height + 2);
    for (int j = 0; j < m.height; ++j)
        for (int i = 0; i < m.width; ++i)
            if (m.At(i, j)) padded.Set(i + 1, j + 1);
    Mask rim = Dilate(padded);

    // A shadow or outline colour of 0 turns that layer off. The shadow uses the same rim shape as
    // the outline, moved by shadow_dx and shadow_dy.
    if (style.shadow) {
        for (int j = 0; j < rim.height; ++j)
            for (int i = 0; i < rim.width; ++i)
                if (rim.At(i, j)) canvas.Set(x - 1 + i + style.shadow_dx, y - 1 + j + style.shadow_dy, style.shadow);
    }
    if (style.outline) {
        for (int j = 0; j < rim.height; ++j)
            for (int i = 0; i < rim.width; ++i)
                if (rim.At(i, j)) canvas.Set(x - 1 + i, y - 1 + j, style.outline);
    }
    for (int j = 0; j < m.height; ++j)
        for (int i = 0; i < m.width; ++i)
            if (m.At(i, j)) {
                // fill receives the row as a fraction, 0 on the top row and 1 on the bottom, plus
                // the canvas position, so it can shade vertically or by position.
                double row = m.height > 1 ? static_cast<double>(j) / (m.height - 1) : 0.0;
                canvas.Set(x + i, y + j, style.fill(row, x + i, y + j));
            }
}

void Draw_Text_Centred(Canvas& canvas, int cx, int cy, const std::string& text, const Text_Style& style)
{
    Mask m = Styled_Mask(text, style);
    // Halves are rounded down, so a mask 11 wide centred on cx starts at cx - 5.
    Draw_Text(canvas, cx - m.width / 2, cy - m.height / 2, text, style);
}

}
