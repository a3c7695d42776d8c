#ifndef STRATOFIRE_SETTINGS_SETTINGS_SECTIONS_H
#define STRATOFIRE_SETTINGS_SETTINGS_SECTIONS_H

// The lines of the settings files that no reader takes: a name set before the first
// section header, and the header of a section the game does not read ("[key]" for
// "[keys]"). Each such line is named once on `messages`, with its file and line. A
// section the game reads counts whatever its case, as the library reads it.

#include <ostream>

#include "settings/settings.h"

void Tell_Lines_Outside_Sections(const SettingsTYPE& settings, std::ostream& messages);

#endif
