#ifndef STRATOFIRE_PLATFORM_SCREEN_MESSAGE_LINES_H
#define STRATOFIRE_PLATFORM_SCREEN_MESSAGE_LINES_H

// The lines a message window shows for a message written for the terminal.

#include <cstddef>
#include <string>
#include <vector>

// `message` is UTF-8, one or more lines, as the game writes it on stderr. The
// "stratofire: " a line starts with there is left out (the window's title names the
// game); every line longer than `columns` is broken at spaces (a longer word anywhere),
// its pieces indented as the line is; beyond `max_lines` the last line says how many more
// there were; trailing empty lines go. The lines come back in Latin-1, the encoding of the
// window's font, with every character it lacks and every control character shown as '?'.
std::vector<std::string> Message_Lines(const std::string& message, std::size_t columns, std::size_t max_lines);

#endif
