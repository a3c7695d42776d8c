/*
 * Decodes one UTF-8 character from its lead byte, checking the continuation bytes, the shortest
 * form, the range and surrogates; any failure gives -1 with length 1.
 */
#include "platform/process/utf8_characters.h"

long Utf8_Code_Point(const std::string& text, std::size_t at, std::size_t& length)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(at);
    length = 1;
    if (lead < 0x80) return lead;
    std::size_t following;
    long point, lowest;
    // Lead bytes 80 to C1 and F5 to FF never start a valid sequence.
    if (lead >= 0xC2 && lead <= 0xDF) following = 1, point = lead & 0x1F, lowest = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF) following = 2, point = lead & 0x0F, lowest = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4) following = 3, point = lead & 0x07, lowest = 0x10000;
    else return -1;
    if (text.size() - at - 1 < following) return -1;
    // Example: for E2 82 AC the lead gives 2, then 0x82, then 0x20AC.
    for (std::size_t k = 1; k <= following; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80) return -1;
        point = point << 6 | (byte(at + k) & 0x3F);
    }
    if (point < lowest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return -1;
    length = following + 1;
    return point;
}
