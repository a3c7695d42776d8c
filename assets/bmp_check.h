#ifndef STRATOFIRE_ASSETS_BMP_CHECK_H
#define STRATOFIRE_ASSETS_BMP_CHECK_H

#include <allegro.h>

// Allegro's BMP loader trusts the header it reads: a width or height near the int limits
// makes it allocate too little and write past the bitmap, and a huge picture in a short
// file keeps it reading for minutes. The game hands it only files whose header is one it
// reads and whose size and depth make sense.

// The largest width and height taken, in pixels; the screen is 640 x 480.
constexpr int MAX_BMP_SIDE = 4096;

// Why the file cannot be handed to Allegro's BMP loader, or null when it can. Only a
// regular file is opened at all ("is not a regular file" for a FIFO or a folder).
const char* Bmp_Problem(const char* path);

// load_bmp for a file Bmp_Problem accepts; null, as for a missing file, for any other,
// with `why_not` (when given) set to what Bmp_Problem says, or to why the loader failed.
BITMAP* Load_Checked_Bmp(const char* path, RGB* pal, const char** why_not = nullptr);

#endif
