#ifndef STRATOFIRE_PLATFORM_PROCESS_SHOWN_TEXT_H
#define STRATOFIRE_PLATFORM_PROCESS_SHOWN_TEXT_H

// Text from outside the game (the command line, the environment, file names and the
// settings file) as the game may show it on a terminal or in a message: every character
// a terminal would act on rather than show is a '?'. That is the C0 controls, DEL and the
// C1 controls (U+0080 to U+009F: CSI, OSC and ST among them), the bidirectional controls
// that reorder what a line seems to say (U+061C, U+200E, U+200F, U+202A to U+202E,
// U+2066 to U+2069), and every byte that is not part of valid UTF-8, which a terminal in
// an 8-bit character set may read as C1.

#include <string>

std::string Shown_Text(const std::string& text);

#endif
