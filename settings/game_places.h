#ifndef STRATOFIRE_SETTINGS_GAME_PLACES_H
#define STRATOFIRE_SETTINGS_GAME_PLACES_H

// Where the game reads its data and keeps the player's high scores and remembered options.
//
// Run from its own folder (the working directory holds images/, sound/ or levels/, as the
// build folder does), the game reads its data there and keeps "scores.dat" there, as it
// always has; this wins whenever it applies, so a copy in a build folder never touches the
// installed game's scores. Otherwise the game is installed: it reads its data from the
// folder installed beside its executable (found relative to the executable, so a moved
// prefix still works), works from there, and keeps "scores.dat" in the player's data
// folder, $XDG_DATA_HOME/stratofire/ (by default ~/.local/share/stratofire/).

#include <string>

struct GamePlacesTYPE
{
    std::string data_folder;    // holds images/, sound/ and levels/; empty: the working directory
    std::string scores_folder;  // holds scores.dat; empty when there is none to be had
    bool installed = false;
};

// Decides the places for an executable at `executable` (an absolute path), with the
// process's working directory and environment. Touches nothing.
GamePlacesTYPE Find_Game_Places(const std::string& executable);

// The path of this process's executable, from the system.
std::string Executable_Path();

// This process's places, once entered; before that, the game's own folder.
const GamePlacesTYPE& Game_Places();

// The high-score file the front end reads and writes: "scores.dat" in the working
// directory unless the places moved it.
const std::string& Scores_File();
// The options the game remembers, "options.dat", beside the scores; empty with them.
const std::string& Options_File();

// Finds the places of this process and moves into the data folder; writes nothing. Says
// on stderr what stands in the way.
void Enter_Game_Places();

// Then, once the game is sure to start: makes the scores folder if it is missing and
// takes the scores lock. Says on stderr what stands in the way. False only when another
// copy of the game holds the scores: its window is brought to the front where it can be
// found (platform/files/running_window.h), else the refusal is said in a message box as
// well, which goes by itself after 15 s (Refuse_Start). The caller ends with status 1.
bool Claim_Scores_Folder();
// The folder whose scores lock this process holds, where it records its window once that
// is there; empty while it holds none.
const std::string& Locked_Scores_Folder();

#endif
