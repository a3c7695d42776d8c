#include "platform/files/atomic_file.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Write_All(int fd, const std::string& contents)
{
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t written = write(fd, contents.data() + done, contents.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written == 0) errno = ENOSPC;  // no room, though write does not say so
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return fsync(fd) == 0;
}

} // namespace

bool Write_File_Atomically(const std::string& path, const std::string& contents, std::error_code& error)
{
    const auto failed = [&error](int number) {
        error.assign(number != 0 ? number : EIO, std::generic_category());
        return false;
    };
    error.clear();
    // Whatever already lies at the temporary name (a leftover of a crash, a link planted
    // there) is taken away, never followed or written into: the file is created afresh,
    // exclusively. A folder there cannot be taken away, and the write fails.
    const std::string temp_name = path + ".tmp";
    if (unlink(temp_name.c_str()) != 0 && errno != ENOENT) return failed(errno);
    const int fd = open(temp_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return failed(errno);
    struct stat ours{};
    int why = 0;
    const bool known = fstat(fd, &ours) == 0;
    bool written = known && Write_All(fd, contents);
    if (!written) why = errno;
    if (close(fd) != 0 && written) {
        written = false;
        why = errno;
    }
    // Renamed, or taken away, only while the name still holds this very file (another copy
    // of the game saving at the same moment would have replaced it).
    struct stat there;
    // A file whose identity could not be taken was surely ours a moment ago: it goes too.
    const bool still_ours = !known || (lstat(temp_name.c_str(), &there) == 0 && there.st_dev == ours.st_dev &&
                                       there.st_ino == ours.st_ino);
    if (written && !still_ours) why = EAGAIN;
    if (written && still_ours) {
        if (std::rename(temp_name.c_str(), path.c_str()) == 0) return true;
        why = errno;
    }
    if (still_ours) std::remove(temp_name.c_str());
    return failed(why);
}

bool Write_File_Atomically(const std::string& path, const std::string& contents)
{
    std::error_code ignored;
    return Write_File_Atomically(path, contents, ignored);
}
