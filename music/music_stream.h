#ifndef STRATOFIRE_MUSIC_MUSIC_STREAM_H
#define STRATOFIRE_MUSIC_MUSIC_STREAM_H

// The background music: a small header and raw samples, fed into the sound device's
// stream (platform/sound/sound_stream.h) one piece at a time by a refill that runs every 250 ms from stream_start to
// stream_stop. The data loops without end; reading restarts at the first byte after the
// header.
//
// The refill runs on a thread of its own. It acts only when both `stream_file` and
// `stream` are set, `stream` is set last, and taking the music down clears a handle
// before the object behind it is released; a lock keeps the refill and the take-down
// from overlapping, so a refill never touches a stream or file being released.

#include <cstdio>

#include "platform/sound/sound_stream.h"

// The music file's header as read, with two values worked out from it.
struct WFXSTREAM
{
    char sig[10];  // signature, kept but never checked
    int len;       // bytes of sample data, as the header states
    int bits;      // bits per sample: 8 or 16
    int stereo;    // 0 mono, anything else stereo
    int freq;      // sample rate in Hz
    int bps;       // bytes per sample frame
    int played;    // bytes read since reading last started at the data's beginning
};

// Offset of the first sample byte: the header's size.
constexpr long WFX_HEADER_SIZE = 22;

extern WFXSTREAM wfx;
extern SoundStreamTYPE* stream;   // null while no music is set up
extern FILE* stream_file;     // null while closed

void install_stream();
void stream_select_mfx(const char* name);
void stream_start();
void stream_callback();
void stream_callback_end();
void stream_stop();

// For tests: the buffer the last refill filled (16384 * wfx.bps bytes), or null.
// Valid until the music is taken down.
const unsigned char* Stream_Last_Refill();

#endif
