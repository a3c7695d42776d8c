/*
 * Keeps replays in a folder beside the scores file. The last complete game goes under LAST_REPLAY,
 * and score-table ranks get kept replays named like "03-Bob.sfr". Enter_Replays_Folder sets the
 * shared folder path. An empty path turns every save off, so it must run before anything can be
 * written. Keeping a replay at a rank moves the files at that rank and below down one, writes the
 * new one, then removes each kept file the score table no longer names at its rank.
 */
#include "replay/replay_places.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>

#include "platform/process/shown_text.h"
#include "replay/replay_file.h"
#include "replay/replay_recorder.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t NAME_PART_LENGTH = 32;
constexpr const char* KEPT_SUFFIX = ".sfr";

std::string replays_folder;

bool Letter_Or_Digit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// "03-bob.sfr" back into its rank and name part; false for any other name.
bool Read_Kept_Name(const std::string& file_name, int& rank, std::string& name_part)
{
    const std::size_t suffix = std::strlen(KEPT_SUFFIX);
    // Two digits, a '-', at least one name character and the suffix are needed, so "03-.sfr" is
    // refused.
    if (file_name.size() < 3 + 1 + suffix || file_name[2] != '-') return false;
    if (file_name.compare(file_name.size() - suffix, suffix, KEPT_SUFFIX) != 0) return false;
    if (file_name[0] < '0' || file_name[0] > '9' || file_name[1] < '0' || file_name[1] > '9') return false;
    rank = (file_name[0] - '0') * 10 + (file_name[1] - '0');
    name_part = file_name.substr(3, file_name.size() - 3 - suffix);
    // The name part must obey the same rule File_Name_Part applies, so only names this code could
    // write are taken.
    return rank >= 1 && rank <= KEPT_REPLAYS && name_part.size() <= NAME_PART_LENGTH &&
           std::all_of(name_part.begin(), name_part.end(), Letter_Or_Digit);
}

std::string In_Folder(const std::string& file_name)
{
    return replays_folder + "/" + file_name;
}

void Remove(const std::string& path)
{
    std::error_code ignored;
    fs::remove(path, ignored);
}

// The recorded replay written at `path`; when it cannot be, the player is told which file
// and why in one line, as for the scores, and the game plays on.
bool Write_Or_Tell(const std::string& path)
{
    std::error_code error;
    // A failure is told on stderr and returned as false, and the game goes on.
    if (Write_Replay_File(path, Recorded_Replay(), error)) return true;
    std::fprintf(stderr, "stratofire: cannot save the replay %s (%s)\n", Shown_Text(path).c_str(),
                 error.message().c_str());
    return false;
}

} // namespace

std::string Replays_Folder_For(const std::string& scores_file)
{
    // An empty scores path means no replays folder at all.
    if (scores_file.empty()) return "";
    const fs::path folder = fs::path(scores_file).parent_path();
    // "scores" alone gives "replays" in the working directory, and "/a/scores" gives "/a/replays".
    return folder.empty() ? "replays" : (folder / "replays").string();
}

void Enter_Replays_Folder(const std::string& scores_file)
{
    replays_folder.clear();
    const std::string folder = Replays_Folder_For(scores_file);
    if (folder.empty()) return;
    // An existing folder is accepted through EEXIST; a new one is made with mode 0700.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        std::fprintf(stderr, "stratofire: cannot make the folder %s for the replays (%s): they will not be saved\n",
                     Shown_Text(folder).c_str(), std::strerror(errno));
        return;
    }
    std::error_code error;
    // EEXIST is also returned for a plain file of that name, which this check catches.
    if (!fs::is_directory(folder, error)) {
        std::fprintf(stderr, "stratofire: %s is not a folder: the replays will not be saved\n",
                     Shown_Text(folder).c_str());
        return;
    }
    replays_folder = folder;
}

const std::string& Replays_Folder()
{
    return replays_folder;
}

std::string File_Name_Part(const std::string& name)
{
    std::string part;
    for (char c : name)
        if (Letter_Or_Digit(c) && part.size() < NAME_PART_LENGTH) part += c;
    return part.empty() ? "anonymous" : part;
}

std::string Kept_Replay_Name(int rank, const std::string& name)
{
    char number[8];
    // Two digits with a leading zero, so rank 3 gives "03-", the form Read_Kept_Name parses.
    std::snprintf(number, sizeof number, "%02d-", rank);
    return number + File_Name_Part(name) + KEPT_SUFFIX;
}

std::vector<KeptReplayTYPE> Kept_Replays(const std::string& folder)
{
    std::vector<KeptReplayTYPE> kept;
    std::error_code error;
    // An error while listing ends the walk, which keeps what was found so far.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        KeptReplayTYPE replay;
        if (Read_Kept_Name(entry->path().filename().string(), replay.rank, replay.name_part)) {
            replay.path = entry->path().string();
            kept.push_back(replay);
        }
    }
    // Sorted by rank, then by name part, so Keep_Recorded_Replay can walk the list from the
    // highest rank number down.
    std::sort(kept.begin(), kept.end(), [](const KeptReplayTYPE& a, const KeptReplayTYPE& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.name_part < b.name_part;
    });
    return kept;
}

void Save_Recorded_Replay()
{
    if (replays_folder.empty() || !Recorder_Game_Complete()) return;
    Write_Or_Tell(In_Folder(LAST_REPLAY));
}

bool Keep_Recorded_Replay(int rank, const std::string& name, const std::vector<std::string>& table_names)
{
    if (replays_folder.empty() || !Recorder_Game_Complete() || rank < 1 || rank > KEPT_REPLAYS) return false;
    // The typed name goes into the recording first, so both the last replay and the kept copy
    // carry it.
    Recorder_Name_Typed(name);
    Save_Recorded_Replay();

    std::vector<KeptReplayTYPE> kept = Kept_Replays(replays_folder);
    // Walks from the highest rank number down to `rank`. With one file per rank, each rename to
    // rank + 1 lands on a name already freed, and the file at the last rank falls off.
    for (auto replay = kept.rbegin(); replay != kept.rend(); ++replay) {
        if (replay->rank < rank) break;
        if (replay->rank == KEPT_REPLAYS) {
            Remove(replay->path);
            continue;
        }
        const std::string moved = In_Folder(Kept_Replay_Name(replay->rank + 1, replay->name_part));
        std::error_code error;
        fs::rename(replay->path, moved, error);
        // A failed move is told, and the walk goes on with the next file.
        if (error)
            std::fprintf(stderr, "stratofire: cannot move the replay %s to %s (%s)\n", Shown_Text(replay->path).c_str(),
                         Shown_Text(moved).c_str(), error.message().c_str());
    }
    // The new replay takes the rank just freed.
    const bool written = Write_Or_Tell(In_Folder(Kept_Replay_Name(rank, name)));

    for (const KeptReplayTYPE& replay : Kept_Replays(replays_folder)) {
        const std::size_t index = static_cast<std::size_t>(replay.rank - 1);
        // A kept file stays only when the table's name at its rank, reduced by File_Name_Part,
        // equals its name part. For example, "03-Bob.sfr" needs table_names[2] to reduce to "Bob".
        if (index >= table_names.size() || File_Name_Part(table_names[index]) != replay.name_part) Remove(replay.path);
    }
    return written;
}

void Forget_Kept_Replays()
{
    if (replays_folder.empty()) return;
    // Only the ranked files go; the LAST_REPLAY file stays.
    for (const KeptReplayTYPE& replay : Kept_Replays(replays_folder)) Remove(replay.path);
}
