#ifndef STRATOFIRE_PLATFORM_FILES_SCORES_LOCK_H
#define STRATOFIRE_PLATFORM_FILES_SCORES_LOCK_H

// One game per scores file: two copies writing the same table would lose the scores of
// whichever saved first. The lock is an flock on the folder that holds the file, held for
// the life of the process: the system lets go of it however the process ends, kill and
// crash included, and nothing is written to take it.

#include <string>

enum class ScoresLock { taken, held_elsewhere, unavailable };

// Takes the lock on `folder` for the rest of the process's life.
ScoresLock Lock_Scores_Folder(const std::string& folder);

#endif
