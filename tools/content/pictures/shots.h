#ifndef STRATOFIRE_TOOLS_CONTENT_PICTURES_SHOTS_H
#define STRATOFIRE_TOOLS_CONTENT_PICTURES_SHOTS_H

#include <vector>

#include "tools/content/drawing/canvas.h"

namespace content {

// A shot starts 17 pixels right of its shooter's left edge and 5 below its top, so each
// picture places its visible part with transparent margins: the player's shots leave the
// jet's nose or wing guns; an enemy's shots (one weapon per type) leave that type's guns.

// images/bullets.dat: laser, minigun, plasma, torpedo, flying up.
std::vector<Canvas> Player_Shot_Pictures();
// images/enemy_bullets.dat: the same weapons in the enemies' colours, flying down.
std::vector<Canvas> Enemy_Shot_Pictures();

}

#endif
