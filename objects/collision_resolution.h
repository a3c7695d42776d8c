#ifndef STRATOFIRE_OBJECTS_COLLISION_RESOLUTION_H
#define STRATOFIRE_OBJECTS_COLLISION_RESOLUTION_H

#include <allegro.h>

#include "objects/enemy_squadron.h"

// Resolves one frame of hits between the squadron and the global plane: the plane's
// shots against attackers, rams, destruction and scoring, then the enemies' shots
// against a living plane. Plays bullet_strike per hit and enemy_explode per kill
// (either may be null: silence). Removes nothing and takes no life.
void Col_Detect(EnemyTYPE& enemies, SAMPLE* bullet_strike, SAMPLE* enemy_explode);

#endif
