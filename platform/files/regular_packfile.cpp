/*
 * Adapts a stdio FILE to Allegro's PACKFILE through a table of callbacks, each getting the FILE
 * back from the userdata pointer. Reading works as on the FILE; writing is refused. Packfile_Over
 * takes ownership of the FILE, closing it if the wrap fails and otherwise leaving Close to do it
 * at pack_fclose. Open_Regular_Packfile puts this behind Open_Regular_Stdio, so loaders read only
 * regular files.
 */
#include "platform/files/regular_packfile.h"

namespace {

FILE* File_Of(void* userdata)
{
    return static_cast<FILE*>(userdata);
}

int Close(void* userdata)
{
    return std::fclose(File_Of(userdata));
}

int Get_Char(void* userdata)
{
    return getc_unlocked(File_Of(userdata));  // one thread reads a packfile: no locking per byte
}

int Unget_Char(int c, void* userdata)
{
    return std::ungetc(c, File_Of(userdata));
}

long Read(void* p, long n, void* userdata)
{
    return n <= 0 ? 0 : static_cast<long>(std::fread(p, 1, static_cast<size_t>(n), File_Of(userdata)));
}

// Reading only.
int Put_Char(int, void*)
{
    return EOF;
}

long Write(const void*, long, void*)
{
    return 0;
}

// Allegro's seek goes forward from the current position.
int Seek(void* userdata, int offset)
{
    // A negative offset is refused with -1.
    return offset < 0 ? -1 : std::fseek(File_Of(userdata), offset, SEEK_CUR);
}

int At_End(void* userdata)
{
    return std::feof(File_Of(userdata));
}

int Failed(void* userdata)
{
    return std::ferror(File_Of(userdata));
}

const PACKFILE_VTABLE STDIO_VTABLE = {Close, Get_Char, Unget_Char, Read, Put_Char, Write, Seek, At_End, Failed};

} // namespace

PACKFILE* Packfile_Over(FILE* file)
{
    if (!file) return nullptr;
    PACKFILE* packfile = pack_fopen_vtable(&STDIO_VTABLE, file);
    // Closed here so a caller never has to close a file whose wrapping failed.
    if (!packfile) std::fclose(file);
    return packfile;
}

PACKFILE* Open_Regular_Packfile(const char* path, FileKind& kind)
{
    FILE* file = Open_Regular_Stdio(path, kind);
    if (!file) return nullptr;
    PACKFILE* packfile = Packfile_Over(file);
    // The FILE is already closed by Packfile_Over; only the reason is set.
    if (!packfile) kind = FileKind::unreadable;
    return packfile;
}
