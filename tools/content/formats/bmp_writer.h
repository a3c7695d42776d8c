#ifndef STRATOFIRE_TOOLS_CONTENT_FORMATS_BMP_WRITER_H
#define STRATOFIRE_TOOLS_CONTENT_FORMATS_BMP_WRITER_H

#include <string>

#include "tools/content/drawing/canvas.h"

namespace content {

// Writes an uncompressed 8-bit BMP carrying the master palette. Returns false on an I/O error.
bool Write_Bmp(const std::string& path, const Canvas& canvas);

}

#endif
