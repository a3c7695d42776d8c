#ifndef STRATOFIRE_PLATFORM_PROCESS_COMMAND_LINE_H
#define STRATOFIRE_PLATFORM_PROCESS_COMMAND_LINE_H

// The game's options: --fullscreen, --window, --scale N or fit (or --scale=N), --help, --version.
// Of --fullscreen and --window the last one given counts.

#include <string>

#include "platform/screen/display_plan.h"

struct CommandLineTYPE
{
    DisplayRequestTYPE display;
    bool help = false;
    bool version = false;
    std::string error;  // set: what is wrong, for "stratofire: <error>" and the usage line; ready to be shown
};

CommandLineTYPE Read_Command_Line(int argc, const char* const* argv);

// "usage: stratofire [--fullscreen | --window] [--scale N | --scale fit] [--help] [--version]"
const char* Usage_Line();

#endif
