#include "platform/process/shown_text.h"

#include "platform/process/utf8_characters.h"

namespace {

bool Acted_On(long point)
{
    return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x061C || point == 0x200E ||
           point == 0x200F || (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069);
}

} // namespace

std::string Shown_Text(const std::string& text)
{
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length;
        const long point = Utf8_Code_Point(text, at, length);
        // A byte that is not valid UTF-8 is shown as '?' too: a terminal in an 8-bit
        // character set may read it as a C1 control.
        if (point < 0 || Acted_On(point)) shown += '?';
        else shown.append(text, at, length);
        at += length;
    }
    return shown;
}
