#include "tools/pilot/pilot.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

namespace {

const int PLANE_STEP = 9;                 // pixels per frame the plane moves
const int PLANE_MIN_X = -1;               // where holding left or right ends from the start
const int PLANE_MAX_X = 566;
const int PLANE_LOWEST_Y = 407;           // where holding down ends
const int SHOT_OFFSET_X = 17;             // shots leave 17 pixels right of the shooter's left edge
const int SHOT_WIDTH = 4;
const int LOOK_AHEAD = 24;                // frames of its own path it weighs
const int FARTHEST_STEPS = 24;            // it weighs places up to this many steps away
const int MARGIN = 3;                     // pixels of room it keeps from an attacker
const int RAM_COST = 100;                 // a ram takes the whole life
const int FIRE_LINE_COST = 3;             // standing where an attacker's shots will come down
const int FIRE_LINE_FRAMES = 12;          // how far ahead it keeps out of firing lines
const int DODGE_FRAMES = 4;               // frames it needs to get out of a shot's way
const int MAX_TRACKED_SPEED = 16;         // a jump larger than this is a new launch, not motion

// Something that crosses the plane's band of the screen at frame k from now, and where
// it spans across then.
struct Crossing
{
    int frame;
    int left, right;  // [left, right)
    int threat;       // which threat, so that each counts once per path
};

struct Ship
{
    SeenShipTYPE seen;
    int vx, vy;
};

const SeenShipTYPE* Find_Ship(const SceneTYPE& scene, std::uintptr_t id)
{
    for (const SeenShipTYPE& ship : scene.ships)
        if (ship.id == id) return &ship;
    return nullptr;
}

// The ships as seen, each with the motion it showed between the two frames seen last.
std::vector<Ship> Track_Ships(const SceneTYPE& seen, const SceneTYPE* before)
{
    std::vector<Ship> ships;
    for (const SeenShipTYPE& ship : seen.ships) {
        int vx = 0, vy = 0;
        const SeenShipTYPE* earlier = before ? Find_Ship(*before, ship.id) : nullptr;
        if (earlier && std::abs(ship.x - earlier->x) <= MAX_TRACKED_SPEED &&
            std::abs(ship.y - earlier->y) <= MAX_TRACKED_SPEED) {
            vx = ship.x - earlier->x;
            vy = ship.y - earlier->y;
        }
        ships.push_back({ship, vx, vy});
    }
    return ships;
}

// Where a ship will be, going on as it went; one on the screen turns back at its sides.
int Ship_X_At(const Ship& ship, int frames)
{
    const int span = SCREEN_WIDTH - ship.seen.w;
    int x = ship.seen.x + ship.vx * frames;
    if (ship.seen.x < 0 || ship.seen.x > span) return x;
    for (int turns = 0; turns < 4 && (x < 0 || x > span); ++turns) x = x < 0 ? -x : 2 * span - x;
    return std::clamp(x, 0, span);
}

int Ship_Y_At(const Ship& ship, int frames)
{
    return ship.seen.y + ship.vy * frames;
}

// What a path to `target_x` at the plane's speed runs into: the sum of the weights of
// the threats it meets.
int Cost_Of_Path(int from_x, int target_x, int plane_w, const std::vector<Crossing>& crossings,
                 const std::vector<int>& weights)
{
    std::vector<bool> met(weights.size(), false);
    int cost = 0;
    for (const Crossing& crossing : crossings) {
        if (met[static_cast<size_t>(crossing.threat)]) continue;
        const int travelled = std::min(std::abs(target_x - from_x), PLANE_STEP * (crossing.frame + 1));
        const int x = from_x + (target_x >= from_x ? travelled : -travelled);
        if (x < crossing.right && crossing.left < x + plane_w) {
            met[static_cast<size_t>(crossing.threat)] = true;
            cost += weights[static_cast<size_t>(crossing.threat)];
        }
    }
    return cost;
}

} // namespace

PilotTYPE::PilotTYPE(WeaponEnum weapon, int reaction_frames)
    : myShotSpeed(YBulletVelocities[weapon]), myReactionFrames(reaction_frames)
{
}

PilotKeysTYPE PilotTYPE::Next_Keys(const SceneTYPE& shown)
{
    mySeen.push_back(shown);
    while (static_cast<int>(mySeen.size()) > myReactionFrames + 2) mySeen.pop_front();

    PilotKeysTYPE keys;
    if (!shown.plane_flying) return keys;
    keys.down = shown.plane_y < PLANE_LOWEST_Y;  // low down, shots take longest to arrive
    const int seen_index = static_cast<int>(mySeen.size()) - 1 - myReactionFrames;
    if (seen_index < 0) return keys;  // nothing has reached it yet
    const SceneTYPE& seen = mySeen[static_cast<size_t>(seen_index)];
    const SceneTYPE* before = seen_index > 0 ? &mySeen[static_cast<size_t>(seen_index - 1)] : nullptr;

    // Its own plane it knows now; the rest as it was `lead` frames ago.
    const int x = shown.plane_x;
    const int top = shown.plane_y;
    const int bottom = shown.plane_y + shown.plane_h;
    const int lead = myReactionFrames;
    const std::vector<Ship> ships = Track_Ships(seen, before);

    std::vector<Crossing> crossings;
    std::vector<int> weights;
    auto new_threat = [&weights](int weight) {
        weights.push_back(weight);
        return static_cast<int>(weights.size()) - 1;
    };
    // Attackers that come down into its band.
    for (const Ship& ship : ships) {
        const int threat = new_threat(RAM_COST);
        for (int k = 0; k < LOOK_AHEAD; ++k) {
            const int y = Ship_Y_At(ship, lead + k);
            if (y - MARGIN < bottom && top < y + ship.seen.h + MARGIN) {
                const int sx = Ship_X_At(ship, lead + k);
                crossings.push_back({k, sx - MARGIN, sx + ship.seen.w + MARGIN, threat});
            }
        }
    }
    // An attacker fires straight down from one place on its body whenever the plane is
    // lined up under it. From one that is close, a shot comes too fast to dodge once seen:
    // keep out of its line.
    for (const Ship& ship : ships) {
        const int arrives_in = (top - Ship_Y_At(ship, lead)) / std::max(1, ship.seen.shot_fall);
        if (arrives_in >= lead + DODGE_FRAMES) continue;
        const int threat = new_threat(FIRE_LINE_COST);
        for (int k = 0; k < FIRE_LINE_FRAMES; ++k) {
            if (Ship_Y_At(ship, lead + k) + ship.seen.h >= top) continue;
            const int line = Ship_X_At(ship, lead + k) + SHOT_OFFSET_X;
            crossings.push_back({k, line, line + SHOT_WIDTH, threat});
        }
    }
    // Shots falling into its band.
    for (const SeenShotTYPE& shot : seen.shots) {
        if (shot.fall <= 0) continue;
        const int threat = new_threat(shot.damage);
        for (int k = 0; k < LOOK_AHEAD; ++k) {
            const int y = shot.y + shot.fall * (lead + k);
            if (y < bottom && top < y + shot.h) crossings.push_back({k, shot.x, shot.x + shot.w, threat});
        }
    }

    // Where it would like to be: under the nearest attacker above it, half the attacker's
    // width right of its left edge, where its own shots hit and the attacker's pass by its
    // side; aimed where the attacker will be when a shot gets there.
    auto flight = [&](const Ship& ship) {
        return std::max(0, top - Ship_Y_At(ship, lead) - ship.seen.h / 2) / myShotSpeed;
    };
    int wanted = 287;
    int nearest = INT_MAX;
    for (const Ship& ship : ships) {
        if (Ship_Y_At(ship, lead) + ship.seen.h >= top) continue;
        const int spot = Ship_X_At(ship, lead + flight(ship)) + ship.seen.w / 2;
        if (std::abs(spot - x) < nearest) {
            nearest = std::abs(spot - x);
            wanted = spot;
        }
    }

    // The safest place within reach; among equally safe ones, the one nearest where it
    // wants to be, and then the one needing the fewest steps.
    int best_target = x, best_cost = INT_MAX, best_miss = INT_MAX, best_steps = INT_MAX;
    for (int steps = -FARTHEST_STEPS; steps <= FARTHEST_STEPS; ++steps) {
        const int target = x + steps * PLANE_STEP;
        if (target < PLANE_MIN_X || target > PLANE_MAX_X) continue;
        const int cost = Cost_Of_Path(x, target, shown.plane_w, crossings, weights);
        const int miss = std::abs(target - wanted) / PLANE_STEP;
        const int effort = std::abs(steps);
        if (cost < best_cost || (cost == best_cost && (miss < best_miss || (miss == best_miss && effort < best_steps)))) {
            best_target = target;
            best_cost = cost;
            best_miss = miss;
            best_steps = effort;
        }
    }
    keys.left = best_target < x;
    keys.right = best_target > x;

    // Fire while an attacker above it is in the column its shots fly up, or will be when
    // a shot gets there.
    const int column = x + SHOT_OFFSET_X;
    for (const Ship& ship : ships) {
        const int sy = Ship_Y_At(ship, lead);
        if (sy + ship.seen.h <= 0 || sy + ship.seen.h >= top) continue;
        for (int ahead : {0, flight(ship)}) {
            const int sx = Ship_X_At(ship, lead + ahead);
            if (sx < column + SHOT_WIDTH && column < sx + ship.seen.w) keys.fire = true;
        }
    }
    return keys;
}
