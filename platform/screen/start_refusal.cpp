#include "platform/screen/start_refusal.h"

#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>

#include <SDL.h>
#include <dirent.h>
#include <unistd.h>

namespace {

// The message without the "stratofire: " its lines start with on the terminal: the box's
// title names the game.
std::string Boxed(const std::string& message)
{
    const std::string name = "stratofire: ";
    std::string boxed;
    for (std::size_t at = 0; at < message.size();) {
        std::size_t end = message.find('\n', at);
        if (end == std::string::npos) end = message.size();
        const bool named = message.compare(at, name.size(), name) == 0;
        boxed.append(message, named ? at + name.size() : at, end - (named ? at + name.size() : at));
        boxed += '\n';
        at = end + 1;
    }
    while (!boxed.empty() && boxed.back() == '\n') boxed.pop_back();
    return boxed;
}

// SDL shows its box from a child process and waits for it: a box left open past its time
// would outlive the program. Every child of this process is the box's (the refusal comes
// before the game starts anything else).
void Close_Box_Processes()
{
    DIR* processes = opendir("/proc");
    if (!processes) return;
    const std::string parent = " " + std::to_string(getpid()) + " ";
    while (const dirent* entry = readdir(processes)) {
        const long pid = std::strtol(entry->d_name, nullptr, 10);
        if (pid <= 0) continue;
        std::ifstream stat(std::string("/proc/") + entry->d_name + "/stat");
        std::string line;
        // "pid (name) state ppid ...": the parent is the second field after the name.
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
        const std::string after_name = line.substr(line.rfind(')') + 2);
        if (after_name.find(parent) == after_name.find(' ')) kill(static_cast<pid_t>(pid), SIGTERM);
    }
    closedir(processes);
}

struct BoxShownTYPE
{
    std::mutex lock;
    std::condition_variable closed_signal;
    bool closed = false;
};

} // namespace

void Refuse_Start(const std::string& message, std::chrono::milliseconds close_after)
{
    std::fputs(message.c_str(), stderr);
    std::fflush(stderr);
    // Shown on a thread of its own, so that a box left open ends with the program after
    // `close_after`; SDL's box may be shown from any thread, before SDL starts too.
    auto shown = std::make_shared<BoxShownTYPE>();
    std::thread box([shown, text = Boxed(message)] {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Stratofire", text.c_str(), nullptr);
        // What SDL kept for this thread (its error text, where no display could be opened).
        SDL_TLSCleanup();
        std::lock_guard<std::mutex> hold(shown->lock);
        shown->closed = true;
        shown->closed_signal.notify_all();
    });
    std::unique_lock<std::mutex> hold(shown->lock);
    const auto is_closed = [&shown] { return shown->closed; };
    if (close_after > close_after.zero() && !shown->closed_signal.wait_for(hold, close_after, is_closed)) {
        Close_Box_Processes();
        box.detach();
        return;
    }
    shown->closed_signal.wait(hold, is_closed);
    hold.unlock();
    box.join();
}
