#ifndef STRATOFIRE_TOOLS_CONTENT_DRAWING_AIRCRAFT_H
#define STRATOFIRE_TOOLS_CONTENT_DRAWING_AIRCRAFT_H

#include <vector>

#include "tools/content/drawing/canvas.h"
#include "tools/content/drawing/render3d.h"

namespace content {

// The player's jet and the four enemy types, as models (nose along +y).
Model Player_Jet();
Model Enemy_Model(int type);  // 0 scout, 1 fighter, 2 bomber, 3 destroyer

// PLANE_IMAGES: five banking pictures, 64x64, banked left (index 0) to banked right.
std::vector<Canvas> Plane_Pictures();

// ENEMY_IMAGES: one picture per type at the type's exact size, nose down the screen.
std::vector<Canvas> Enemy_Pictures();

// Smaller pictures for the menu's cards: the jet level in a size x size square, and an
// enemy type shrunk to fit the box with its proportions kept.
Canvas Small_Jet_Picture(int size);
Canvas Small_Enemy_Picture(int type, int box_width, int box_height);

// The size of each type's picture: the game's (EnemyWidths, EnemyHeights), which it uses for
// aiming and leaving the screen.
struct Size {
    int width, height;
};
Size Enemy_Size(int type);

}

#endif
