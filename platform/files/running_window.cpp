/*
 * Keeps a small file in `folder` naming the running game's window: a fixed first line, then the
 * process id, the window id and the display name, one per line. Record_Running_Window writes it
 * atomically; Read_Running_Window accepts it only when it holds exactly those four lines with
 * values in range, and otherwise returns false with `running` untouched; Forget_Running_Window
 * removes it.
 */
#include "platform/files/running_window.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include <unistd.h>

#include "platform/files/atomic_file.h"
#include "platform/files/regular_file.h"

namespace {

const char* const FIRST_LINE = "Stratofire window";
const std::size_t MOST_BYTES = 1024;

std::string Path_In(const std::string& folder)
{
    return folder + "/" + RUNNING_WINDOW_NAME;
}

// A whole decimal number from `low` to `high`, nothing else on the line.
bool Number_From(const std::string& line, unsigned long long low, unsigned long long high, unsigned long long& number)
{
    // Digits only, so a sign or spaces that strtoull would accept are refused; more than 20 digits
    // cannot fit, and errno catches an overflow within 20.
    if (line.empty() || line.size() > 20 || line.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    number = std::strtoull(line.c_str(), nullptr, 10);
    return errno == 0 && number >= low && number <= high;
}

bool Printable(const std::string& text)
{
    for (unsigned char ch : text)
        if (ch < 0x20 || ch == 0x7F) return false;
    return true;
}

} // namespace

bool Record_Running_Window(const std::string& folder, const RunningWindowTYPE& running)
{
    if (running.display.empty() || !Printable(running.display)) return false;
    std::ostringstream text;
    text << FIRST_LINE << "\n" << running.pid << "\n" << running.window << "\n" << running.display << "\n";
    return Write_File_Atomically(Path_In(folder), text.str());
}

bool Read_Running_Window(const std::string& folder, RunningWindowTYPE& running)
{
    std::string contents;
    FileKind kind;
    // A file over MOST_BYTES, missing or not regular gives false.
    if (!Read_Regular_File(Path_In(folder).c_str(), contents, MOST_BYTES, kind)) return false;
    std::istringstream lines(contents);
    std::string first, pid, window, display, more;
    // A final newline is fine, but any text after the fourth line rejects the file.
    if (!std::getline(lines, first) || first != FIRST_LINE || !std::getline(lines, pid) ||
        !std::getline(lines, window) || !std::getline(lines, display) || std::getline(lines, more))
        return false;
    unsigned long long pid_number = 0, window_number = 0;
    // X window ids have 29 bits.
    if (!Number_From(pid, 1, 0x7FFFFFFF, pid_number) || !Number_From(window, 1, 0x1FFFFFFF, window_number) ||
        display.empty() || !Printable(display))
        return false;
    running.pid = static_cast<long>(pid_number);
    running.window = static_cast<unsigned long>(window_number);
    running.display = display;
    return true;
}

void Forget_Running_Window(const std::string& folder)
{
    // The result is ignored: a file already gone needs no removing.
    unlink(Path_In(folder).c_str());
}
