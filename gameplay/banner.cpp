/*
 * Draws centred text lines over a band of colour-0 spaces, band first so the lines print over it.
 */
#include "gameplay/banner.h"

#include <algorithm>

#include "platform/screen/display.h"

namespace {

constexpr int CENTRE_X = 320;
constexpr int LINE_HEIGHT = 8;
constexpr std::size_t MARGIN_CHARACTERS = 4;

} // namespace

void Show_Banner(const std::vector<std::string>& lines, int first_y)
{
    std::size_t width = 0;
    for (const std::string& line : lines) width = std::max(width, line.size() + MARGIN_CHARACTERS);
    // Spaces are cells of colour 0: the band.
    const std::string band(width, ' ');
    const int rows = static_cast<int>(lines.size()) + 2;
    // Rows run from row -1 to lines.size(): two lines at first_y 240 put the band at y 232, 240,
    // 248 and 256.
    for (int row = 0; row < rows; ++row) Show_Text_Centre(band.c_str(), CENTRE_X, first_y + (row - 1) * LINE_HEIGHT, 15, 0);
    int y = first_y;
    for (const std::string& line : lines) {
        if (!line.empty()) Show_Text_Centre(line.c_str(), CENTRE_X, y, 15, 0);
        y += LINE_HEIGHT;
    }
}
