#ifndef STRATOFIRE_PLATFORM_FILES_ATOMIC_FILE_H
#define STRATOFIRE_PLATFORM_FILES_ATOMIC_FILE_H

// Writing a file of the game's own (the scores, and whatever else it keeps) so that it is
// either the old file or the whole new one, never a half-written mix, whatever happens
// meanwhile: the text goes into "<path>.tmp", created afresh in the same folder, is
// flushed to the disk, and only then renamed over `path`.

#include <string>
#include <system_error>

// False when the file could not be written whole; `path` is then as it was, and `error`
// says why.
bool Write_File_Atomically(const std::string& path, const std::string& contents, std::error_code& error);
bool Write_File_Atomically(const std::string& path, const std::string& contents);

#endif
