#ifndef STRATOFIRE_TOOLS_CONTENT_PICTURES_CONTROLS_CARD_H
#define STRATOFIRE_TOOLS_CONTENT_PICTURES_CONTROLS_CARD_H

#include "tools/content/drawing/canvas.h"

namespace content {

// The menu's controls card: the keys that fly, fire and leave, and the four weapons by key,
// each with its shot's picture, its name and the damage one hit does.
Canvas Controls_Card(int width, int height);

}

#endif
