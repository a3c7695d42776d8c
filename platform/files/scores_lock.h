#ifndef STRATOFIRE_PLATFORM_FILES_SCORES_LOCK_H
#define STRATOFIRE_PLATFORM_FILES_SCORES_LOCK_H

// One game per scores file: two copies writing the same table would lose the scores of
// whichever saved first. The lock is an flock on the file "scores.lock" in the folder
// that holds the scores, made there when missing (it needs only the rights a save needs:
// to write in the folder and to pass through it), and held for the life of the process:
// the system lets go of it however the process ends, kill and crash included.

#include <string>

enum class ScoresLock { taken, held_elsewhere, unavailable };

// The lock file's name in the scores folder.
constexpr const char* SCORES_LOCK_NAME = "scores.lock";

// Takes the lock on `folder` for the rest of the process's life. Unavailable: `why` says
// what stood in the way ("scores.lock: Permission denied").
ScoresLock Lock_Scores_Folder(const std::string& folder, std::string& why);

#endif
