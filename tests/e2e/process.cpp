/*
 * Starts programs for end-to-end tests and tracks how they end. A ChildProcess forks as soon as it
 * is built, with input from /dev/null and both output streams sent to one file. Reap stores the
 * exit status the first time waitpid reports it, so Running, WaitForExit and Kill all read that
 * stored status instead of waiting again. The destructor kills a child that is still running.
 * Run_To_End runs one program to its end under a deadline, Scaled lengthens deadlines under the
 * address sanitizer, and Find_Program searches PATH.
 */
#include "tests/e2e/process.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

std::string ExitStatus::Describe() const
{
    if (exited) return "exited with status " + std::to_string(code);
    if (signal)
        return std::string("killed by signal ") + std::to_string(signal) + " (" + strsignal(signal) + ")" +
               (core_dumped ? ", core dumped" : "");
    return "still running";
}

ChildProcess::ChildProcess(const ProcessOptions& options)
{
    // argv[0] is the path handed to execve, so there must be at least one argument.
    if (options.argv.empty()) throw std::invalid_argument("no program to start");

    // Everything the child needs is built before fork: after it only exec-safe calls run.
    std::map<std::string, std::string> env;
    // Entries from options.env replace inherited ones of the same name, and inherited entries
    // without '=' are dropped.
    for (char** entry = environ; *entry; ++entry) {
        std::string line(*entry);
        size_t equals = line.find('=');
        if (equals != std::string::npos) env[line.substr(0, equals)] = line.substr(equals + 1);
    }
    for (const auto& [name, value] : options.env) env[name] = value;
    std::vector<std::string> env_lines;
    for (const auto& [name, value] : env) env_lines.push_back(name + "=" + value);
    std::vector<char*> envp;
    // envp and argv point into env_lines and args, so both must stay alive until execve.
    for (auto& line : env_lines) envp.push_back(line.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = options.argv;
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const std::string output = options.output_file.empty() ? "/dev/null" : options.output_file;

    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error(std::string("fork: ") + strerror(errno));
    if (pid_ == 0) {
        int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int in = open("/dev/null", O_RDONLY);
        // Status 126 marks a failure to set up the child, and 127 below marks a failed execve, so
        // neither is read as the program's own exit.
        if (out < 0 || in < 0) _exit(126);
        dup2(in, 0);
        dup2(out, 1);
        dup2(out, 2);
        // Every inherited descriptor from 3 to 1023 is closed except pass_fd.
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != options.pass_fd) close(fd);
        if (!options.working_dir.empty() && chdir(options.working_dir.c_str()) != 0) _exit(126);
        for (int number : options.ignored_signals) signal(number, SIG_IGN);
        const struct rlimit file_size = {static_cast<rlim_t>(options.file_size_limit),
                                         static_cast<rlim_t>(options.file_size_limit)};
        // A negative limit leaves the file-size limit unchanged.
        if (options.file_size_limit >= 0 && setrlimit(RLIMIT_FSIZE, &file_size) != 0) _exit(126);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
}

ChildProcess::~ChildProcess()
{
    Kill();
}

bool ChildProcess::Reap(bool block)
{
    // Once a child is reaped its pid is gone, so only the stored status can answer later calls.
    if (status_) return true;
    int raw = 0;
    pid_t got = waitpid(pid_, &raw, block ? 0 : WNOHANG);
    // With WNOHANG, 0 means the child is still running and -1 means an error; both return false.
    if (got != pid_) return false;
    ExitStatus status;
    if (WIFEXITED(raw)) {
        status.exited = true;
        status.code = WEXITSTATUS(raw);
    } else if (WIFSIGNALED(raw)) {
        status.signal = WTERMSIG(raw);
        status.core_dumped = WCOREDUMP(raw);
    }
    status_ = status;
    return true;
}

bool ChildProcess::Running()
{
    return !Reap(false);
}

std::optional<ExitStatus> ChildProcess::WaitForExit(std::chrono::milliseconds deadline)
{
    auto end = std::chrono::steady_clock::now() + deadline;
    // Polls every 10 ms, and at the deadline returns nullopt without killing the child.
    while (!Reap(false)) {
        if (std::chrono::steady_clock::now() >= end) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return status_;
}

void ChildProcess::Kill()
{
    // After SIGKILL, the blocking reap makes sure no zombie is left behind.
    if (pid_ <= 0 || Reap(false)) return;
    kill(pid_, SIGKILL);
    Reap(true);
}

ExitStatus Run_To_End(const ProcessOptions& options, std::chrono::milliseconds deadline)
{
    ChildProcess child(options);
    auto status = child.WaitForExit(deadline);
    // On timeout the child is killed and a default-built ExitStatus is returned.
    if (!status) {
        child.Kill();
        return ExitStatus{};
    }
    return *status;
}

std::chrono::milliseconds Scaled(std::chrono::milliseconds base)
{
#if defined(__SANITIZE_ADDRESS__)
    return base * 4;
#else
    return base;
#endif
}

std::string Find_Program(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    // The `<=` check also tries an empty last folder, so "/usr/bin:" checks "/usr/bin/name" and
    // then "/name".
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        std::string candidate = folders.substr(start, end - start) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    throw std::runtime_error(name + " not found on PATH");
}
