#ifndef STRATOFIRE_TOOLS_CONTENT_SOUND_MUSIC_SCORE_H
#define STRATOFIRE_TOOLS_CONTENT_SOUND_MUSIC_SCORE_H

#include <vector>

namespace content {

// The game's tune: 32 bars in E minor at about 161 beats a minute, in four sections
// (intro, theme, climb, bridge). Time is counted in sixteenth-note steps.
constexpr int STEPS_PER_BAR = 16;
constexpr int BARS = 32;
constexpr int SCORE_STEPS = STEPS_PER_BAR * BARS;

enum class Instrument { LEAD, BASS, ARP, PAD, KICK, SNARE, HAT, OPEN_HAT, CRASH };

struct Note {
    Instrument instrument;
    int step;      // start, in sixteenths from the top of the tune
    int length;    // in sixteenths
    int midi;      // pitch (unused for drums)
    double velocity;
};

std::vector<Note> Compose_Score();

}

#endif
