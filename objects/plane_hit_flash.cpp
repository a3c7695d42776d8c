#include "objects/plane_hit_flash.h"

void PlaneHitFlashTYPE::Draw(BITMAP* buffer, const PlaneTYPE& plane)
{
    const int health = plane.GetHealth();
    if (plane.GetDead())
        myFramesShown = HIT_FLASH_FRAMES;
    else if (myHealthSeen && health < myLastHealth && health > 0)
        myFramesShown = 0;  // a hit it lives through, or another one during a flash: from the start
    myHealthSeen = true;
    myLastHealth = health;

    if (myFramesShown >= HIT_FLASH_FRAMES) return;
    if ((myFramesShown / HIT_FLASH_BLINK_FRAMES) % 2 == 0)
        draw_character_ex(buffer, plane.GetImage(plane.GetImageIndex()), plane.GetXPos(), plane.GetYPos(),
                          HIT_FLASH_COLOUR, -1);
    ++myFramesShown;
}
