#ifndef STRATOFIRE_OBJECTS_PLANE_H
#define STRATOFIRE_OBJECTS_PLANE_H

#include <cstdint>

#include <allegro.h>

#include "additional/apvector.h"
#include "assets/animation.h"
#include "core/collision_mask.h"
#include "core/constants.h"
#include "objects/bullets.h"

// The reads of the tick counter one call of PlaneTYPE::Fire makes at most (replays bound a frame's reads).
constexpr int FIRE_TICK_READS = 2;

// The player's plane. It moves, banks, fires and explodes when told to; the game loop
// reads the keys and decides when it dies, collision resolution changes its health
// and score.
class PlaneTYPE
{
public:
    PlaneTYPE();
    ~PlaneTYPE();

    PlaneTYPE(const PlaneTYPE&) = delete;
    PlaneTYPE& operator=(const PlaneTYPE&) = delete;

    void LoadPlane(const char* PlaneF, const char* BulletF, const char* explodeF);
    void Game_Defaults();   // a new game: 3 lives, score 0, then Regen_Defaults
    void Regen_Defaults();  // a new life: start position, level flight, laser, alive

    void MoveLeft();
    void MoveRight();
    void MoveUp();
    void MoveDown();
    void Normalize();       // one banking step back toward level flight
    bool Fire();            // at most one shot per BULLET_PAUSE + 1 ticks
    void Display(BITMAP* buffer);

    int GetXPos() const;
    int GetYPos() const;
    int GetHealth() const;
    void SetHealth(int health);
    std::int32_t GetScore() const;
    void SetScore(std::int32_t score);
    int GetNumLives() const;
    void SetNumLives(int new_lives);
    bool GetDead() const;
    void SetDead(bool not_alive);
    WeaponEnum GetWeapon() const;
    void SetWeapon(WeaponEnum new_weapon);
    int GetImageIndex() const;

    BulletTYPE* GetBullets();
    spr_mask* GetMask();            // the mask of the image now shown
    BITMAP* GetImage(int index) const;

    // Destroys every bitmap the plane holds. The global plane is destroyed after the
    // library has shut down, so shutdown calls this first.
    void ReleaseImages();

private:
    bool dead;
    int myXPos;
    int myYPos;
    int myHealth;
    int myImageIndex;
    int explode_stage;
    WeaponEnum myWeapon;
    BulletTYPE myBullets;
    AnimationTYPE myArrayOfImages;
    AnimationTYPE explode_images;
    std::uint32_t last_shot_time;
    std::int32_t myScore;
    int myNumLives;
    apvector<spr_mask> myPlaneMasks;
};

#endif
