#ifndef STRATOFIRE_OBJECTS_ATTACK_PATTERNS_H
#define STRATOFIRE_OBJECTS_ATTACK_PATTERNS_H

// The squadron's per-frame step, EnemyTYPE::UpdateAI, and its five attack patterns
// Attack_1 .. Attack_5 are members of EnemyTYPE and live in attack_patterns.cpp.
// Enemy sizes used here are those of the type tables, not of the images.

#include "objects/enemy_squadron.h"

// The enemy's left or right edge lies over the plane's 64-pixel span.
bool Enemy_Lined_Up(const EnemyNodeTYPE& enemy, int plane_x);

// The enemy has flown off the screen (above the launch height, below the bottom, or
// past either side) and goes back to waiting.
bool Enemy_Left_Screen(const EnemyNodeTYPE& enemy);

#endif
