#include "objects/attack_patterns.h"

#include <cstdlib>

#include "gameplay/globals.h"

namespace
{
constexpr int SCREEN_MIDDLE_LEFT = 319;  // the last x of the left half

int Width(const EnemyNodeTYPE& enemy) { return EnemyWidths[enemy.TypeOfEnemy]; }
int Height(const EnemyNodeTYPE& enemy) { return EnemyHeights[enemy.TypeOfEnemy]; }

// Patterns 2, 4 and 5 start by drifting toward the middle at 4 pixels a frame down.
void Launch_Setup(EnemyNodeTYPE* enemy)
{
    enemy->dy = 4;
    enemy->dx = enemy->xpos <= SCREEN_MIDDLE_LEFT ? 3 : -3;
}
} // namespace

bool Enemy_Lined_Up(const EnemyNodeTYPE& enemy, int plane_x)
{
    int right = enemy.xpos + Width(enemy);
    return (plane_x <= enemy.xpos && enemy.xpos < plane_x + PLANE_WIDTH) ||
           (plane_x <= right && right < plane_x + PLANE_WIDTH);
}

bool Enemy_Left_Screen(const EnemyNodeTYPE& enemy)
{
    return enemy.ypos < INIT_ENEMY_Y || enemy.ypos > SCREEN_HEIGHT || enemy.xpos + Width(enemy) < 0 ||
           enemy.xpos > SCREEN_WIDTH;
}

void EnemyTYPE::UpdateAI(int plane_x, int plane_y)
{
    EnemyNodeTYPE* enemy = enemy_list;
    while (enemy) {
        EnemyNodeTYPE* following = enemy->next;  // the node may be removed below
        if (enemy->health <= 0 && enemy->explode_stage == ENEMY_EXPLODE_STAGES - 1) {
            DeleteNode(enemy);
        } else if (enemy->attacking) {
            if (Enemy_Lined_Up(*enemy, plane_x) &&
                Play_Ticks_Since(enemy->TimeOfLastFired) > static_cast<std::uint32_t>(BULLET_PAUSE) &&
                plane_y > enemy->ypos + Height(*enemy)) {
                // The pause restarts even when the shot list is full.
                enemy->TimeOfLastFired = Play_Ticks();
                enemy_bullets.Fire(enemy->xpos, enemy->ypos, XBulletVelocities[enemy->weapon],
                                   -YBulletVelocities[enemy->weapon], enemy->weapon);
            }

            switch (enemy->state) {
            case ATTACKING_1: Attack_1(enemy); break;
            case ATTACKING_2: Attack_2(enemy); break;
            case ATTACKING_3: Attack_3(enemy, plane_x); break;
            case ATTACKING_4: Attack_4(enemy); break;
            case ATTACKING_5:
            case ATTACKING_6: Attack_5(enemy); break;
            }
            ++enemy->state_stage;

            if (Enemy_Left_Screen(*enemy)) {
                enemy->attacking = false;
                --num_enemies_attacking;
            }
        }
        enemy = following;
    }
}

// Weaving fall: one pixel a frame down; sideways speed doubles toward the middle every
// 20 frames, halves heading outward near the sides, and reverses at the sides.
void EnemyTYPE::Attack_1(EnemyNodeTYPE* enemy)
{
    if ((enemy->xpos > 564 && enemy->dx > 0) || (enemy->xpos <= 5 && enemy->dx < 0)) {
        enemy->dx = -enemy->dx;
    } else if (enemy->state_stage % 20 == 0) {
        if (enemy->xpos <= SCREEN_MIDDLE_LEFT) {
            if (enemy->xpos <= 160 && enemy->dx < 0)
                enemy->dx /= 2;
            else if (-8 < enemy->dx && enemy->dx <= 7)
                enemy->dx *= 2;
        } else {
            if (enemy->xpos > 479 && enemy->dx > 0)
                enemy->dx /= 2;
            else if (-8 < enemy->dx && enemy->dx <= 7)
                enemy->dx *= 2;
        }
        if (enemy->dx == 0) enemy->dx = 1;
    }
    enemy->ypos += enemy->dy;
    enemy->xpos += enemy->dx;
}

// Zig-zag: reverses sideways each time the top edge crosses a multiple of 160.
void EnemyTYPE::Attack_2(EnemyNodeTYPE* enemy)
{
    if (enemy->ypos == INIT_ENEMY_Y) Launch_Setup(enemy);
    if (enemy->ypos % 160 == 0) enemy->dx = -enemy->dx;
    enemy->ypos += enemy->dy;
    enemy->xpos += enemy->dx;
}

// Dive, then below y 175 a swerve toward where the plane is, halving every 20 frames.
void EnemyTYPE::Attack_3(EnemyNodeTYPE* enemy, int plane_x)
{
    if (enemy->ypos == INIT_ENEMY_Y) {
        enemy->dy = 6;
        enemy->dx = enemy->xpos <= SCREEN_MIDDLE_LEFT ? 3 : -3;
    } else if (enemy->ypos > 175) {
        if (enemy->dy == 6) {
            enemy->dy = 4;
            enemy->dx = enemy->xpos > plane_x ? -10 : 10;
        }
        if (enemy->state_stage % 20 == 0) enemy->dx /= 2;
    }
    enemy->ypos += enemy->dy;
    enemy->xpos += enemy->dx;
}

// Random wander: a new velocity every 40 frames on screen. The rand calls come in a
// fixed order (dx, dy, then the replacements) so every run flies the same.
void EnemyTYPE::Attack_4(EnemyNodeTYPE* enemy)
{
    if (enemy->ypos == INIT_ENEMY_Y) Launch_Setup(enemy);
    if (enemy->ypos % 160 == 0) enemy->dx = -enemy->dx;
    if (enemy->ypos > 0) {
        if (enemy->state_stage % 40 == 0) {
            enemy->dx = std::rand() % 13;
            enemy->dy = std::rand() % 13;
        }
        if (enemy->dx > 7) enemy->dx = -(std::rand() % 7);
        if (enemy->dy > 7) enemy->dy = -(std::rand() % 7);
    } else {
        enemy->dy = 4;
    }
    enemy->ypos += enemy->dy;
    enemy->xpos += enemy->dx;
}

// Random wander between the sides: a new velocity every 30 frames, bouncing off the
// screen's edges.
void EnemyTYPE::Attack_5(EnemyNodeTYPE* enemy)
{
    if (enemy->ypos == INIT_ENEMY_Y) Launch_Setup(enemy);
    if (enemy->ypos % 160 == 0) enemy->dx = -enemy->dx;
    if (enemy->ypos > 0) {
        if (enemy->state_stage % 30 == 0) {
            enemy->dx = std::rand() % 13;
            enemy->dy = std::rand() % 13;
        }
        if (enemy->dx > 6) enemy->dx = -(std::rand() % 6);
        if (enemy->dy > 6) enemy->dy = -(std::rand() % 6);
    } else {
        enemy->dy = 3;
    }
    if (enemy->xpos + enemy->dx < 0 || enemy->xpos + enemy->dx + Width(*enemy) > SCREEN_WIDTH)
        enemy->dx = -enemy->dx;
    enemy->xpos += enemy->dx;
    enemy->ypos += enemy->dy;
}
