#ifndef STRATOFIRE_TOOLS_CONTENT_PICTURES_SCREEN_PICTURES_H
#define STRATOFIRE_TOOLS_CONTENT_PICTURES_SCREEN_PICTURES_H

#include <vector>

#include "tools/content/drawing/canvas.h"

namespace content {

// A title banner for a front-end screen, drawn at (22, 100): low enough to leave the
// high-score rows (from y 170) clear.
Canvas Title_Banner(const char* text);

// images/oimages.dat images 0-4: the options screen's button column at (36, 230), plain and
// with each of its four buttons lit.
std::vector<Canvas> Option_Columns();
// images/hsimages.dat images 0-2: the high-score screen's column at (36, 230).
std::vector<Canvas> Score_Columns();

}

#endif
