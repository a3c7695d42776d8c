/*
 * Keeps the options across runs. Read_Options_File reads at most MOST_BYTES of the file and hands
 * the text to Parse, which matches each line against OPTION_LINES and stores its value through the
 * entry's member pointer; any fault gives the defaults and one message. Write_Options_File builds
 * the same lines from an OptionsTYPE and writes them with Write_File_Atomically.
 */
#include "settings/options_file.h"

#include <cstddef>
#include <vector>

#include "platform/files/atomic_file.h"
#include "platform/files/regular_file.h"
#include "platform/process/shown_text.h"

namespace {

constexpr std::size_t MOST_BYTES = 4096;  // three short lines; anything this long is not ours
constexpr int MAX_VOLUME = 255;

const char* const SOUND_NAME = "sound_effects_volume";
const char* const MUSIC_NAME = "music_volume";
const char* const LEVEL_NAME = "level_reached";

// Each line the file may hold: its name, the range of its value, and whether a file
// without it is still whole.
struct OptionLineTYPE
{
    const char* name;
    int lowest, highest;
    bool needed;
    // The member this line sets, so Parse stores any line's value with one expression.
    int OptionsTYPE::*value;
};
const OptionLineTYPE OPTION_LINES[] = {
    {SOUND_NAME, 0, MAX_VOLUME, true, &OptionsTYPE::sample_vol},
    {MUSIC_NAME, 0, MAX_VOLUME, true, &OptionsTYPE::stream_vol},
    {LEVEL_NAME, 1, NUM_LEVELS, false, &OptionsTYPE::level_reached},
};
constexpr int NUM_OPTION_LINES = sizeof OPTION_LINES / sizeof OPTION_LINES[0];

bool Blank(char c)
{
    return c == ' ' || c == '\t';
}

// "name value", apart by blanks, blanks allowed around; the value in up to three digits.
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
    // At most three digits are taken; a fourth is left unread and fails the end check:
    // "music_volume 2550" is refused, "music_volume 200" gives 200. A sign, or a name joined to
    // its digits, also fails.
    while (at < line.size() && line[at] >= '0' && line[at] <= '9' && at - digits_start < 3)
        value = value * 10 + (line[at++] - '0');
    const bool has_digits = at > digits_start;
    while (at < line.size() && Blank(line[at])) ++at;
    return !name.empty() && has_digits && at == line.size();
}

// What is wrong with `text` as an options file, or empty; `options` set from it when nothing is.
std::string Parse(const std::string& text, OptionsTYPE& options)
{
    // Zero means not read yet; line numbers start at 1, so any line that was read leaves a nonzero
    // number.
    int read[NUM_OPTION_LINES] = {};  // the line each was read from
    std::size_t start = 0;
    // Blank lines are counted too, so messages give the line as it stands in the file; a final
    // newline ends the loop without an empty last line.
    for (int number = 1; start < text.size(); ++number) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        std::string name;
        int value = 0;
        int found = -1;
        // A name whose value is outside its range matches nothing: "level_reached 0" is refused
        // like an unknown name.
        if (Read_Line(line, name, value))
            for (int i = 0; i < NUM_OPTION_LINES; ++i)
                if (name == OPTION_LINES[i].name && value >= OPTION_LINES[i].lowest && value <= OPTION_LINES[i].highest)
                    found = i;
        if (found < 0)
            return "line " + std::to_string(number) + " is not one of its two volumes (0 to 255) or the level reached (1 to " +
                   std::to_string(NUM_LEVELS) + ")";
        if (read[found])
            return "line " + std::to_string(number) + " gives " + OPTION_LINES[found].name + " a second time (first on line " +
                   std::to_string(read[found]) + ")";
        read[found] = number;
        // `options` may be partly set when a later line fails; Read_Options_File returns it only
        // when Parse finds no fault.
        options.*OPTION_LINES[found].value = value;
    }
    // Only the two volumes are needed; a file without the level line leaves level_reached at 1.
    for (int i = 0; i < NUM_OPTION_LINES; ++i)
        if (OPTION_LINES[i].needed && !read[i]) return std::string("it has no ") + OPTION_LINES[i].name;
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
        // MOST_BYTES / 1024 shows as 4 KiB.
        problem = kind == FileKind::too_large
                      ? "is larger than the game's options file can be (" + std::to_string(MOST_BYTES / 1024) + " KiB)"
                      : File_Kind_Problem(kind);
    } else {
        const std::string fault = Parse(text, read);
        if (fault.empty()) return read;
        problem = "is not the game's options file: " + fault;
    }
    messages << "stratofire: " << Shown_Text(path) << " " << problem
             << "; the defaults are used, and the file is replaced when the options are next saved\n";
    return OptionsTYPE();
}

bool Write_Options_File(const std::string& path, const OptionsTYPE& options, std::string& error)
{
    if (path.empty()) return false;
    std::string text = std::string(SOUND_NAME) + " " + std::to_string(options.sample_vol) + "\n" + MUSIC_NAME + " " +
                       std::to_string(options.stream_vol) + "\n";
    // Level 1 is left out, since a file without the line reads back as 1.
    if (options.level_reached > 1) text += std::string(LEVEL_NAME) + " " + std::to_string(options.level_reached) + "\n";
    std::error_code written;
    if (Write_File_Atomically(path, text, written)) return true;
    error = written.message();
    return false;
}

// For callers that need not know why; the reason is dropped.
bool Write_Options_File(const std::string& path, const OptionsTYPE& options)
{
    std::string ignored;
    return Write_Options_File(path, options, ignored);
}
