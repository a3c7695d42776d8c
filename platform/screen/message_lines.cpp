#include "platform/screen/message_lines.h"

#include <algorithm>

#include "platform/process/shown_text.h"
#include "platform/process/utf8_characters.h"

namespace {

const std::string TERMINAL_PREFIX = "stratofire: ";

// One line, without its line end, in Latin-1: what the font cannot show or a terminal
// would act on becomes '?'.
std::string Latin_1(const std::string& line)
{
    std::string shown;
    for (std::size_t at = 0; at < line.size();) {
        std::size_t length;
        const long point = Utf8_Code_Point(line, at, length);
        const bool control = point < 0x20 || (point >= 0x7F && point <= 0x9F);
        shown += control || point > 0xFF ? '?' : static_cast<char>(point);
        at += length;
    }
    return shown;
}

// Breaks `line` into pieces of at most `columns` characters, at spaces where it can,
// each piece indented as the line is (up to half the width).
void Break_Line(const std::string& line, std::size_t columns, std::vector<std::string>& lines)
{
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) {
        lines.emplace_back();
        return;
    }
    const std::string margin(std::min(first, columns / 2), ' ');
    std::string rest = margin + line.substr(first);
    while (rest.size() > columns) {
        // The last space that leaves a word on this piece, else a cut inside the word.
        std::size_t cut = rest.rfind(' ', columns);
        if (cut == std::string::npos || cut <= margin.size()) cut = columns;
        std::string piece = rest.substr(0, cut);
        piece.erase(piece.find_last_not_of(' ') + 1);
        lines.push_back(piece);
        const std::size_t next = rest.find_first_not_of(' ', cut);
        if (next == std::string::npos) return;
        rest = margin + rest.substr(next);
    }
    lines.push_back(rest);
}

} // namespace

std::vector<std::string> Message_Lines(const std::string& message, std::size_t columns, std::size_t max_lines)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < message.size()) {
        std::size_t end = message.find('\n', start);
        if (end == std::string::npos) end = message.size();
        std::string line = message.substr(start, end - start);
        if (line.compare(0, TERMINAL_PREFIX.size(), TERMINAL_PREFIX) == 0) line.erase(0, TERMINAL_PREFIX.size());
        // The same guard as on the terminal, then what the font can show.
        Break_Line(Latin_1(Shown_Text(line)), std::max<std::size_t>(columns, 1), lines);
        start = end + 1;
    }
    while (!lines.empty() && lines.back().find_first_not_of(' ') == std::string::npos) lines.pop_back();
    if (lines.size() > max_lines && max_lines > 0) {
        const std::size_t more = lines.size() - (max_lines - 1);
        lines.resize(max_lines - 1);
        lines.push_back("... and " + std::to_string(more) + " more lines");
    }
    return lines;
}
