#ifndef STRATOFIRE_TOOLS_CONTENT_PICTURES_MENU_PICTURES_H
#define STRATOFIRE_TOOLS_CONTENT_PICTURES_MENU_PICTURES_H

#include <vector>

#include "tools/content/drawing/canvas.h"

namespace content {

// images/menu.dat: the menu picture, the same with play, options, high scores or quit lit,
// and the controls card; the game draws them where core/screen_layout.h places them.
std::vector<Canvas> Menu_Pictures();

}

#endif
