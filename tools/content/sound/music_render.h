#ifndef STRATOFIRE_TOOLS_CONTENT_SOUND_MUSIC_RENDER_H
#define STRATOFIRE_TOOLS_CONTENT_SOUND_MUSIC_RENDER_H

#include <cstdint>
#include <vector>

#include "tools/content/sound/music_score.h"

namespace content {

// One loop of the tune as 16-bit stereo frames at 22050 Hz. A sixteenth lasts 2048 frames,
// so the whole loop is exactly 64 stream buffers of 16384 frames.
constexpr int FRAMES_PER_STEP = 2048;
constexpr int LOOP_FRAMES = SCORE_STEPS * FRAMES_PER_STEP;

struct Stereo {
    std::vector<int16_t> left, right;
};

// Renders the score around a circle: sounds that ring past the end of the loop continue at
// its start, so playing the frames over and over is seamless.
Stereo Render_Loop(const std::vector<Note>& score);

}

#endif
