#ifndef STRATOFIRE_PLATFORM_FILES_REGULAR_FILE_H
#define STRATOFIRE_PLATFORM_FILES_REGULAR_FILE_H

// Opening outside files without ever blocking: a FIFO or a device put where a data or
// settings file should be would otherwise hang open() or read() for ever. Only regular
// files are opened for real; anything else is reported as what it is.

#include <cstddef>
#include <cstdio>
#include <istream>
#include <memory>
#include <string>

enum class FileKind { regular, missing, not_regular, unreadable, too_large };

// A descriptor open for reading on the regular file at `path`, or -1 with `kind` saying
// why not. The descriptor is in blocking mode again, ready for ordinary reads.
int Open_Regular_File(const char* path, FileKind& kind);

// The whole regular file at `path` into `contents`, at most `limit` bytes (a longer
// file is too_large). False with `kind` saying why not.
bool Read_Regular_File(const char* path, std::string& contents, std::size_t limit, FileKind& kind);

// Open_Regular_File as a stdio stream for binary reading, or null with `kind` saying why.
FILE* Open_Regular_Stdio(const char* path, FileKind& kind);

// What a message says of a file of this kind that could not be used: "is missing",
// "is not a regular file", "cannot be read", "is too large"; empty for a regular file.
const char* File_Kind_Problem(FileKind kind);

// A text input stream over a regular file, in place of std::ifstream: anything else
// (missing, a FIFO, a folder) gives a stream that has failed from the start, as an
// ifstream that could not open, and Kind() tells why.
class RegularFileInTYPE : public std::istream
{
public:
    explicit RegularFileInTYPE(const char* path);
    ~RegularFileInTYPE() override;
    RegularFileInTYPE(const RegularFileInTYPE&) = delete;
    RegularFileInTYPE& operator=(const RegularFileInTYPE&) = delete;

    FileKind Kind() const { return myKind; }

private:
    FileKind myKind = FileKind::missing;
    std::unique_ptr<std::streambuf> myBuffer;
};

#endif
