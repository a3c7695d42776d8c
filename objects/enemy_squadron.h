#ifndef STRATOFIRE_OBJECTS_ENEMY_SQUADRON_H
#define STRATOFIRE_OBJECTS_ENEMY_SQUADRON_H

#include <cstdint>

#include <allegro.h>

#include "additional/apvector.h"
#include "assets/animation.h"
#include "core/collision_mask.h"
#include "core/constants.h"
#include "objects/bullets.h"


// One enemy of a level. It waits unseen until launched, attacks, and either leaves the
// screen (and waits again) or is destroyed, explodes and is removed.
struct EnemyNodeTYPE
{
    // Draws two numbers from rand: the x position, then the attack pattern.
    EnemyNodeTYPE(EnemyNodeTYPE* back_link, EnemyNodeTYPE* next_link);

    int xpos;
    int ypos;
    int dx;
    int dy;
    int health;
    bool attacking;
    bool dead;
    std::uint32_t TimeOfLastFired;
    WeaponEnum weapon;
    EnemyEnum TypeOfEnemy;
    StateEnum state;
    int explode_stage;
    int state_stage;        // frames flown as an attacker, over all its launches
    EnemyNodeTYPE* next;
    EnemyNodeTYPE* back;
};

// The reads of the tick counter EnemyTYPE::UpdateAI makes at most for each attacker, in
// its shot (replays bound a frame's reads).
constexpr int ATTACKER_TICK_READS = 2;

// How many enemies `level_file` announces, as LoadEnemies takes its count: 0 when none can
// be read or it is negative, and no more than a level can hold.
int Level_Enemy_Count(const char* level_file);

// The squadron of one level: its enemies in level-file order, their images and masks,
// the explosion images and the one shot list all its enemies share.
//
// Level file: the number of enemies, then for each enemy its type code (0 scout,
// 1 fighter, 2 bomber, 3 destroyer; the same code picks its weapon) and a second number
// that is read and ignored. Whitespace-separated integers.
class EnemyTYPE
{
public:
    EnemyTYPE();
    ~EnemyTYPE();

    EnemyTYPE(const EnemyTYPE&) = delete;
    EnemyTYPE& operator=(const EnemyTYPE&) = delete;

    void LoadEnemies(const char* level_file, const char* sprite_file, const char* bullet_file,
                     const char* explode_file);
    void DestroyEnemies();
    void AddAttacker();
    void Display(BITMAP* buffer);
    void DeleteNode(EnemyNodeTYPE* scan);

    // One frame of every enemy: removal, firing, movement (objects/attack_patterns.cpp).
    void UpdateAI(int plane_x, int plane_y);
    void Attack_1(EnemyNodeTYPE* enemy);
    void Attack_2(EnemyNodeTYPE* enemy);
    void Attack_3(EnemyNodeTYPE* enemy, int plane_x);
    void Attack_4(EnemyNodeTYPE* enemy);
    void Attack_5(EnemyNodeTYPE* enemy);

    int GetNumEnemiesLeft() const;
    int GetNumAttackers() const;
    int GetTotalNumEnemies() const;
    EnemyNodeTYPE* GetEnemyList();
    EnemyNodeTYPE* GetMostRecent();
    BulletTYPE* GetBullets();
    void SetHealth(int index, int new_health);
    int GetHealth(int index);

    // Destroys the squadron's bitmaps while the library is still up.
    void ReleaseImages();

private:
    // Hits are resolved on the squadron's own lists (objects/collision_resolution.h).
    friend void Col_Detect(EnemyTYPE& enemies, SAMPLE* bullet_strike, SAMPLE* enemy_explode);

    EnemyNodeTYPE* NodeAt(int index);

    apvector<spr_mask> myEnemyMasks;
    int num_enemies_left;
    int num_enemies_attacking;
    int num_enemies_per_level;
    EnemyNodeTYPE* most_recent;   // launch cursor
    BulletTYPE enemy_bullets;
    AnimationTYPE enemy_images;
    AnimationTYPE explode_images;
    EnemyNodeTYPE* enemy_list;
};

#endif
