#ifndef STRATOFIRE_PLATFORM_FILES_RUNNING_WINDOW_H
#define STRATOFIRE_PLATFORM_FILES_RUNNING_WINDOW_H

// The window of the copy of the game that holds the scores lock, recorded beside the lock
// so that a second copy started on the same scores can bring that window to the front
// instead of opening one of its own. The copy that takes the lock forgets any record left
// by one before it and records its own once its window is there; the file is read as
// outside data, since anyone could have written it.

#include <string>

struct RunningWindowTYPE
{
    std::string display;       // the X display it is on, named as the game's connection names it
    unsigned long window = 0;  // its top-level window
    long pid = 0;              // the process it belongs to
};

// The record's name in the scores folder.
constexpr const char* RUNNING_WINDOW_NAME = "scores.window";

// Writes the record into `folder`, whole or not at all; false when it cannot.
bool Record_Running_Window(const std::string& folder, const RunningWindowTYPE& running);
// False when there is no record in `folder` or it is not one Record_Running_Window writes.
bool Read_Running_Window(const std::string& folder, RunningWindowTYPE& running);
void Forget_Running_Window(const std::string& folder);

#endif
