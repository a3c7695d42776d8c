#ifndef STRATOFIRE_PLATFORM_FILES_REGULAR_PACKFILE_H
#define STRATOFIRE_PLATFORM_FILES_REGULAR_PACKFILE_H

// Allegro's loaders that take a file name (load_sample, load_bmp) open it themselves and
// block for ever on a FIFO. Their PACKFILE forms are handed a regular file opened here.

#include <cstdio>

#include <allegro.h>

#include "platform/files/regular_file.h"

// A PACKFILE reading the regular file at `path`, or null with `kind` saying why not.
PACKFILE* Open_Regular_Packfile(const char* path, FileKind& kind);

// A PACKFILE reading `file` from where it stands; pack_fclose closes `file` too.
PACKFILE* Packfile_Over(FILE* file);

#endif
