/*
 * Checks, before play, that the data folders exist, that each image list and the level list read
 * as a count followed by names, and that each named file is there and of the right kind,
 * collecting one indented line per problem. Check_Game_Data does the folder checks first and skips
 * the list checks under a missing images or levels folder, then adds where to run from unless the
 * program already runs in its own folder. Read_List feeds both list checks, and Kind_Of and Quoted
 * serve every message.
 */
#include "gameplay/data_check.h"

#include <climits>
#include <cstdio>
#include <sstream>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "assets/animation.h"
#include "assets/bmp_check.h"
#include "core/constants.h"
#include "core/data_files.h"
#include "frontend/string_list.h"
#include "platform/files/regular_file.h"
#include "platform/process/shown_text.h"

namespace {

// List files are a few lines; anything bigger is not one the game wrote.
const std::size_t MAX_LIST_BYTES = 1 << 20;

// stat follows links, so a link to a folder counts as one; a failed stat counts as no folder.
bool Is_Folder(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Only the kind is wanted: a descriptor opened here is closed at once.
FileKind Kind_Of(const std::string& path)
{
    FileKind kind;
    int fd = Open_Regular_File(path.c_str(), kind);
    if (fd >= 0) close(fd);
    return kind;
}

std::string Quoted(const std::string& text)
{
    return "\"" + Shown_Text(text) + "\"";
}

// Plural(1, "image") gives "1 image"; 0 and 2 take the "s": "0 images", "2 images".
std::string Plural(int count, const char* thing)
{
    return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

// A list file read whole: its count, read by stream extraction as the loaders read it,
// and the words after it, each with the line it stands on.
struct ListFile
{
    int count = 0;
    std::vector<std::string> words;
    std::vector<int> word_lines;  // 0-based
    // Each line of the text with spaces, tabs and carriage returns trimmed off both ends, indexed
    // by the numbers in word_lines.
    std::vector<std::string> lines;
};

// The characters isspace takes in the C locale, so words split where stream extraction splits
// them.
bool Is_Space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// False with a line in `problems` when the file cannot be read or has no count of 0 or more.
bool Read_List(const std::string& name, ListFile& list, std::string& problems)
{
    std::string text;
    FileKind kind;
    if (!Read_Regular_File(name.c_str(), text, MAX_LIST_BYTES, kind)) {
        if (kind == FileKind::missing) problems += "  missing file " + Quoted(name) + "\n";
        else problems += "  " + Quoted(name) + " " + File_Kind_Problem(kind) + "\n";
        return false;
    }
    std::istringstream in(text);
    // "abc" or "-1" fails here; "3abc" reads as 3 and leaves "abc" as the first word.
    if (!(in >> list.count) || list.count < 0) {
        problems += "  " + Quoted(name) + " does not start with a count of 0 or more\n";
        return false;
    }
    // A file holding only the count leaves eofbit set, and tellg then fails, so the words start at
    // the end of the text.
    const std::size_t at_words = in.eof() ? text.size() : static_cast<std::size_t>(in.tellg());
    std::size_t at = at_words;
    int line = 0;
    // Newlines before the words are counted so that a word's line number matches its index in
    // lines.
    for (std::size_t i = 0; i < at_words; ++i)
        if (text[i] == '\n') ++line;
    while (at < text.size()) {
        if (Is_Space(text[at])) {
            // The post-increment steps past the white space while a newline moves the line count
            // on.
            if (text[at++] == '\n') ++line;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !Is_Space(text[end])) ++end;
        list.words.push_back(text.substr(at, end - at));
        list.word_lines.push_back(line);
        at = end;
    }
    std::istringstream lines(text);
    // getline splits on '\n' as the count above does, so both number the lines alike.
    for (std::string each; std::getline(lines, each);) {
        const std::size_t first = each.find_first_not_of(" \t\r");
        list.lines.push_back(first == std::string::npos ? "" : each.substr(first, each.find_last_not_of(" \t\r") - first + 1));
    }
    return true;
}

bool Line_Holds_More_Than_One_Word(const ListFile& list, int line)
{
    int words = 0;
    for (int each : list.word_lines)
        if (each == line) ++words;
    return words > 1;
}

void Check_Image_List(const ImageListFileTYPE& wanted, std::string& problems)
{
    const std::string name = wanted.name;
    ListFile list;
    if (!Read_List(name, list, problems)) return;
    // A short count is reported, but the names it does hold are still checked.
    if (list.count < wanted.images_needed)
        problems += "  " + Quoted(name) + " lists " + Plural(list.count, "image") + "; the game needs " +
                    std::to_string(wanted.images_needed) + " (" + wanted.holds + ")\n";

    // The image loader ends the game on an image it cannot load: check them all now,
    // with the loader's own tests of the names and of each file's header.
    const int named = list.count < static_cast<int>(list.words.size()) ? list.count : static_cast<int>(list.words.size());
    // Once a name with a space is reported for a line, the line's other words are skipped, so the
    // name gives one message and not one per piece.
    int line_reported = -1;
    for (int i = 0; i < named; ++i) {
        const std::string& image = list.words[static_cast<std::size_t>(i)];
        const int line = list.word_lines[static_cast<std::size_t>(i)];
        if (line == line_reported) continue;
        // A name the loader would refuse gets no file checks.
        const char* problem = Image_Name_Problem(image.c_str());
        if (problem) {
            problems += "  an image name in " + Quoted(name) + " " + problem + ": " + Quoted(image.substr(0, 40)) + "\n";
            continue;
        }
        const FileKind kind = Kind_Of(image);
        if (kind == FileKind::regular) {
            if (const char* bmp_problem = Bmp_Problem(image.c_str()))
                problems += "  the image " + Quoted(image) + " (named in " + Quoted(name) + ") " + bmp_problem + "\n";
            continue;
        }
        if (kind != FileKind::missing) {
            problems += "  the image " + Quoted(image) + " (named in " + Quoted(name) + ") " + File_Kind_Problem(kind) + "\n";
            continue;
        }
        // A missing word alone on its line is plainly a missing image.
        if (!Line_Holds_More_Than_One_Word(list, line)) {
            problems += "  missing image " + Quoted(image) + " (named in " + Quoted(name) + ")\n";
            continue;
        }
        // Names end at white space: a name with a space in it reads as several.
        const std::string& written = list.lines[static_cast<std::size_t>(line)];
        const std::string where = "line " + std::to_string(line + 1) + " of " + Quoted(name);
        // For the line "big ship.bmp", "big" is missing and shares its line with another word; if
        // the whole trimmed line names a regular file, the space is the problem and "ship.bmp" is
        // then skipped.
        if (Kind_Of(written) == FileKind::regular) {
            problems += "  the image name " + Quoted(written) + " on " + where +
                        " holds a space, which ends a name in a list: rename the picture without one\n";
            line_reported = line;
        } else {
            // Otherwise each missing word of the line is reported on its own, with the line as
            // written.
            problems += "  missing image " + Quoted(image) + " (named on " + where + ", which reads " +
                        Quoted(written) + ")\n";
        }
    }
    // The file held fewer words than its count announced.
    if (named < list.count)
        problems += "  " + Quoted(name) + " names " + std::to_string(named) + " of the " +
                    std::to_string(list.count) + " images it announces\n";
}

// Only the six levels a game plays are needed; entries past them are never read.
void Check_Level_List(std::string& problems)
{
    ListFile list;
    if (!Read_List(LEVEL_LIST, list, problems)) return;
    // A count this large is reported alone, with no file checked.
    if (list.count > MAX_STRING_LIST_ENTRIES) {
        problems += "  " + Quoted(LEVEL_LIST) + " announces " + std::to_string(list.count) +
                    " level files, more than a list can hold (" + std::to_string(MAX_STRING_LIST_ENTRIES) + ")\n";
        return;
    }
    int named = 0;
    for (const std::string& level : list.words) {
        // Words past the count, or past the levels a game plays, are not checked.
        if (named == list.count || named == NUM_LEVELS) break;
        ++named;
        const FileKind kind = Kind_Of(level);
        if (kind == FileKind::missing)
            problems += "  missing level file " + Quoted(level) + " (named in " + Quoted(LEVEL_LIST) + ")\n";
        else if (kind != FileKind::regular)
            problems += "  the level file " + Quoted(level) + " (named in " + Quoted(LEVEL_LIST) + ") " +
                        File_Kind_Problem(kind) + "\n";
    }
    // Also caught when the count itself is below NUM_LEVELS.
    if (named < NUM_LEVELS)
        problems += "  " + Quoted(LEVEL_LIST) + " names " + Plural(named, "level file") + "; the game needs " +
                    std::to_string(NUM_LEVELS) + "\n";
}

std::string Current_Folder()
{
    char path[PATH_MAX];
    // getcwd fails on a path longer than the buffer, giving "(unknown)".
    return getcwd(path, sizeof path) ? std::string(path) : std::string("(unknown)");
}

// The build puts the executable beside its data, so its own folder is the place to run from.
std::string Program_Folder()
{
    char path[PATH_MAX];
    // readlink writes no terminating NUL, so the returned length bounds the string.
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    // Without the link, for example where /proc is absent, the folder is unknown and empty.
    if (length <= 0) return std::string();
    std::string exe(path, static_cast<size_t>(length));
    size_t slash = exe.rfind('/');
    // "/games/stratofire" gives "/games"; "/stratofire" gives "/", not an empty string.
    return slash == std::string::npos ? std::string() : exe.substr(0, slash == 0 ? 1 : slash);
}

bool Same_Folder(const std::string& a, const std::string& b)
{
    struct stat first, second;
    // Device and inode are compared, so two spellings of one folder, such as a relative path and
    // an absolute one, match.
    return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

} // namespace

std::string Check_Game_Data()
{
    std::string problems;
    // Only the images and levels folders have list checks that a missing folder must skip.
    bool images = true;
    bool levels = true;
    for (const char* folder : DATA_FOLDERS) {
        if (Is_Folder(folder)) continue;
        problems += "  missing folder " + Quoted(std::string(folder) + "/") + "\n";
        if (std::string(folder) == "images") images = false;
        if (std::string(folder) == "levels") levels = false;
    }
    if (images)
        for (const ImageListFileTYPE* list : IMAGE_LISTS) Check_Image_List(*list, problems);
    if (levels) Check_Level_List(problems);
    // An empty result is how callers tell that everything is present.
    if (problems.empty()) return problems;

    std::string message = "stratofire: the game's data is missing or incomplete:\n" + problems;
    const std::string program_folder = Program_Folder();
    const std::string current_folder = Current_Folder();
    // With the program's folder unknown, the message falls through to the general advice without
    // naming a folder.
    if (!program_folder.empty() && Same_Folder(program_folder, ".")) {
        // Running from the right place already: telling the player to go there helps nothing.
        message += "This is the game's own folder (" + Shown_Text(current_folder) +
                   "), so the files above were removed or changed since the build made them; "
                   "building the game again makes them afresh.\n";
        return message;
    }
    message += "Run stratofire from the folder that holds images/, sound/ and levels/";
    if (!program_folder.empty()) message += " (" + Shown_Text(program_folder) + ")";
    message += "; the current folder is " + Shown_Text(current_folder) + ".\n";
    return message;
}

bool Game_Data_Present()
{
    // The check runs only once per call, and its message is both the test and the output.
    std::string message = Check_Game_Data();
    if (message.empty()) return true;
    std::fputs(message.c_str(), stderr);
    return false;
}
