#ifndef STRATOFIRE_TOOLS_PILOT_PILOT_H
#define STRATOFIRE_TOOLS_PILOT_PILOT_H

// A fair, ordinary player. It reacts to the screen as it was a reaction time ago (about
// 200 ms, 12 frames), judging where ships and shots have got to from how they were moving
// when it saw them; it steers its own plane, whose place it always knows. It dodges the
// shots and attackers it sees coming, keeps out of the line of fire of attackers too close
// to dodge, lines up under the nearest attacker and fires while an attacker is in its
// column. It flies low and moves left and right with the arrow keys, at the plane's speed.

#include <deque>

#include "core/constants.h"
#include "tools/pilot/scene.h"

struct PilotKeysTYPE
{
    bool left = false;
    bool right = false;
    bool fire = false;
    bool down = false;   // only to reach the lowest place
};

class PilotTYPE
{
public:
    static constexpr int REACTION_FRAMES = 12;

    explicit PilotTYPE(WeaponEnum weapon, int reaction_frames = REACTION_FRAMES);

    // Called once per frame with the frame just shown; returns the keys for the next one.
    PilotKeysTYPE Next_Keys(const SceneTYPE& shown);

private:
    int myShotSpeed;               // of its own weapon's shots, pixels per frame up
    int myReactionFrames;
    std::deque<SceneTYPE> mySeen;  // newest last
};

#endif
