#ifndef STRATOFIRE_PLATFORM_SOUND_SOUND_STREAM_H
#define STRATOFIRE_PLATFORM_SOUND_SOUND_STREAM_H

// The music's stream, after the library's audio stream: raw samples handed over a piece
// at a time, as the music's refill reads them. 8-bit samples are unsigned, 16-bit ones
// unsigned in the machine's byte order, as the library keeps them. A piece is asked for
// while less than half a piece waits to be heard, so the refill, called a few times a
// piece, keeps the music going with at most a piece and a half queued.

struct SoundStreamTYPE;

// A stream of pieces of `piece_frames` sample frames, at `volume` 0 to 255, heard through
// the sound device where there is one; null for a format it cannot convert.
SoundStreamTYPE* Play_Sound_Stream(int piece_frames, int bits, bool stereo, int frequency, int volume);
// A piece to fill, or null while enough waits to be heard; each filled piece is handed back.
void* Sound_Stream_Piece(SoundStreamTYPE* stream);
void Hand_Over_Sound_Piece(SoundStreamTYPE* stream);
int Sound_Stream_Piece_Bytes(const SoundStreamTYPE* stream);
void Stop_Sound_Stream(SoundStreamTYPE* stream);

// What the device hears next of the stream, `bytes` of its format (16-bit stereo), silence
// where nothing waits. The device calls it from its own thread; a test plays the device.
void Hear_Sound_Stream(SoundStreamTYPE* stream, unsigned char* out, int bytes);

#endif
