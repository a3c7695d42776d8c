/*
 * Opens or creates the lock file in the scores folder, checks that it is a regular file, then
 * tries a non-blocking exclusive flock on it. On success the descriptor is left open, which holds
 * the lock. Another holder gives held_elsewhere, and any other failure gives unavailable with the
 * reason in `why`.
 */
#include "platform/files/scores_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

ScoresLock Lock_Scores_Folder(const std::string& folder, std::string& why)
{
    const std::string path = folder + "/" + SCORES_LOCK_NAME;
    // Never followed if a link, never waited on if a FIFO.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        why = std::string(SCORES_LOCK_NAME) + ": " + std::strerror(errno);
        return ScoresLock::unavailable;
    }
    struct stat info;
    // The check goes through the descriptor, not the path, so it tests the same file that will be
    // locked.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        why = std::string(SCORES_LOCK_NAME) + " is not a regular file";
        return ScoresLock::unavailable;
    }
    int result;
    do result = flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) return ScoresLock::taken;  // the descriptor stays open: the lock with it
    // Saved before close, which may overwrite errno.
    const int error = errno;
    close(fd);
    if (error == EWOULDBLOCK) return ScoresLock::held_elsewhere;
    why = std::string(SCORES_LOCK_NAME) + ": " + std::strerror(error);
    return ScoresLock::unavailable;
}
