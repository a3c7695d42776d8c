/*
 * Request_Close only sets an atomic flag. End_If_Closed, polled by the game's loops, acts on that
 * flag by running the stored shutdown and exiting with status 0.
 */
#include "platform/process/close_button.h"

#include <atomic>
#include <cstdlib>

namespace {

std::atomic<bool> closed{false};
int open_entries = 0;  // main thread only
void (*program_shutdown)() = nullptr;

} // namespace

void Close_Button_Start(void (*shutdown)())
{
    program_shutdown = shutdown;
}

void Request_Close()
{
    closed = true;
}

void End_If_Closed()
{
    // Guards are counted, so with nested guards every one must be gone first.
    if (!closed || open_entries > 0) return;
    if (program_shutdown) program_shutdown();
    std::exit(0);
}

bool Close_Requested()
{
    return closed;
}

EntryFinishedBeforeCloseTYPE::EntryFinishedBeforeCloseTYPE()
{
    ++open_entries;
}

EntryFinishedBeforeCloseTYPE::~EntryFinishedBeforeCloseTYPE()
{
    --open_entries;
}
