/*
 * Draws a one-line progress report in place with carriage returns, and only when the stream
 * counted as a terminal at construction. Due limits redraws to one per interval on a clock that
 * can be swapped out, Show pads over a longer earlier line, and Wipe (also run by the destructor)
 * blanks the line.
 */
#include "replay/commands/progress_line.h"

#include <utility>

#include <unistd.h>

namespace {

const std::chrono::milliseconds INTERVAL(500);

} // namespace

ProgressLineTYPE::ProgressLineTYPE(std::FILE* out) : ProgressLineTYPE(out, isatty(fileno(out)) == 1, Clock::now) {}

ProgressLineTYPE::ProgressLineTYPE(std::FILE* out, bool terminal, std::function<Clock::time_point()> now)
    : myOut(out), myTerminal(terminal), myNow(std::move(now)), myNext(myNow() + INTERVAL)
{
}

ProgressLineTYPE::~ProgressLineTYPE()
{
    Wipe();
}

bool ProgressLineTYPE::Due()
{
    if (!myTerminal) return false;
    const Clock::time_point now = myNow();
    // The next due time counts from this draw, not from the last due time, so a late call never
    // leaves several draws due at once.
    if (now < myNext) return false;
    myNext = now + INTERVAL;
    return true;
}

void ProgressLineTYPE::Show(const std::string& text)
{
    if (!myTerminal) return;
    // A shorter line leaves no characters of the longer one before it.
    const std::size_t blanks = myShownLength > text.size() ? myShownLength - text.size() : 0;
    std::fprintf(myOut, "\r%s%s", text.c_str(), std::string(blanks, ' ').c_str());
    std::fflush(myOut);
    myShownLength = text.size();
}

void ProgressLineTYPE::Wipe()
{
    if (!myTerminal || myShownLength == 0) return;
    std::fprintf(myOut, "\r%s\r", std::string(myShownLength, ' ').c_str());
    std::fflush(myOut);
    myShownLength = 0;
}
