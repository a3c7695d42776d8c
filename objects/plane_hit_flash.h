#ifndef STRATOFIRE_OBJECTS_PLANE_HIT_FLASH_H
#define STRATOFIRE_OBJECTS_PLANE_HIT_FLASH_H

#include <allegro.h>

#include "objects/plane.h"

// A hit that takes health from the flying plane shows: the plane blinks as a white
// silhouette of the image it is drawn with, HIT_FLASH_FRAMES frames from the frame of
// the hit. It only watches the health the plane is drawn with, so no rule of play knows
// of it; a lost life shows through the explosion instead.
constexpr int HIT_FLASH_FRAMES = 9;
constexpr int HIT_FLASH_BLINK_FRAMES = 3;  // silhouette, plane, silhouette
constexpr int HIT_FLASH_COLOUR = 15;       // the white of the game's text

class PlaneHitFlashTYPE
{
public:
    // Called each frame right after the plane's own Display, onto the same buffer.
    void Draw(BITMAP* buffer, const PlaneTYPE& plane);

private:
    bool myHealthSeen = false;  // no frame seen yet: nothing to compare with
    int myLastHealth = 0;
    int myFramesShown = HIT_FLASH_FRAMES;  // of the current flash; all of them: none
};

#endif
