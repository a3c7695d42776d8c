#ifndef STRATOFIRE_PLATFORM_PROCESS_CLOSE_BUTTON_H
#define STRATOFIRE_PLATFORM_PROCESS_CLOSE_BUTTON_H

// The window's close button ends the program as Quit then Yes does: the library is shut
// down by `shutdown` and the process ends with status 0. The button only raises a flag
// (Request_Close, from the window's events); the program ends where a loop of the game next
// asks (End_If_Closed), between two passes, where nothing is being written.
void Close_Button_Start(void (*shutdown)());
void Request_Close();

// Called by every loop that waits on the player, with its polls of the input: ends the
// program if the button was pressed, unless an entry that must not be lost is open (below).
void End_If_Closed();

// True once the close button was pressed.
bool Close_Requested();

// While one lives, the close button does not end the program at a poll: the entry it
// guards (a high score's name) sees Close_Requested, finishes with what it has, and the
// program ends at the first poll after the guard is gone.
class EntryFinishedBeforeCloseTYPE
{
public:
    EntryFinishedBeforeCloseTYPE();
    ~EntryFinishedBeforeCloseTYPE();
    EntryFinishedBeforeCloseTYPE(const EntryFinishedBeforeCloseTYPE&) = delete;
    EntryFinishedBeforeCloseTYPE& operator=(const EntryFinishedBeforeCloseTYPE&) = delete;
};

#endif
