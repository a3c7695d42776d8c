#include "replay/replay_file.h"

#include "platform/files/atomic_file.h"
#include "platform/files/regular_file.h"

bool Read_Replay_File(const std::string& path, ReplayTYPE& replay, std::string& problem)
{
    std::string bytes;
    FileKind kind;
    if (!Read_Regular_File(path.c_str(), bytes, MAX_REPLAY_FILE_SIZE, kind)) {
        problem = kind == FileKind::unreadable ? "cannot be read, or is larger than any replay" : File_Kind_Problem(kind);
        return false;
    }
    const ReplayDecodeTYPE decoded = Decode_Replay(bytes, replay);
    switch (decoded.refusal) {
    case ReplayRefusalEnum::none: return true;
    case ReplayRefusalEnum::not_a_replay: problem = "is not a Stratofire replay"; break;
    case ReplayRefusalEnum::other_version:
        problem = "is a replay of format version " + std::to_string(decoded.version) + "; this game plays version " +
                  std::to_string(REPLAY_FORMAT_VERSION);
        break;
    case ReplayRefusalEnum::damaged: problem = "is damaged: " + decoded.problem; break;
    }
    return false;
}

bool Write_Replay_File(const std::string& path, const ReplayTYPE& replay)
{
    return Write_File_Atomically(path, Encode_Replay(replay));
}
