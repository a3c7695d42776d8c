#ifndef STRATOFIRE_TOOLS_PILOT_SCENE_H
#define STRATOFIRE_TOOLS_PILOT_SCENE_H

// What a player sees of one frame of play: the plane, the attackers in the air and the
// enemies' shots, by position and size. Nothing hidden: no health, no attack pattern,
// no clock, no random numbers.

#include <cstdint>
#include <vector>

struct SeenShipTYPE
{
    std::uintptr_t id;  // the same enemy keeps its id from frame to frame, as the eye follows it
    int x, y, w, h;
    int shot_fall;      // how fast its shots fall: each kind of enemy has its own look and its own shots
};

struct SeenShotTYPE
{
    int x, y, w, h;
    int fall;           // pixels per frame downward: each kind of shot has its own look and speed
    int damage;         // what a shot of that look takes off
};

struct SceneTYPE
{
    int plane_x = 287;
    int plane_y = 380;
    int plane_w = 64;
    int plane_h = 48;
    bool plane_flying = true;
    std::vector<SeenShipTYPE> ships;
    std::vector<SeenShotTYPE> shots;
};

// The frame the game has just shown.
SceneTYPE Look_At_Game();

#endif
