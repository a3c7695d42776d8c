/*
 * Compares the device and inode behind /proc/self/exe and /proc/PID/exe; a failed stat or a pid of
 * zero or less gives false.
 */
#include "platform/process/same_program.h"

#include <string>

#include <sys/stat.h>

bool Runs_This_Program(long pid)
{
    if (pid <= 0) return false;
    struct stat ours, theirs;
    const std::string theirs_path = "/proc/" + std::to_string(pid) + "/exe";
    return stat("/proc/self/exe", &ours) == 0 && stat(theirs_path.c_str(), &theirs) == 0 &&
           ours.st_dev == theirs.st_dev && ours.st_ino == theirs.st_ino;
}
