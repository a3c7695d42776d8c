#ifndef STRATOFIRE_REPLAY_REPLAY_FILE_H
#define STRATOFIRE_REPLAY_REPLAY_FILE_H

// Replay files on disk: read only when regular (never blocking on a FIFO), no larger than
// any replay can be, and decoded with every size, count and version checked; written
// whole or not at all.

#include <string>
#include <system_error>

#include "replay/replay_format.h"

// True with `replay` filled in; false with `problem` completing "<path> ...": "is not a
// Stratofire replay", "is damaged: ...", "is missing", ...
bool Read_Replay_File(const std::string& path, ReplayTYPE& replay, std::string& problem);

// The header and footer alone, the moves left out and never walked (Decode_Replay_Summary).
bool Read_Replay_Summary(const std::string& path, ReplayTYPE& replay, std::string& problem);

// False, with why in `error`, when the file could not be written whole; it is then as it was.
bool Write_Replay_File(const std::string& path, const ReplayTYPE& replay, std::error_code& error);

#endif
