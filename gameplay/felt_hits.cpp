/*
 * Turns a drop in the plane's health between calls of Feel into a pad rumble, scaled by a shared
 * percentage that Use_Rumble_Percent sets.
 */
#include "gameplay/felt_hits.h"

#include "platform/input/pads.h"
#include "replay/replay_seam.h"
#include "settings/pad_settings.h"

namespace {

int rumble_percent = DEFAULT_RUMBLE_PERCENT;

} // namespace

void Use_Rumble_Percent(int percent)
{
    // Out-of-range values are clamped: -5 reads as 0 and 150 as 100.
    rumble_percent = percent < 0 ? 0 : percent > 100 ? 100 : percent;
}

void FeltHitsTYPE::Feel(const PlaneTYPE& plane)
{
    const int health = plane.GetHealth();
    // The first call only records health, and a drop from 0 or less, or on a dead plane, is no
    // hit.
    const bool hit = myHealthSeen && health < myLastHealth && myLastHealth > 0 && !plane.GetDead();
    myHealthSeen = true;
    myLastHealth = health;
    if (!hit || rumble_percent == 0 || Replay_Playing()) return;
    // At 50 percent: 65535 × 50 / 100 = 32767 for destruction and 16383 for a hit.
    const std::uint32_t strongest = 65535u * static_cast<std::uint32_t>(rumble_percent) / 100u;
    if (health <= 0) Pad_Rumble(static_cast<std::uint16_t>(strongest), DESTROYED_RUMBLE_MS);
    else Pad_Rumble(static_cast<std::uint16_t>(strongest / 2), HIT_RUMBLE_MS);
}
