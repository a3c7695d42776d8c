#ifndef STRATOFIRE_GAMEPLAY_FELT_HITS_H
#define STRATOFIRE_GAMEPLAY_FELT_HITS_H

// A pad that can rumble lets the player feel the plane hit: a short rumble for a hit it
// lives through, a longer and stronger one when it is destroyed, both scaled by the
// settings file's [pad] rumble (settings/pad_settings.h). Never while a replay or a demo
// plays. It only watches the health the plane is left with, as the hit flash does, so no
// rule of play, and no replay, knows of it.

#include <cstdint>

#include "objects/plane.h"

constexpr std::uint32_t HIT_RUMBLE_MS = 150;
constexpr std::uint32_t DESTROYED_RUMBLE_MS = 600;

// 0 to 100: the share of the pad's strongest rumble a destruction takes (a hit, half of
// that); 0: none.
void Use_Rumble_Percent(int percent);

class FeltHitsTYPE
{
public:
    // Once a frame, after the frame's hits.
    void Feel(const PlaneTYPE& plane);

private:
    bool myHealthSeen = false;  // no frame seen yet: nothing to compare with
    int myLastHealth = 0;
};

#endif
