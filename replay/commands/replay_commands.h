#ifndef STRATOFIRE_REPLAY_COMMANDS_REPLAY_COMMANDS_H
#define STRATOFIRE_REPLAY_COMMANDS_REPLAY_COMMANDS_H

// The command line's replays: one watched on the screen at the game's speed (Right held:
// four times as fast; Space pauses; Esc ends it) or checked without a screen as fast as
// the machine goes, and the list of those kept beside the high scores.

#include <string>

#include "settings/display_plan.h"

// The whole of --replay FILE|RANK [--verify]: the file read (a relative FILE taken from
// the working directory the program started in) and checked, then played back; the exit
// status (0 matches, 1 differs or cannot start, 2 refused). A number that is no rank kept
// and no file is refused with the ranks that are kept. --verify shows its progress on a
// terminal.
int Run_Replay_Command(const std::string& file_or_rank, bool verify, const DisplayRequestTYPE& display);

// --replays: the kept replays with rank, name, score, level and date; the exit status.
int List_Kept_Replays_Command();

#endif
