#ifndef STRATOFIRE_ASSETS_SOUND_EFFECTS_H
#define STRATOFIRE_ASSETS_SOUND_EFFECTS_H

#include <allegro.h>

#include "platform/sound/sound_device.h"

// load_sample for the game's WAV files, opened only when they are regular files: Allegro
// opens by name and would block for ever on a FIFO. Null, as for a missing file, for
// anything it cannot load.
SAMPLE* Load_Sound(const char* path);

// play_sample, through the sound device, for samples that may have failed to load: a
// missing sound is silence, never a crash.
inline int Play_Sound(SAMPLE* sample, int volume, int pan, int frequency, int loop)
{
    return sample ? Play_Sample(sample, volume, pan, frequency, loop != 0) : -1;
}

// destroy_sample that tolerates a sample that never loaded; it stops sounding first.
inline void Release_Sound(SAMPLE*& sample)
{
    if (sample) {
        Forget_Sample(sample);
        destroy_sample(sample);
    }
    sample = nullptr;
}

#endif
