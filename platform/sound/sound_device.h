#ifndef STRATOFIRE_PLATFORM_SOUND_SOUND_DEVICE_H
#define STRATOFIRE_PLATFORM_SOUND_SOUND_DEVICE_H

// The game's samples played through SDL's mixer, with the library's play_sample for its
// model: volume and pan 0 to 255 (pan 128 the middle), frequency in thousandths of the
// recorded pitch (1000 as recorded), a sample played again while it plays sounds twice.
// The samples stay the library's (loaded by load_sample); each is converted for the
// device the first time it plays. Without a device every call does nothing: the game
// plays in silence, which Sound_Start says once.

#include <allegro.h>

// What the device is opened for: 16-bit stereo at this rate, as SDL's mixer prefers.
constexpr int SOUND_DEVICE_RATE = 44100;
// Each sample and the music at full volume take this part of the output, as in the
// library's mixer: room for two at once before the sum clips.
constexpr int SOUND_VOICE_SHARE = 2;

// Opens the system's sound device (any SDL offers: PipeWire, PulseAudio, ALSA ...);
// false, after one line on stderr, where there is none.
bool Sound_Start();
// Closes it; every sample and stream converted for it goes.
void Sound_Stop();
bool Sound_Playing();

// play_sample: the voice's number, or -1 when nothing plays.
int Play_Sample(SAMPLE* sample, int volume, int pan, int frequency, bool loop);
// Before destroy_sample: the sample stops sounding and what was converted of it goes.
void Forget_Sample(SAMPLE* sample);

// The device went away in play (an SDL event says so): one line, then silence.
void Sound_Device_Lost();

#endif
