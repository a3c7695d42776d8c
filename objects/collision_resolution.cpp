/*
 * Resolves one frame of hits with pixel-exact mask tests: each attacking enemy against the plane's
 * visible shots and the plane itself, then, while the plane lives, the enemies' visible shots
 * against it. Hits lower health and hide shots; enemies brought to zero or below are marked dead
 * so Display plays their explosion and UpdateAI later removes them.
 */
#include "objects/collision_resolution.h"

#include "assets/sound_effects.h"
#include "core/collision_mask.h"
#include "gameplay/globals.h"
#include "objects/plane.h"

namespace
{
void Play_Effect(SAMPLE* sample)
{
    Play_Sound(sample, sample_vol, 127, 1000, 0);
}
} // namespace

void Col_Detect(EnemyTYPE& enemies, SAMPLE* bullet_strike, SAMPLE* enemy_explode)
{
    BulletTYPE* plane_shots = plane_object.GetBullets();

    for (EnemyNodeTYPE* enemy = enemies.GetEnemyList(); enemy; enemy = enemy->next) {
        // Enemies waiting or still wholly above the top edge cannot be hit.
        if (!enemy->attacking || enemy->ypos + EnemyHeights[enemy->TypeOfEnemy] <= 0) continue;
        const spr_mask& enemy_mask = enemies.myEnemyMasks[enemy->TypeOfEnemy];

        for (BulletNodeTYPE* shot = plane_shots->GetBulletList(); shot; shot = shot->next) {
            if (!shot->visible) continue;
            if (check_ppcollision(enemy_mask, enemy->xpos, enemy->ypos, *plane_shots->GetMask(shot->weapon),
                                  shot->xPos, shot->yPos)) {
                Play_Effect(bullet_strike);
                enemy->health -= DamageValues[shot->weapon];
                // Hidden, the shot flies on but is skipped by every later test, so it scores one
                // hit.
                shot->visible = false;
            }
        }

        // A ram destroys both and scores the kill here and again below.
        if (check_ppcollision(enemy_mask, enemy->xpos, enemy->ypos, *plane_object.GetMask(),
                              plane_object.GetXPos(), plane_object.GetYPos())) {
            plane_object.SetHealth(0);
            enemy->health = 0;
            plane_object.SetScore(plane_object.GetScore() + KillValues[enemy->TypeOfEnemy]);
        }

        if (enemy->health <= 0) {
            // No longer attacking, it drops out of these tests on later frames and Display shows
            // its explosion instead.
            enemy->attacking = false;
            enemy->dead = true;
            plane_object.SetScore(plane_object.GetScore() + KillValues[enemy->TypeOfEnemy]);
            Play_Effect(enemy_explode);
        }
    }

    if (plane_object.GetDead()) return;

    BulletTYPE* enemy_shots = enemies.GetBullets();
    for (BulletNodeTYPE* shot = enemy_shots->GetBulletList(); shot; shot = shot->next) {
        if (!shot->visible) continue;
        if (check_ppcollision(*plane_object.GetMask(), plane_object.GetXPos(), plane_object.GetYPos(),
                              *enemy_shots->GetMask(shot->weapon), shot->xPos, shot->yPos)) {
            Play_Effect(bullet_strike);
            // Damage only lowers health; what happens at zero is left to the caller.
            plane_object.SetHealth(plane_object.GetHealth() - DamageValues[shot->weapon]);
            shot->visible = false;
        }
    }
}
