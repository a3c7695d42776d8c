/*
 * Splits a config file's text into lines and reads each as a section header, a name with its
 * value, or nothing. Only lines holding a name or header are returned, each with its line number
 * from 1. Characters are walked as UTF-8 code points and tested with Allegro's uisspace.
 * Folded_Config_Name lowers a name point by point with utolower and encodes it back.
 */
#include "settings/config_lines.h"

#include <allegro.h>
#include <cstring>

#include "platform/process/utf8_characters.h"

namespace {

// The code point at `at` of text already checked to be valid UTF-8, and its length.
int Character_At(const std::string& text, std::size_t at, std::size_t& length)
{
    // The caller must pass valid UTF-8; length is set to the point's byte count so callers step by
    // it.
    return static_cast<int>(Utf8_Code_Point(text, at, length));
}

void Append_Character(std::string& text, int point)
{
    const auto byte = [&text](int b) { text += static_cast<char>(b); };
    // UTF-8 by range: 0xE9 is below 0x800, so it gives 0xC0|3 and 0x80|0x29, the bytes 0xC3 0xA9.
    if (point < 0x80) {
        byte(point);
    } else if (point < 0x800) {
        byte(0xC0 | point >> 6);
        byte(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        byte(0xE0 | point >> 12);
        byte(0x80 | (point >> 6 & 0x3F));
        byte(0x80 | (point & 0x3F));
    } else {
        byte(0xF0 | point >> 18);
        byte(0x80 | (point >> 12 & 0x3F));
        byte(0x80 | (point >> 6 & 0x3F));
        byte(0x80 | (point & 0x3F));
    }
}

// Just after the last character of [begin, end) that is not white space; `begin` when all are.
std::size_t End_Of_Text(const std::string& text, std::size_t begin, std::size_t end)
{
    // last moves only past characters that are not white space, so trailing space is dropped and
    // an all-space range gives begin.
    std::size_t last = begin, length = 0;
    for (std::size_t i = begin; i < end; i += length)
        if (!uisspace(Character_At(text, i, length))) last = i + length;
    return last;
}

// One line's text, without its end; NUL ends it as the library reads it.
ConfigLineTYPE Read_Line(const std::string& text, std::size_t begin, std::size_t end, int number, bool& any)
{
    ConfigLineTYPE line;
    line.line = number;
    any = false;
    std::size_t at = begin, length = 0;
    while (at < end && uisspace(Character_At(text, at, length))) at += length;
    const std::size_t word = at;
    for (; at < end; at += length) {
        const int c = Character_At(text, at, length);
        if (uisspace(c) || c == '=' || c == '#') break;
    }
    // A blank line, or one whose first non-space character is '=' or '#', holds no name; any stays
    // false and the caller drops it.
    if (at == word) return line;
    any = true;
    line.name = text.substr(word, at - word);
    // A word such as "[display]" is a header; "[]" is one too, with an empty name.
    if (line.name.size() >= 2 && line.name.front() == '[' && line.name.back() == ']') {
        line.header = true;
        line.name = line.name.substr(1, line.name.size() - 2);
        return line;
    }
    if (line.name.front() == '[') {
        // "[ display ]": the library would take a name "[" in the section before; it is
        // the section the brackets hold.
        const std::size_t line_end = End_Of_Text(text, at, end);
        // The line must end in ']' once trailing space is dropped: "[ display ]" gives the header
        // "display", trimmed inside the brackets.
        if (line_end - word >= 2 && text[line_end - 1] == ']') {
            std::size_t name = word + 1;
            while (name < line_end - 1 && uisspace(Character_At(text, name, length))) name += length;
            line.header = true;
            line.name = text.substr(name, End_Of_Text(text, name, line_end - 1) - name);
            return line;
        }
    }
    // Any run of white space and '=' separates name from value, so "a = = 3" gives "3"; a later
    // '#' stays in the value.
    for (; at < end; at += length) {
        const int c = Character_At(text, at, length);
        if (!uisspace(c) && c != '=') break;
    }
    line.value = text.substr(at, End_Of_Text(text, at, end) - at);
    return line;
}

} // namespace

std::vector<ConfigLineTYPE> Read_Config_Lines(const std::string& text)
{
    std::vector<ConfigLineTYPE> lines;
    int number = 0;
    // number counts every line, dropped ones too, so each kept line carries its place in the file.
    for (std::size_t begin = 0; begin < text.size();) {
        ++number;
        std::size_t end = text.find_first_of("\r\n", begin);
        std::size_t next = end == std::string::npos ? text.size() : end + 1;
        if (end == std::string::npos) end = text.size();
        else if (next < text.size() && text[next] != text[end] && (text[next] == '\r' || text[next] == '\n')) ++next;
        // A NUL byte cuts the line's text short, but the next line still begins after the line end
        // found above.
        const void* nul = std::memchr(text.data() + begin, '\0', end - begin);
        if (nul) end = static_cast<std::size_t>(static_cast<const char*>(nul) - text.data());
        bool any = false;
        ConfigLineTYPE line = Read_Line(text, begin, end, number, any);
        if (any) lines.push_back(std::move(line));
        begin = next;
    }
    return lines;
}

std::string Folded_Config_Name(const std::string& name)
{
    std::string folded;
    folded.reserve(name.size());
    std::size_t length = 0;
    // Each code point is lowered and encoded again, so the result's byte length can differ from
    // the name's.
    for (std::size_t at = 0; at < name.size(); at += length) Append_Character(folded, utolower(Character_At(name, at, length)));
    return folded;
}
