/*
 * Reads replay files, either whole or header and footer only, and writes them. Both readers go
 * through one helper. It loads the file, capped at the largest replay size, and hands the bytes to
 * a decoder. It then turns any refusal into text that completes a message beginning with the path.
 * Writing encodes the replay and hands the bytes to the atomic writer.
 */
#include "replay/replay_file.h"

#include "platform/files/atomic_file.h"
#include "platform/files/regular_file.h"

namespace {

bool Read_With(ReplayDecodeTYPE (*decode)(const std::string&, ReplayTYPE&), const std::string& path,
               ReplayTYPE& replay, std::string& problem)
{
    std::string bytes;
    FileKind kind;
    if (!Read_Regular_File(path.c_str(), bytes, MAX_REPLAY_FILE_SIZE, kind)) {
        // An oversized file gets its own wording; every other failure kind is worded by
        // File_Kind_Problem.
        problem = kind == FileKind::too_large ? "is larger than any replay" : File_Kind_Problem(kind);
        return false;
    }
    const ReplayDecodeTYPE decoded = decode(bytes, replay);
    switch (decoded.refusal) {
    case ReplayRefusalEnum::none: return true;
    case ReplayRefusalEnum::not_a_replay: problem = "is not a Stratofire replay"; break;
    case ReplayRefusalEnum::other_version:
        problem = "is a replay of format version " + std::to_string(decoded.version) + "; this game plays versions " +
                  std::to_string(OLDEST_REPLAY_FORMAT_VERSION) +
                  (REPLAY_FORMAT_VERSION == OLDEST_REPLAY_FORMAT_VERSION + 1 ? " and " : " to ") +
                  std::to_string(REPLAY_FORMAT_VERSION);
        break;
    case ReplayRefusalEnum::damaged: problem = "is damaged: " + decoded.problem; break;
    }
    return false;
}

} // namespace

bool Read_Replay_File(const std::string& path, ReplayTYPE& replay, std::string& problem)
{
    return Read_With(Decode_Replay, path, replay, problem);
}

bool Read_Replay_Summary(const std::string& path, ReplayTYPE& replay, std::string& problem)
{
    return Read_With(Decode_Replay_Summary, path, replay, problem);
}

bool Write_Replay_File(const std::string& path, const ReplayTYPE& replay, std::error_code& error)
{
    return Write_File_Atomically(path, Encode_Replay(replay), error);
}
