#include "settings/options_file.h"

#include <cstddef>
#include <vector>

#include "platform/files/atomic_file.h"
#include "platform/files/regular_file.h"
#include "platform/process/shown_text.h"

namespace {

constexpr std::size_t MOST_BYTES = 4096;  // two short lines; anything this long is not ours
constexpr int MAX_VOLUME = 255;

const char* const SOUND_NAME = "sound_effects_volume";
const char* const MUSIC_NAME = "music_volume";

bool Blank(char c)
{
    return c == ' ' || c == '\t';
}

// "name value", apart by blanks, blanks allowed around; the value 0 to 255 in digits.
bool Read_Line(const std::string& line, std::string& name, int& value)
{
    std::size_t at = 0;
    while (at < line.size() && Blank(line[at])) ++at;
    const std::size_t name_start = at;
    while (at < line.size() && !Blank(line[at])) ++at;
    name = line.substr(name_start, at - name_start);
    while (at < line.size() && Blank(line[at])) ++at;
    const std::size_t digits_start = at;
    value = 0;
    while (at < line.size() && line[at] >= '0' && line[at] <= '9' && at - digits_start < 3)
        value = value * 10 + (line[at++] - '0');
    const bool has_digits = at > digits_start;
    while (at < line.size() && Blank(line[at])) ++at;
    return !name.empty() && has_digits && at == line.size() && value <= MAX_VOLUME;
}

// What is wrong with `text` as an options file, or empty; `options` set from it when nothing is.
std::string Parse(const std::string& text, OptionsTYPE& options)
{
    bool sound_read = false, music_read = false;
    std::size_t start = 0;
    for (int number = 1; start < text.size(); ++number) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        std::string name;
        int value = 0;
        bool* read = nullptr;
        if (Read_Line(line, name, value)) {
            if (name == SOUND_NAME) read = &sound_read;
            else if (name == MUSIC_NAME) read = &music_read;
        }
        if (!read || *read) return "line " + std::to_string(number) + " is not one of its two volumes (0 to 255)";
        *read = true;
        (read == &sound_read ? options.sample_vol : options.stream_vol) = value;
    }
    if (!sound_read) return std::string("it has no ") + SOUND_NAME;
    if (!music_read) return std::string("it has no ") + MUSIC_NAME;
    return "";
}

} // namespace

OptionsTYPE Read_Options_File(const std::string& path, std::ostream& messages)
{
    if (path.empty()) return OptionsTYPE();
    std::string text;
    FileKind kind;
    std::string problem;
    OptionsTYPE read;
    if (!Read_Regular_File(path.c_str(), text, MOST_BYTES, kind)) {
        if (kind == FileKind::missing) return OptionsTYPE();
        problem = File_Kind_Problem(kind);
    } else {
        const std::string fault = Parse(text, read);
        if (fault.empty()) return read;
        problem = "is not the game's options file: " + fault;
    }
    messages << "stratofire: " << Shown_Text(path) << " " << problem
             << "; the volumes are the defaults, and the file is replaced when the options screen is left\n";
    return OptionsTYPE();
}

bool Write_Options_File(const std::string& path, const OptionsTYPE& options)
{
    if (path.empty()) return false;
    return Write_File_Atomically(path, std::string(SOUND_NAME) + " " + std::to_string(options.sample_vol) + "\n" +
                                           MUSIC_NAME + " " + std::to_string(options.stream_vol) + "\n");
}
