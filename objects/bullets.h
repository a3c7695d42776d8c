#ifndef STRATOFIRE_OBJECTS_BULLETS_H
#define STRATOFIRE_OBJECTS_BULLETS_H

#include <allegro.h>

#include "additional/apvector.h"
#include "assets/animation.h"
#include "core/collision_mask.h"
#include "core/constants.h"

// One shot in flight.
struct BulletNodeTYPE
{
    explicit BulletNodeTYPE(BulletNodeTYPE* next_bullet);

    BulletNodeTYPE* next;  // the next older shot
    WeaponEnum weapon;
    int xPos;
    int yPos;
    int dx;                // subtracted from xPos every frame
    int dy;                // subtracted from yPos: positive flies up, negative down
    bool visible;          // false once it has hit: it flies on, undrawn and harmless
};


// The shots of one side, newest first, at most MAX_NUM_BULLETS of them, with one image
// and one collision mask per weapon (in WeaponEnum order).
class BulletTYPE
{
public:
    BulletTYPE();
    ~BulletTYPE();

    BulletTYPE(const BulletTYPE&) = delete;
    BulletTYPE& operator=(const BulletTYPE&) = delete;

    void LoadWeapon(const char* fileName);

    // A shot starting 17 pixels right of and 5 below (xcoord, ycoord). False when the
    // list is full.
    bool Fire(int xcoord, int ycoord, WeaponEnum new_weapon);
    bool Fire(int xcoord, int ycoord, int dx, int dy, WeaponEnum new_weapon);

    // Moves every shot, retires those whose top edge leaves 1..479, draws the visible rest.
    void UpdateAndDisplayShot(BITMAP* buffer);

    BulletNodeTYPE* GetBulletList();
    spr_mask* GetMask(int index);
    BITMAP* GetImage(int index);
    int GetNumBullets() const;

    // Destroys the shot images while the library is still up.
    void ReleaseImages();

private:
    int myNumBullets;
    BulletNodeTYPE* myBullets;
    AnimationTYPE myBulletImages;
    apvector<spr_mask> myBulletMask;
};

#endif
