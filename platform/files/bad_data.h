#ifndef STRATOFIRE_PLATFORM_FILES_BAD_DATA_H
#define STRATOFIRE_PLATFORM_FILES_BAD_DATA_H

// How the loaders of the game's data files end the program over a file they cannot use,
// once they have written their message: exit status 1, or abort where the file format
// itself says so (an image list whose count cannot be read).
enum class BadDataEnd { exit_failure, abort };

[[noreturn]] void End_Over_Bad_Data(BadDataEnd how);

// Another end, for a program that must keep running after a bad file (the fuzz targets):
// the handler replaces the end and leaves by throwing. If it returns, the program ends as
// usual. Null restores the usual end.
using BadDataHandler = void (*)(BadDataEnd how);
void Set_Bad_Data_Handler(BadDataHandler handler);

#endif
