/*
 * Keeps the highest level reached in memory and, once a file is known, writes each new highest to
 * it together with the current volumes.
 */
#include "gameplay/levels_reached.h"

#include <algorithm>
#include <cstdio>

#include "core/constants.h"
#include "gameplay/globals.h"
#include "platform/process/shown_text.h"
#include "replay/replay_seam.h"
#include "settings/options_file.h"

namespace {

int highest_reached = 1;
std::string record_file;

} // namespace

int Highest_Level_Reached()
{
    return highest_reached;
}

void Remember_Levels_Reached(int highest, const std::string& options_file)
{
    highest_reached = std::clamp(highest, 1, NUM_LEVELS);
    record_file = options_file;
}

void Level_Reached(int level)
{
    // Replays, levels already reached and numbers past NUM_LEVELS change nothing, so nothing is
    // written for them.
    if (Replay_Playing() || level <= highest_reached || level > NUM_LEVELS) return;
    highest_reached = level;
    // Empty path: memory only.
    if (record_file.empty()) return;
    std::string error;
    if (!Write_Options_File(record_file, OptionsTYPE{sample_vol, stream_vol, highest_reached}, error))
        std::fprintf(stderr, "stratofire: cannot save the level reached in %s (%s)\n", Shown_Text(record_file).c_str(),
                     error.c_str());
}
