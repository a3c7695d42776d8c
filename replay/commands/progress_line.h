#ifndef STRATOFIRE_REPLAY_COMMANDS_PROGRESS_LINE_H
#define STRATOFIRE_REPLAY_COMMANDS_PROGRESS_LINE_H

// A line of progress for a long job run from a terminal ("replay: frame 120000 of 1000000"),
// redrawn in place every half second and wiped when the job ends, so that a person
// watching sees it move; where the stream is not a terminal (a log, a pipe) nothing at all
// is written to it.

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

class ProgressLineTYPE
{
public:
    using Clock = std::chrono::steady_clock;

    // On `out`, when it is a terminal.
    explicit ProgressLineTYPE(std::FILE* out);
    // On `out` when `terminal`, by the clock `now` (a test's).
    ProgressLineTYPE(std::FILE* out, bool terminal, std::function<Clock::time_point()> now);
    ~ProgressLineTYPE();
    ProgressLineTYPE(const ProgressLineTYPE&) = delete;
    ProgressLineTYPE& operator=(const ProgressLineTYPE&) = delete;

    // Whether the line is due to be drawn: half a second after the start, then every half second.
    bool Due();
    // Draws `text` in place of the line before.
    void Show(const std::string& text);
    // Wipes the line, so that what follows is written from the start of an empty one.
    void Wipe();

private:
    std::FILE* myOut;
    bool myTerminal;
    std::function<Clock::time_point()> myNow;
    Clock::time_point myNext;
    std::size_t myShownLength = 0;
};

#endif
