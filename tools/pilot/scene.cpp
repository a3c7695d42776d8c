/*
 * Takes a snapshot of the frame from the game's globals: the plane's place, size and whether it
 * flies, then each attacking, living enemy at least partly on screen, then each visible enemy
 * shot. An enemy's id is the address of its list node, so it stays the same while that node lives.
 */
#include "tools/pilot/scene.h"

#include <allegro.h>

#include "core/constants.h"
#include "gameplay/globals.h"
#include "objects/enemy_squadron.h"
#include "objects/plane.h"

SceneTYPE Look_At_Game()
{
    SceneTYPE scene;
    scene.plane_x = plane_object.GetXPos();
    scene.plane_y = plane_object.GetYPos();
    scene.plane_flying = !plane_object.GetDead();
    // Without an image the plane keeps the SceneTYPE default size of 64 by 48.
    if (BITMAP* image = plane_object.GetImage(plane_object.GetImageIndex())) {
        scene.plane_w = image->w;
        scene.plane_h = image->h;
    }
    if (!enemies) return scene;

    for (EnemyNodeTYPE* enemy = enemies->GetEnemyList(); enemy; enemy = enemy->next) {
        if (!enemy->attacking || enemy->dead) continue;
        const int w = EnemyWidths[enemy->TypeOfEnemy];
        const int h = EnemyHeights[enemy->TypeOfEnemy];
        // Only enemies wholly off screen are dropped: ypos -40 with h 32 ends at -8, which is off.
        if (enemy->ypos + h <= 0 || enemy->ypos >= SCREEN_HEIGHT) continue;
        if (enemy->xpos + w <= 0 || enemy->xpos >= SCREEN_WIDTH) continue;
        scene.ships.push_back({reinterpret_cast<std::uintptr_t>(enemy), enemy->xpos, enemy->ypos, w, h,
                               YBulletVelocities[enemy->weapon]});
    }

    BulletTYPE* shots = enemies->GetBullets();
    for (BulletNodeTYPE* shot = shots->GetBulletList(); shot; shot = shot->next) {
        if (!shot->visible) continue;  // a shot that has hit is no longer drawn
        BITMAP* image = shots->GetImage(shot->weapon);
        // A shot with no image is seen as 4 by 10.
        const int w = image ? image->w : 4;
        const int h = image ? image->h : 10;
        // dy is negated so that fall counts pixels per frame downward.
        scene.shots.push_back({shot->xPos, shot->yPos, w, h, -shot->dy, DamageValues[shot->weapon]});
    }
    return scene;
}
