#ifndef STRATOFIRE_PLATFORM_PROCESS_SAME_PROGRAM_H
#define STRATOFIRE_PLATFORM_PROCESS_SAME_PROGRAM_H

// Whether process `pid` is running this very program: its executable is the same file as
// this process's (/proc/PID/exe against /proc/self/exe, by device and inode, so a program
// file since deleted or renamed is still told apart). False for a process that is gone, of
// another program, or that this one may not look at.
bool Runs_This_Program(long pid);

#endif
