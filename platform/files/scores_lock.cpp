#include "platform/files/scores_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

ScoresLock Lock_Scores_Folder(const std::string& folder)
{
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return ScoresLock::unavailable;
    int result;
    do result = flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) return ScoresLock::taken;  // the descriptor stays open: the lock with it
    const bool held = errno == EWOULDBLOCK;
    close(fd);
    return held ? ScoresLock::held_elsewhere : ScoresLock::unavailable;
}
