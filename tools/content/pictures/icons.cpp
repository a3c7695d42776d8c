#include "tools/content/pictures/icons.h"

#include <cmath>

#include "tools/content/drawing/aircraft.h"
#include "tools/content/drawing/draw.h"
#include "tools/content/formats/little_endian.h"
#include "tools/content/drawing/palette.h"
#include "tools/content/drawing/render3d.h"

namespace content {

const std::vector<int>& Icon_Sizes()
{
    static const std::vector<int> sizes = {16, 24, 32, 48, 64, 128, 256};
    return sizes;
}

Canvas Icon_Picture(int size)
{
    Canvas icon(size, size);
    // The disc: the menu's sunset sky, dark at the top and glowing at the horizon, in a
    // steel rim. Small icons keep only the jet, which is all that reads at 16 pixels.
    if (size >= 32) {
        const double centre = (size - 1) / 2.0, radius = size / 2.0 - 0.5;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                double distance = std::hypot(x - centre, y - centre);
                if (distance > radius) continue;
                uint8_t colour = distance > radius - std::max(1.0, size / 32.0)
                                     ? Shade(STEEL, 11)
                                     : Dithered_Shade(SUNSET, 1 + 10.0 * y / size, x, y, 1, 12);
                icon.Set(x, y, colour);
            }
        }
    }
    Model jet = Player_Jet();
    const int margin = size >= 32 ? size / 8 : 0;
    const int inner = size - 2 * margin;
    View view = Fit_View(jet, inner, inner, false, 1, true);
    view.roll = -0.32;  // banking into a climb, as on the menu
    icon.Draw_Over(Render_Model(jet, inner, inner, view), margin, margin);
    return icon;
}

const std::vector<int>& Window_Icon_Sizes()
{
    static const std::vector<int> sizes = {16, 32, 48, 64, 128};
    return sizes;
}

std::vector<uint8_t> Window_Icon_Bytes()
{
    std::vector<uint8_t> bytes;
    for (int size : Window_Icon_Sizes()) {
        const Canvas icon = Icon_Picture(size);
        Put32(bytes, static_cast<uint32_t>(size));
        Put32(bytes, static_cast<uint32_t>(size));
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) Put32(bytes, Argb(icon.At(x, y)));
    }
    return bytes;
}

}
