/*
 * Keeps one side's shots as a singly linked list, newest at the head, capped by MAX_NUM_BULLETS.
 * Fire pushes nodes, UpdateAndDisplayShot moves, retires and draws them each frame, and the
 * collision code reads the list, masks and images through the getters.
 */
#include "objects/bullets.h"

BulletNodeTYPE::BulletNodeTYPE(BulletNodeTYPE* next_bullet)
    : next(next_bullet), weapon(laser), xPos(0), yPos(0), dx(0), dy(0), visible(true)
{
}

BulletTYPE::BulletTYPE() : myNumBullets(0), myBullets(nullptr) {}

BulletTYPE::~BulletTYPE()
{
    // Frees every node still in flight; the images are left to ReleaseImages.
    while (myBullets) {
        BulletNodeTYPE* old = myBullets;
        myBullets = myBullets->next;
        delete old;
    }
}

void BulletTYPE::LoadWeapon(const char* fileName)
{
    myBulletImages.LoadImages(fileName);
    // One mask per loaded image, so a weapon's value indexes both.
    myBulletMask.resize(myBulletImages.Length());
    init_sp_bb(myBulletMask);
    for (int i = 0; i < myBulletImages.Length(); ++i)
        mk_spr_mask(myBulletImages.GetImage(i), myBulletMask[i]);
}

bool BulletTYPE::Fire(int xcoord, int ycoord, WeaponEnum new_weapon)
{
    return Fire(xcoord, ycoord, XBulletVelocities[new_weapon], YBulletVelocities[new_weapon], new_weapon);
}

bool BulletTYPE::Fire(int xcoord, int ycoord, int dx, int dy, WeaponEnum new_weapon)
{
    // A full list refuses the shot without changing anything.
    if (myNumBullets >= MAX_NUM_BULLETS) return false;
    ++myNumBullets;
    BulletNodeTYPE* shot = new BulletNodeTYPE(myBullets);
    shot->xPos = xcoord + 17;
    shot->yPos = ycoord + 5;
    shot->dx = dx;
    shot->dy = dy;
    shot->weapon = new_weapon;
    shot->visible = true;
    myBullets = shot;
    return true;
}

void BulletTYPE::UpdateAndDisplayShot(BITMAP* buffer)
{
    // kept is the last surviving node, the one whose next must skip a retired shot; null means the
    // head itself is being retired.
    BulletNodeTYPE* kept = nullptr;
    BulletNodeTYPE* shot = myBullets;
    while (shot) {
        BulletNodeTYPE* following = shot->next;
        shot->yPos -= shot->dy;
        shot->xPos -= shot->dx;
        // Checked after moving, so a shot at y 3 with dy 4 goes to -1 and is retired this frame.
        if (shot->yPos <= 0 || shot->yPos >= SCREEN_HEIGHT) {
            if (kept)
                kept->next = following;
            else
                myBullets = following;
            --myNumBullets;
            delete shot;
        } else {
            if (shot->visible)
                draw_sprite(buffer, myBulletImages.GetImage(shot->weapon), shot->xPos, shot->yPos);
            kept = shot;
        }
        shot = following;
    }
}

BulletNodeTYPE* BulletTYPE::GetBulletList()
{
    return myBullets;
}

spr_mask* BulletTYPE::GetMask(int index)
{
    return &myBulletMask[index];
}

BITMAP* BulletTYPE::GetImage(int index)
{
    return myBulletImages.GetImage(index);
}

int BulletTYPE::GetNumBullets() const
{
    return myNumBullets;
}

void BulletTYPE::ReleaseImages()
{
    myBulletImages.ReleaseImages();
}
