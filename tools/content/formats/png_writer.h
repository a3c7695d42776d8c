#ifndef STRATOFIRE_TOOLS_CONTENT_FORMATS_PNG_WRITER_H
#define STRATOFIRE_TOOLS_CONTENT_FORMATS_PNG_WRITER_H

#include <string>

#include "tools/content/drawing/canvas.h"

namespace content {

// Writes the picture as an RGBA PNG in the master palette's colours, colour 0 fully
// transparent (as the game draws sprites). Returns false on an I/O error.
bool Write_Png(const std::string& path, const Canvas& canvas);

}

#endif
