#ifndef STRATOFIRE_REPLAY_REPLAY_PLACES_H
#define STRATOFIRE_REPLAY_REPLAY_PLACES_H

// Where replays are kept: "replays/" beside the scores file, holding "last.sfr" (the last
// game played) and one replay for each entry of the high-score table that has one,
// "<rank>-<name>.sfr" ("03-bob.sfr"). The files follow the table: when an entry comes in,
// those below it move down a rank, the tenth goes, and a file whose rank now holds
// another name goes too. A name never makes a path: only its letters and digits are used.

#include <string>
#include <vector>

#include "replay/replay_format.h"

// "replays" in the folder of `scores_file`; empty when there is no scores file.
std::string Replays_Folder_For(const std::string& scores_file);

// Makes the folder for a run that plays (0700, as the scores folder). When it cannot be
// made one line says so on stderr and no replay is written in this run.
void Enter_Replays_Folder(const std::string& scores_file);
// The folder replays are written to; empty while there is none.
const std::string& Replays_Folder();

constexpr int KEPT_REPLAYS = 10;
constexpr const char* LAST_REPLAY = "last.sfr";

// The name's letters and digits, at most 32; "anonymous" when none are left.
std::string File_Name_Part(const std::string& name);
// "03-bob.sfr" for rank 3 (1 to KEPT_REPLAYS) and the name "bob".
std::string Kept_Replay_Name(int rank, const std::string& name);

struct KeptReplayTYPE
{
    int rank;
    std::string name_part;  // as in the file's name
    std::string path;
};
// The kept replays in `folder`, best rank first; files of any other name are not theirs.
std::vector<KeptReplayTYPE> Kept_Replays(const std::string& folder);

// The replay of the game just ended, if it was recorded whole, as "last.sfr". A file that
// cannot be written (nor moved, below) is named on stderr with the reason, in one line.
void Save_Recorded_Replay();

// The recorded game entered the table at `rank` under `name`: it is kept as that rank's
// replay, the others move down, and those whose rank now holds another of `table_names`
// (the table's names, best first) go. "last.sfr" gets the name too. False when the
// game's replay is not kept: no folder for it, no whole recording, or no room to write it.
bool Keep_Recorded_Replay(int rank, const std::string& name, const std::vector<std::string>& table_names);

// The table was reset: no entry has a replay any more.
void Forget_Kept_Replays();

#endif
