#ifndef STRATOFIRE_TOOLS_CONTENT_ICONS_H
#define STRATOFIRE_TOOLS_CONTENT_ICONS_H

#include <vector>

#include "tools/content/canvas.h"

namespace content {

// The sizes of the application icon in the desktop's hicolor theme.
const std::vector<int>& Icon_Sizes();

// The application icon at size x size: the player's jet climbing over a sunset disc.
Canvas Icon_Picture(int size);

}

#endif
