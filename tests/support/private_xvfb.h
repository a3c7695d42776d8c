#ifndef STRATOFIRE_TESTS_SUPPORT_PRIVATE_XVFB_H
#define STRATOFIRE_TESTS_SUPPORT_PRIVATE_XVFB_H

// An X server of the caller's own (640x480 unless asked for another size, 24-bit, black root), for tests and benchmarks
// that need Allegro's real system driver (its timer runs only there). Xvfb picks a free
// display number itself and tells it back, so servers started side by side never meet; it
// is ended, by its process id, when this goes.

#include <csignal>
#include <cstdio>
#include <string>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

class PrivateXvfb
{
public:
    explicit PrivateXvfb(int width = 640, int height = 480)
    {
        const std::string size = std::to_string(width) + "x" + std::to_string(height) + "x24";
        if (access("/usr/bin/Xvfb", X_OK) != 0) return;
        int fds[2];
        if (pipe(fds) != 0) return;
        std::fflush(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            // Only the pipe goes along: an inherited descriptor would keep the test
            // runner waiting for its child long after the child has gone.
            for (int fd = 3; fd < 1024; ++fd)
                if (fd != fds[1]) close(fd);
            std::string fd = std::to_string(fds[1]);
            if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(126);
            execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", size.c_str(), "-br",
                  "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        pollfd ready{fds[0], POLLIN, 0};
        char c;
        while (poll(&ready, 1, 15000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) name_ = ":" + number;
    }
    ~PrivateXvfb()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    PrivateXvfb(const PrivateXvfb&) = delete;
    PrivateXvfb& operator=(const PrivateXvfb&) = delete;

    // ":N", or empty when the server could not be started.
    const std::string& Name() const { return name_; }
    // The server's process, whose CPU is part of what showing a picture costs.
    pid_t Id() const { return pid_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

#endif
