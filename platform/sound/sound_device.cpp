#include "platform/sound/sound_device.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

constexpr int DEVICE_FRAMES = 1024;  // about 23 ms a refill of the device
constexpr int VOICES = 32;           // as many samples at once as the library's mixer had

std::atomic<bool> device_open{false};  // read by the music's refill thread too
// Each sample as the device takes it, at each frequency it was played at.
std::map<std::pair<SAMPLE*, int>, Mix_Chunk*> converted;

// The sample at `frequency` in the device's format: the library keeps 16-bit samples
// unsigned. A frequency other than 1000 converts as if recorded at another rate.
Mix_Chunk* Converted(SAMPLE* sample, int frequency)
{
    Mix_Chunk*& chunk = converted[{sample, frequency}];
    if (chunk) return chunk;
    int device_rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&device_rate, &format, &channels)) return nullptr;
    // A rate of a few hertz would convert to hundreds of times the sample's size.
    const long long rate = static_cast<long long>(sample->freq) * frequency / 1000;
    if (rate < 1000 || rate > 4 * SOUND_DEVICE_RATE || sample->len == 0) return nullptr;
    const int sample_channels = sample->stereo ? 2 : 1;
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, sample->bits == 8 ? AUDIO_U8 : AUDIO_U16SYS, static_cast<Uint8>(sample_channels),
                          static_cast<int>(rate), format, static_cast<Uint8>(channels), device_rate) < 0)
        return nullptr;
    convert.len = static_cast<int>(sample->len) * sample_channels * sample->bits / 8;
    convert.buf = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(convert.len) * convert.len_mult));
    if (!convert.buf) return nullptr;
    SDL_memcpy(convert.buf, sample->data, static_cast<size_t>(convert.len));
    if (SDL_ConvertAudio(&convert) < 0) {
        SDL_free(convert.buf);
        return nullptr;
    }
    chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!chunk) {
        SDL_free(convert.buf);
        return nullptr;
    }
    *chunk = Mix_Chunk{1, convert.buf, static_cast<Uint32>(convert.len_cvt), MIX_MAX_VOLUME};
    return chunk;
}

void Halt_And_Free(Mix_Chunk* chunk)
{
    for (int voice = 0; voice < VOICES; ++voice)
        if (Mix_GetChunk(voice) == chunk) Mix_HaltChannel(voice);
    Mix_FreeChunk(chunk);
}

} // namespace

bool Sound_Start()
{
    if (device_open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(SOUND_DEVICE_RATE, AUDIO_S16SYS, 2, DEVICE_FRAMES) != 0) {
        std::fprintf(stderr, "stratofire: no sound device (%s); the game plays in silence\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(VOICES);
    device_open = true;
    return true;
}

void Sound_Stop()
{
    if (!device_open) return;
    Mix_HaltChannel(-1);
    Mix_HookMusic(nullptr, nullptr);
    for (auto& [key, chunk] : converted)
        if (chunk) Mix_FreeChunk(chunk);
    converted.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_open = false;
}

bool Sound_Playing()
{
    return device_open;
}

int Play_Sample(SAMPLE* sample, int volume, int pan, int frequency, bool loop)
{
    if (!device_open || !sample) return -1;
    Mix_Chunk* chunk = Converted(sample, frequency);
    if (!chunk) return -1;
    // The library takes the oldest voice when all are busy.
    int voice = Mix_GroupAvailable(-1);
    if (voice < 0) voice = Mix_GroupOldest(-1);
    if (voice < 0) return -1;
    Mix_HaltChannel(voice);
    Mix_Volume(voice, SDL_clamp(volume, 0, 255) * MIX_MAX_VOLUME / (255 * SOUND_VOICE_SHARE));
    // Both sides at full in the middle, as the mixer plays without panning.
    pan = SDL_clamp(pan, 0, 255);
    const int left = pan <= 128 ? 255 : (255 - pan) * 2, right = pan >= 127 ? 255 : pan * 2;
    Mix_SetPanning(voice, static_cast<Uint8>(left), static_cast<Uint8>(right));
    return Mix_PlayChannel(voice, chunk, loop ? -1 : 0);
}

void Forget_Sample(SAMPLE* sample)
{
    for (auto at = converted.begin(); at != converted.end();) {
        if (at->first.first != sample) {
            ++at;
            continue;
        }
        if (at->second) Halt_And_Free(at->second);
        at = converted.erase(at);
    }
}

void Sound_Device_Lost()
{
    if (!device_open) return;
    std::fprintf(stderr, "stratofire: the sound device went away; the game plays on in silence\n");
    Sound_Stop();
}
