#ifndef STRATOFIRE_PLATFORM_FILES_SETTINGS_SECTIONS_H
#define STRATOFIRE_PLATFORM_FILES_SETTINGS_SECTIONS_H

// The lines of the settings file that no reader of it takes: a name set before the first
// section header, and the header of a section the game does not read ("[key]" for
// "[keys]"). Each such line is named once on `messages`, with the file and line. A
// section the game reads counts whatever its case, as the library reads it.

#include <ostream>

#include "platform/files/settings_file.h"

void Tell_Lines_Outside_Sections(const SettingsFileTYPE& settings, std::ostream& messages);

#endif
