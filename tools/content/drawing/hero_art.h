#ifndef STRATOFIRE_TOOLS_CONTENT_DRAWING_HERO_ART_H
#define STRATOFIRE_TOOLS_CONTENT_DRAWING_HERO_ART_H

#include "tools/content/drawing/canvas.h"

namespace content {

// The menu's illustration: the player's jet climbing out of a striped retro sunset over a
// sea of clouds, with an enemy flight far off. Fills the rectangle completely (no colour 0).
void Draw_Hero_Scene(Canvas& canvas, int x, int y, int w, int h);

}

#endif
