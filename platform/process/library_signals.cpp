#include "platform/process/library_signals.h"

#include <csignal>

namespace {

struct LibrarySignal
{
    int number;
    bool from_outside;  // sent by someone else, not a fault of the program's own
};

const LibrarySignal LIBRARY_SIGNALS[] = {
    {SIGINT, true}, {SIGTERM, true}, {SIGQUIT, true},
    {SIGABRT, false}, {SIGFPE, false}, {SIGILL, false}, {SIGSEGV, false},
};

bool Ignored(int number)
{
    struct sigaction action;
    return sigaction(number, nullptr, &action) == 0 && action.sa_handler == SIG_IGN;
}

} // namespace

LaunchSignalsTYPE::LaunchSignalsTYPE()
{
    unsigned bit = 1;
    for (const LibrarySignal& s : LIBRARY_SIGNALS) {
        if (Ignored(s.number)) myIgnored |= bit;
        bit <<= 1;
    }
}

void LaunchSignalsTYPE::Settle_After_Library_Start() const
{
    unsigned bit = 1;
    for (const LibrarySignal& s : LIBRARY_SIGNALS) {
        const bool was_ignored = (myIgnored & bit) != 0;
        bit <<= 1;
        if (was_ignored) {
            std::signal(s.number, SIG_IGN);
            continue;
        }
        if (!s.from_outside) continue;
        struct sigaction action;
        if (sigaction(s.number, nullptr, &action) != 0) continue;
        if (action.sa_handler == SIG_DFL || action.sa_handler == SIG_IGN) continue;
        // The library set it with signal(), which also lists the signal in the handler's mask.
        action.sa_flags |= SA_NODEFER | SA_RESETHAND;
        sigdelset(&action.sa_mask, s.number);
        sigaction(s.number, &action, nullptr);
    }
}
