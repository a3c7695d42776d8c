/*
 * Ignores SIGXFSZ process-wide, so a write past the limit fails instead of ending the process.
 */
#include "platform/process/file_size_signal.h"

#include <csignal>

void Ignore_File_Size_Signal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
