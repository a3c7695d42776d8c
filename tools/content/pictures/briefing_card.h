#ifndef STRATOFIRE_TOOLS_CONTENT_PICTURES_BRIEFING_CARD_H
#define STRATOFIRE_TOOLS_CONTENT_PICTURES_BRIEFING_CARD_H

#include "tools/content/drawing/canvas.h"

namespace content {

// The menu's briefing: how a game is won and lost, each rule beside a small picture of it.
Canvas Briefing_Card(int width, int height);

}

#endif
