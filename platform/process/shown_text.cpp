#include "platform/process/shown_text.h"

namespace {

// The code point of the UTF-8 character at `at` and its length in `length`; 0 for a
// byte that does not start a valid character (length 1).
unsigned Decode(const std::string& text, std::size_t at, std::size_t& length)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(at);
    length = 1;
    if (lead < 0x80) return lead;
    std::size_t following;
    unsigned point, lowest;
    if (lead >= 0xC2 && lead <= 0xDF) following = 1, point = lead & 0x1F, lowest = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF) following = 2, point = lead & 0x0F, lowest = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4) following = 3, point = lead & 0x07, lowest = 0x10000;
    else return 0;
    if (text.size() - at - 1 < following) return 0;
    for (std::size_t k = 1; k <= following; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80) return 0;
        point = point << 6 | (byte(at + k) & 0x3F);
    }
    if (point < lowest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
    length = following + 1;
    return point;
}

bool Acted_On(unsigned point)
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
        const unsigned point = Decode(text, at, length);
        // A NUL byte decodes as 0 too: a control like the others.
        if (Acted_On(point)) shown += '?';
        else shown.append(text, at, length);
        at += length;
    }
    return shown;
}
