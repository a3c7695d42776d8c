#ifndef STRATOFIRE_SETTINGS_COMMAND_LINE_H
#define STRATOFIRE_SETTINGS_COMMAND_LINE_H

// The game's options: --fullscreen, --window, --scale N or fit (or --scale=N), --help, --version,
// --replay FILE|RANK with --verify, --replays, --level N, --verbose. Of --fullscreen and --window the
// last one given counts. Options that cannot be used together (--replay and --replays; a
// screen option with --verify or --replays, which show none; --level with either) are
// refused in one line.

#include <string>

#include "settings/display_plan.h"

struct CommandLineTYPE
{
    DisplayRequestTYPE display;
    bool help = false;
    bool version = false;
    std::string replay;         // --replay: a replay file, or the rank of a kept one
    bool verify = false;        // --verify: the replay checked without a screen
    bool list_replays = false;  // --replays
    int practice_level = 0;     // --level: a practice game from this level (1 to NUM_LEVELS); 0 without
    bool verbose = false;       // --verbose: how the picture is drawn, said on stderr
    std::string error;  // set: what is wrong, for "stratofire: <error>" and the usage line; ready to be shown
};

CommandLineTYPE Read_Command_Line(int argc, const char* const* argv);

// "usage: stratofire [--fullscreen | --window] [--scale N | --scale fit] [--level N] [--replay FILE|RANK [--verify]] ..."
const char* Usage_Line();

// Why a practice game cannot start at `level` when the player has reached `reached`
// ("level 5 has not been reached yet: practice can start at levels 1 to 3"), or empty.
std::string Practice_Level_Refusal(int level, int reached);

#endif
