#ifndef STRATOFIRE_TESTS_E2E_PROCESS_H
#define STRATOFIRE_TESTS_E2E_PROCESS_H

// A child process started by a test and always ended by its own id: the destructor
// kills the one pid it started (never a name or a group), so a failing test leaves
// nothing running.

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/text_files.h"

struct ProcessOptions {
    std::vector<std::string> argv;             // argv[0] is the program's path
    std::string working_dir;                   // empty: the test's own
    std::map<std::string, std::string> env;    // added to (or replacing in) the test's environment
    std::string output_file;                   // stdout and stderr; empty: /dev/null
    int pass_fd = -1;                          // a descriptor the child keeps open
    std::vector<int> ignored_signals;          // started with these ignored, as a shell's `&` does
    long long file_size_limit = -1;            // bytes a file may grow to (RLIMIT_FSIZE, `ulimit -f`); -1: as ours
};

// How a process ended.
struct ExitStatus {
    bool exited = false;     // ended by returning from main or exit()
    int code = -1;           // its status, when exited
    int signal = 0;          // the signal that ended it, otherwise
    bool core_dumped = false;
    std::string Describe() const;
};

class ChildProcess {
public:
    explicit ChildProcess(const ProcessOptions& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    int Pid() const { return pid_; }
    bool Running();
    // Waits for the process to end by itself; nothing once the deadline has passed.
    std::optional<ExitStatus> WaitForExit(std::chrono::milliseconds deadline);
    // SIGKILL to this pid, then reaps it. Harmless when it has already ended.
    void Kill();

private:
    bool Reap(bool block);
    int pid_ = -1;
    std::optional<ExitStatus> status_;
};

// Runs a program to its end (for small helpers such as the PNG converter).
ExitStatus Run_To_End(const ProcessOptions& options, std::chrono::milliseconds deadline);

// Deadlines are stretched for the sanitized build, whose game runs several times slower.
std::chrono::milliseconds Scaled(std::chrono::milliseconds base);

// The full path of a program found on PATH.
std::string Find_Program(const std::string& name);

#endif
