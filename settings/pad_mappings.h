#ifndef STRATOFIRE_SETTINGS_PAD_MAPPINGS_H
#define STRATOFIRE_SETTINGS_PAD_MAPPINGS_H

// The player's own pad mappings, for a pad SDL's database does not know or lays out
// otherwise than its owner wants: lines in SDL's format ("GUID,name,a:b0,b:b1,...") in a
// file "gamecontrollerdb.txt" beside each settings file the game looks for
// (settings/settings_places.h): the player's own folder, then every system-wide one. A
// blank line or one starting with '#' is passed over; a line the pads refuse is named on
// the terminal with its file and line and left out, and the other lines still count.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "settings/settings_places.h"

// Where the mapping files may be, in the order they are read: the one that counts most
// last, since a later mapping for the same pad replaces an earlier one.
std::vector<std::string> Pad_Mapping_Files(const SettingsPlacesTYPE& places);

// Takes one mapping line; false with why not.
using PadMappingAdderTYPE = std::function<bool(const std::string& line, std::string& why)>;

// The mapping lines of `text`, read from `file`, each handed to `add`.
void Add_Pad_Mapping_Lines(const std::string& text, const std::string& file, const PadMappingAdderTYPE& add,
                           std::ostream& messages);

// Each of `files` that is there, read whole and added; one that cannot be read is named.
void Add_Pad_Mappings(const std::vector<std::string>& files, const PadMappingAdderTYPE& add, std::ostream& messages);

#endif
