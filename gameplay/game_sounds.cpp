/*
 * Hands every game sound to an optional observer, null samples included, then plays it at the
 * effects volume.
 */
#include "gameplay/game_sounds.h"

#include "assets/sound_effects.h"
#include "gameplay/globals.h"

namespace {

std::function<void(SAMPLE*)> sound_observer;

} // namespace

void Play_Game_Sound(SAMPLE* sample)
{
    if (sound_observer) sound_observer(sample);
    Play_Sound(sample, sample_vol, 127, 1000, 0);
}

void Set_Game_Sound_Observer(std::function<void(SAMPLE*)> observer)
{
    sound_observer = std::move(observer);
}
