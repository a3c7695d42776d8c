#ifndef STRATOFIRE_TOOLS_CONTENT_SOUND_COUNTDOWN_H
#define STRATOFIRE_TOOLS_CONTENT_SOUND_COUNTDOWN_H

#include <string>
#include <utility>
#include <vector>

#include "tools/content/sound/synth.h"

namespace content {

// The count-down's words by their file names (core/data_files.h): an announcer's voice
// (espeak-ng with a fixed voice and settings, which gives the same samples on every run)
// over start beeps. Without espeak-ng the beeps alone are written, and a warning says so.
std::vector<std::pair<std::string, Buffer>> Countdown_Sounds();

}

#endif
