#ifndef STRATOFIRE_SETTINGS_OPTIONS_FILE_H
#define STRATOFIRE_SETTINGS_OPTIONS_FILE_H

// The options the game remembers from one run to the next: the two volumes of the options
// screen and the highest level the player has reached (where a practice game may start),
// in a small file of the game's own beside the scores ("options.dat", see Options_File in
// settings/game_places.h), never in the player's hand-written settings file. One
// "name value" line for each:
//
//     sound_effects_volume 200
//     music_volume 255
//     level_reached 4
//
// The level line is written only once a level beyond the first was reached, so a file
// without it (as every file written before there was a level to remember) means level 1.

#include <ostream>
#include <string>

#include "core/constants.h"

struct OptionsTYPE
{
    int sample_vol = DEFAULT_SAMPLE_VOL;
    int stream_vol = DEFAULT_STREAM_VOL;
    int level_reached = 1;  // from 1 to NUM_LEVELS
};

// The options in `path`. A missing file (or no path) gives the defaults without a word; a
// file that is not such a file gives the defaults and one line on `messages` naming it,
// and is replaced at the next save. Never blocks, whatever lies at `path`.
OptionsTYPE Read_Options_File(const std::string& path, std::ostream& messages);

// Writes the file whole or not at all; false when it could not be written (or there is
// no path), the old file then as it was, and `error` says why when there was a path.
bool Write_Options_File(const std::string& path, const OptionsTYPE& options, std::string& error);
bool Write_Options_File(const std::string& path, const OptionsTYPE& options);

#endif
