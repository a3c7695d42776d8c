#include "platform/sound/sound_stream.h"

#include <mutex>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/sound/sound_device.h"

struct SoundStreamTYPE
{
    std::mutex lock;                 // between the refill and the device's thread
    SDL_AudioStream* heard = nullptr;  // pieces handed over, in the device's format
    std::vector<unsigned char> piece;
    int piece_bytes_heard = 0;       // a piece's size once converted
    int volume = 255;
};

namespace {

// The music goes under the samples.
void Fill_Music(void* data, Uint8* out, int bytes)
{
    Hear_Sound_Stream(static_cast<SoundStreamTYPE*>(data), out, bytes);
}

} // namespace

SoundStreamTYPE* Play_Sound_Stream(int piece_frames, int bits, bool stereo, int frequency, int volume)
{
    // Without a device, as the device would be: the stream works alike, heard by nobody.
    int device_rate = SOUND_DEVICE_RATE, channels = 2;
    Uint16 format = AUDIO_S16SYS;
    if (Sound_Playing()) Mix_QuerySpec(&device_rate, &format, &channels);
    if (format != AUDIO_S16SYS) return nullptr;
    auto* stream = new SoundStreamTYPE;
    stream->heard = SDL_NewAudioStream(bits == 8 ? AUDIO_U8 : AUDIO_U16SYS, static_cast<Uint8>(stereo ? 2 : 1),
                                       frequency, format, static_cast<Uint8>(channels), device_rate);
    if (!stream->heard) {
        delete stream;
        return nullptr;
    }
    stream->piece.resize(static_cast<size_t>(piece_frames) * (stereo ? 2 : 1) * bits / 8);
    stream->piece_bytes_heard =
        static_cast<int>(static_cast<long long>(piece_frames) * device_rate / frequency) * channels * 2;
    stream->volume = SDL_clamp(volume, 0, 255);
    if (Sound_Playing()) Mix_HookMusic(Fill_Music, stream);
    return stream;
}

void* Sound_Stream_Piece(SoundStreamTYPE* stream)
{
    if (!stream) return nullptr;
    std::lock_guard<std::mutex> hold(stream->lock);
    // Half a piece: the converter holds a little back of each piece handed over.
    return SDL_AudioStreamAvailable(stream->heard) < stream->piece_bytes_heard / 2 ? stream->piece.data() : nullptr;
}

void Hand_Over_Sound_Piece(SoundStreamTYPE* stream)
{
    if (!stream) return;
    std::lock_guard<std::mutex> hold(stream->lock);
    SDL_AudioStreamPut(stream->heard, stream->piece.data(), static_cast<int>(stream->piece.size()));
}

int Sound_Stream_Piece_Bytes(const SoundStreamTYPE* stream)
{
    return static_cast<int>(stream->piece.size());
}

void Hear_Sound_Stream(SoundStreamTYPE* stream, unsigned char* out, int bytes)
{
    std::lock_guard<std::mutex> hold(stream->lock);
    const int got = SDL_max(SDL_AudioStreamGet(stream->heard, out, bytes), 0);
    SDL_memset(out + got, 0, static_cast<size_t>(bytes - got));
    auto* samples = reinterpret_cast<Sint16*>(out);
    for (int i = 0; i < got / 2; ++i)
        samples[i] = static_cast<Sint16>(samples[i] * stream->volume / (255 * SOUND_VOICE_SHARE));
}

void Stop_Sound_Stream(SoundStreamTYPE* stream)
{
    if (!stream) return;
    // Once unhooked, the device's thread no longer reads it.
    if (Sound_Playing()) Mix_HookMusic(nullptr, nullptr);
    SDL_FreeAudioStream(stream->heard);
    delete stream;
}
