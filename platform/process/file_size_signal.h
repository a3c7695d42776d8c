#ifndef STRATOFIRE_PLATFORM_PROCESS_FILE_SIZE_SIGNAL_H
#define STRATOFIRE_PLATFORM_PROCESS_FILE_SIZE_SIGNAL_H

// Past a file-size limit (`ulimit -f`) the system ends a process that writes on with
// SIGXFSZ before the write can fail: the game would die at its start or at the end of a
// game with the scores unsaved and a temporary file left. Ignored, the write fails with
// EFBIG ("File too large"), which the game tells and gets over as it does a full disk.
void Ignore_File_Size_Signal();

#endif
