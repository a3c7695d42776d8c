#ifndef STRATOFIRE_TESTS_ROBUSTNESS_RUN_PROGRAM_H
#define STRATOFIRE_TESTS_ROBUSTNESS_RUN_PROGRAM_H

// Runs the game's executable in a folder of the test's choosing, with no display (or the
// display named) and the arguments given, and collects what it writes and how it ends. A
// run that outlasts the time limit is killed.

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

struct ProgramRun
{
    bool exited = false;  // ended by exit or return from main
    int status = -1;      // its exit status, or the signal that ended it
    bool timed_out = false;
    std::string output;   // stdout and stderr together
};

inline ProgramRun Run_Program(const std::string& executable, const std::string& folder, int limit_seconds = 30,
                              const char* display = nullptr, const std::vector<std::string>& arguments = {})
{
    std::vector<char*> argv = {const_cast<char*>(executable.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ProgramRun run;
    int fds[2];
    if (pipe(fds) != 0) return run;
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        dup2(fds[1], STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        close(fds[1]);
        int null_input = open("/dev/null", O_RDONLY);
        if (null_input >= 0) dup2(null_input, STDIN_FILENO);
        if (chdir(folder.c_str()) != 0) _exit(126);
        if (display) setenv("DISPLAY", display, 1);
        else unsetenv("DISPLAY");
#if defined(__SANITIZE_ADDRESS__)
        // What the libraries keep for good at exit (tests/support/lsan.supp).
        setenv("LSAN_OPTIONS", "print_suppressions=0:suppressions=" STRATOFIRE_SOURCE_DIR "/tests/support/lsan.supp", 1);
#endif
        execv(executable.c_str(), argv.data());
        _exit(127);
    }
    close(fds[1]);
    timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        long left_ms = limit_seconds * 1000L - ((now.tv_sec - start.tv_sec) * 1000L + (now.tv_nsec - start.tv_nsec) / 1000000L);
        if (left_ms <= 0) {
            run.timed_out = true;
            kill(child, SIGKILL);
            break;
        }
        pollfd ready{fds[0], POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(left_ms)) <= 0) continue;
        char chunk[4096];
        ssize_t got = read(fds[0], chunk, sizeof chunk);
        if (got <= 0) break;
        run.output.append(chunk, static_cast<size_t>(got));
    }
    close(fds[0]);
    int raw = 0;
    waitpid(child, &raw, 0);
    if (WIFEXITED(raw)) {
        run.exited = true;
        run.status = WEXITSTATUS(raw);
    } else if (WIFSIGNALED(raw)) {
        run.status = WTERMSIG(raw);
    }
    return run;
}

#endif
