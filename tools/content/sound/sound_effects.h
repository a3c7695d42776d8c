#ifndef STRATOFIRE_TOOLS_CONTENT_SOUND_SOUND_EFFECTS_H
#define STRATOFIRE_TOOLS_CONTENT_SOUND_SOUND_EFFECTS_H

#include <string>
#include <utility>
#include <vector>

#include "tools/content/sound/synth.h"

namespace content {

// Every effect of the game by its file name (core/data_files.h), levelled against each
// other. The count-down words come from Countdown_Sounds.
std::vector<std::pair<std::string, Buffer>> Effect_Sounds();

// The main menu's background loop: its last sample runs into its first.
Buffer Flight_Loop();

}

#endif
