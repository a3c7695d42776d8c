#ifndef STRATOFIRE_TOOLS_CONTENT_PICTURES_TARGET_ROSTER_H
#define STRATOFIRE_TOOLS_CONTENT_PICTURES_TARGET_ROSTER_H

#include "tools/content/drawing/canvas.h"

namespace content {

// A narrow column of the four enemy types, top to bottom from the lightest, each with the
// points its destruction scores.
Canvas Target_Roster(int width, int height);

}

#endif
