#ifndef STRATOFIRE_PLATFORM_REGULAR_FILE_H
#define STRATOFIRE_PLATFORM_REGULAR_FILE_H

// Opening outside files without ever blocking: a FIFO or a device put where a data or
// settings file should be would otherwise hang open() or read() for ever. Only regular
// files are opened for real; anything else is reported as what it is.

#include <cstddef>
#include <string>

enum class FileKind { regular, missing, not_regular, unreadable };

// A descriptor open for reading on the regular file at `path`, or -1 with `kind` saying
// why not. The descriptor is in blocking mode again, ready for ordinary reads.
int Open_Regular_File(const char* path, FileKind& kind);

// The whole regular file at `path` into `contents`, at most `limit` bytes (a longer
// file is unreadable for this purpose). False with `kind` saying why not.
bool Read_Regular_File(const char* path, std::string& contents, std::size_t limit, FileKind& kind);

#endif
