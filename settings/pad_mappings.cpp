/*
 * Finds the player's pad mapping files and feeds their lines to a caller's adder.
 * Pad_Mapping_Files turns the settings places into gamecontrollerdb.txt paths, and
 * Add_Pad_Mappings reads each one that exists, within a size cap. Add_Pad_Mapping_Lines then trims
 * each line, skips blanks and comments, and names the refused lines, at most ten per file.
 */
#include "settings/pad_mappings.h"

#include <filesystem>

#include "platform/files/regular_file.h"
#include "platform/process/shown_text.h"

namespace {

const char* const MAPPINGS_NAME = "gamecontrollerdb.txt";
// SDL's own database is about half a megabyte; a file far larger is no mapping file.
constexpr std::size_t MOST_MAPPING_BYTES = 4 << 20;
// Bad lines named one by one; past these a file costs one more line in all.
constexpr int MOST_BAD_LINES_NAMED = 10;

std::string Trimmed(const std::string& line)
{
    const std::string::size_type first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    // "  a,b \r" gives "a,b".
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

bool Has_Control_Character(const std::string& line)
{
    // A tab is allowed; the cast keeps UTF-8 bytes from 0x80 up from counting when char is signed.
    // A carriage return left inside the line counts.
    for (char c : line)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return true;
    return false;
}

} // namespace

std::vector<std::string> Pad_Mapping_Files(const SettingsPlacesTYPE& places)
{
    std::vector<std::string> files;
    // Walks the settings files backwards, so the first file's mappings come last and replace any
    // earlier ones for the same pad.
    for (auto settings = places.files.rbegin(); settings != places.files.rend(); ++settings)
        files.push_back((std::filesystem::path(*settings).parent_path() / MAPPINGS_NAME).string());
    return files;
}

void Add_Pad_Mapping_Lines(const std::string& text, const std::string& file, const PadMappingAdderTYPE& add,
                           std::ostream& messages)
{
    int number = 0, bad = 0;
    std::string::size_type start = 0;
    while (start < text.size()) {
        std::string::size_type end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        ++number;
        // Lines are trimmed first, so an indented '#' line is a comment too.
        if (line.empty() || line[0] == '#') continue;
        std::string why;
        if (Has_Control_Character(line)) why = "it holds a control character";
        else if (add(line, why)) continue;
        // Every bad line is counted but only the first ten are named: with 13 bad lines, ten
        // messages, then one saying 3 more are left out.
        if (++bad <= MOST_BAD_LINES_NAMED)
            messages << "stratofire: " << Shown_Text(file) << ":" << number << ": not a pad mapping SDL takes ("
                     << Shown_Text(why) << "); the line is left out\n";
    }
    if (bad > MOST_BAD_LINES_NAMED)
        messages << "stratofire: " << Shown_Text(file) << ": " << bad - MOST_BAD_LINES_NAMED
                 << " more lines that are not pad mappings are left out\n";
}

void Add_Pad_Mappings(const std::vector<std::string>& files, const PadMappingAdderTYPE& add, std::ostream& messages)
{
    for (const std::string& file : files) {
        std::string text;
        FileKind kind;
        if (Read_Regular_File(file.c_str(), text, MOST_MAPPING_BYTES, kind)) {
            Add_Pad_Mapping_Lines(text, file, add, messages);
        } else if (kind != FileKind::missing) {
            messages << "stratofire: " << Shown_Text(file) << " " << File_Kind_Problem(kind)
                     << (kind == FileKind::unreadable ? " (or is larger than 4 MiB)" : "")
                     << "; the pad mappings in it are left out\n";
        }
    }
}
