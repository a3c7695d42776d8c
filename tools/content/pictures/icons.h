#ifndef STRATOFIRE_TOOLS_CONTENT_PICTURES_ICONS_H
#define STRATOFIRE_TOOLS_CONTENT_PICTURES_ICONS_H

#include <cstdint>
#include <vector>

#include "tools/content/drawing/canvas.h"

namespace content {

// The sizes of the application icon in the desktop's hicolor theme.
const std::vector<int>& Icon_Sizes();

// The application icon at size x size: the player's jet climbing over a sunset disc.
Canvas Icon_Picture(int size);

// The sizes the game's windows carry the icon at, for docks and task bars.
const std::vector<int>& Window_Icon_Sizes();
// The file the game reads its windows' icon from (see platform/screen/window_icon.h):
// each of those sizes as width, height and ARGB pixels, 32-bit little-endian.
std::vector<uint8_t> Window_Icon_Bytes();

}

#endif
