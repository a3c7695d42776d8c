/*
 * Opens outside files only when they are regular, so no read can hang on a FIFO or device.
 * Open_Regular_File is the single gate; the other functions build on its descriptor, reading it
 * whole into a string under a byte cap, wrapping it in a stdio FILE, or in an istream through
 * libstdc++'s stdio_filebuf. Each failure is reported as a FileKind, which File_Kind_Problem turns
 * into message text.
 */
#include "platform/files/regular_file.h"

#include <cerrno>
#include <ext/stdio_filebuf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int Open_Regular_File(const char* path, FileKind& kind)
{
    // O_NONBLOCK makes open() of a FIFO without a writer return at once; the type is
    // then checked on what was actually opened, so nothing can be swapped in between.
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Only a path that is absent counts as missing; any other error, such as denied
        // permission, is unreadable.
        kind = (errno == ENOENT || errno == ENOTDIR) ? FileKind::missing : FileKind::unreadable;
        return -1;
    }
    struct stat info;
    const bool known = fstat(fd, &info) == 0;
    if (!known || !S_ISREG(info.st_mode)) {
        // If fstat fails the type cannot be known, so the file is unreadable rather than not
        // regular.
        kind = known ? FileKind::not_regular : FileKind::unreadable;
        close(fd);
        return -1;
    }
    // Blocking mode is restored so later reads wait for data; if the flags cannot be read they are
    // left as they are.
    int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    kind = FileKind::regular;
    return fd;
}

bool Read_Regular_File(const char* path, std::string& contents, std::size_t limit, FileKind& kind)
{
    contents.clear();
    int fd = Open_Regular_File(path, kind);
    if (fd < 0) return false;
    char chunk[4096];
    for (;;) {
        ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        // The check comes before appending: with a limit of 5000, a 4096-byte chunk then a
        // 1000-byte one makes 5096 and fails, while a file of exactly the limit passes.
        if (got < 0 || contents.size() + static_cast<std::size_t>(got) > limit) {
            kind = got < 0 ? FileKind::unreadable : FileKind::too_large;
            // Nothing partial is left for the caller on failure.
            contents.clear();
            close(fd);
            return false;
        }
        if (got == 0) break;
        contents.append(chunk, static_cast<std::size_t>(got));
    }
    close(fd);
    return true;
}

FILE* Open_Regular_Stdio(const char* path, FileKind& kind)
{
    int fd = Open_Regular_File(path, kind);
    if (fd < 0) return nullptr;
    FILE* file = fdopen(fd, "rb");
    // No FILE owns the descriptor when fdopen fails, so it is closed here.
    if (!file) {
        close(fd);
        kind = FileKind::unreadable;
    }
    return file;
}

const char* File_Kind_Problem(FileKind kind)
{
    switch (kind) {
    case FileKind::regular: return "";
    case FileKind::missing: return "is missing";
    case FileKind::not_regular: return "is not a regular file";
    case FileKind::too_large: return "is too large";
    case FileKind::unreadable: break;
    }
    return "cannot be read";
}

RegularFileInTYPE::RegularFileInTYPE(const char* path) : std::istream(nullptr)
{
    int fd = Open_Regular_File(path, myKind);
    if (fd >= 0) {
        // The buffer owns the descriptor from here and closes it.
        myBuffer = std::make_unique<__gnu_cxx::stdio_filebuf<char>>(fd, std::ios::in);
        rdbuf(myBuffer.get());
    } else {
        // As with an ifstream that could not open, the first extraction fails.
        setstate(std::ios::failbit);
    }
}

RegularFileInTYPE::~RegularFileInTYPE()
{
    // Detaches the buffer before myBuffer, a member, is destroyed, so the istream base never holds
    // a pointer to a freed buffer.
    rdbuf(nullptr);
}
