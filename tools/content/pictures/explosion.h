#ifndef STRATOFIRE_TOOLS_CONTENT_PICTURES_EXPLOSION_H
#define STRATOFIRE_TOOLS_CONTENT_PICTURES_EXPLOSION_H

#include <vector>

#include "tools/content/drawing/canvas.h"

namespace content {

// images/explode.dat: 25 frames of 64x64, one per game frame: a flash and shock ring,
// a billowing fireball with sparks and debris, then smoke thinning out to nothing.
std::vector<Canvas> Explosion_Pictures();

}

#endif
