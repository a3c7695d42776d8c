#ifndef STRATOFIRE_REPLAY_COMMANDS_RANK_REPLAYS_H
#define STRATOFIRE_REPLAY_COMMANDS_RANK_REPLAYS_H

// The kept replays set beside the high-score table. A file in a rank's place
// ("03-bob.sfr") is that rank's replay only when it is a game for the high scores whose
// name and score are the rank's in the table (the default table where there is none):
// anyone can put a file there, or copy a practice game or a demo in.

#include <string>
#include <vector>

#include "replay/replay_format.h"
#include "replay/replay_places.h"

struct RankReplayTYPE
{
    KeptReplayTYPE kept;
    ReplayTYPE summary;       // its header and footer, when they could be read
    bool read = false;
    bool rank_s = false;      // the replay of the entry at its rank
    std::string what_it_is;   // when it is not: "a practice game from level 4 (ace, score 565, level 5)"
};

// The kept replays of `folder`, best rank first, each read (header and footer alone) and
// set beside the table in `scores_file`.
std::vector<RankReplayTYPE> Read_Rank_Replays(const std::string& folder, const std::string& scores_file);

#endif
