#include "scores/score_list.h"

#include <cerrno>
#include <cstdio>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/constants.h"
#include "core/conversions.h"
#include "platform/files/atomic_file.h"
#include "platform/files/regular_file.h"

namespace {

// The name column runs from x 328 to the score column at 430: room for 12 glyphs of 8 pixels.
// Longer names, which only a hand-edited file holds, are kept whole but drawn cut.
constexpr int NAME_COLUMN_CHARS = 12;

// Ten short lines; a file far bigger than that is not one the game wrote.
const std::size_t MAX_SCORES_BYTES = 1 << 20;

// The file as it is now, kept as <name>.bak in place of any older one: a hard link, so
// nothing is copied; where the file system has none, a copy. False when neither worked
// (the file is then not written over). Nothing there, nothing to keep.
bool Keep_Backup(const char* file_name)
{
    struct stat info;
    if (lstat(file_name, &info) != 0) return errno == ENOENT;
    const std::string backup = std::string(file_name) + ".bak";
    if (unlink(backup.c_str()) != 0 && errno != ENOENT) return false;
    if (link(file_name, backup.c_str()) == 0) return true;

    std::string text;
    FileKind kind;
    if (!Read_Regular_File(file_name, text, MAX_SCORES_BYTES, kind)) return false;
    int fd = open(backup.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool kept = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && fsync(fd) == 0;
    if (close(fd) != 0) kept = false;
    if (!kept) unlink(backup.c_str());
    return kept;
}

// The file's text: a "name score" line per entry, in the table's order. The name is only
// ever text here, never a format: it comes from a file anyone can edit.
std::string Table_Text(const apvector<ScoreListTYPE::ScoreTYPE>& list)
{
    std::string text;
    for (int k = 0; k < NUM_HIGH_SCORES; ++k)
        text += std::string(list[k].name.c_str()) + " " + std::to_string(list[k].score) + "\r\n";
    return text;
}

}  // namespace

ScoreListTYPE::ScoreListTYPE() : list(NUM_HIGH_SCORES)
{
    ResetList();
}

ScoreListTYPE::~ScoreListTYPE() = default;

void ScoreListTYPE::ResetList()
{
    for (int k = 0; k < NUM_HIGH_SCORES; ++k) {
        list[k].name = "anonymous";
        list[k].score = 0;
    }
}

void ScoreListTYPE::ReadFromFile(const char* file_name)
{
    std::string text;
    FileKind kind;
    if (!Read_Regular_File(file_name, text, MAX_SCORES_BYTES, kind)) {
        // A missing file holds nothing to lose; anything else there may hold scores.
        myFileNotWhole = kind != FileKind::missing;
        return;
    }
    myFileNotWhole = false;
    std::istringstream in(text);
    int k = 0;
    while (k < NUM_HIGH_SCORES) {
        if ((in >> std::ws).eof()) return;
        const std::size_t name_at = static_cast<std::size_t>(in.tellg());
        const std::size_t line_end = text.find('\n', name_at);
        const std::size_t next_line = line_end == std::string::npos ? text.size() : line_end + 1;
        // Read into temporaries: a failed read must not touch the entry (stream extraction
        // of an int stores 0 or a limit when it fails).
        apstring name;
        in >> name;
        if (name.length() > 0) {  // a word that starts with a NUL byte is no name
            list[k].name = name;
            int score;
            if (in >> score) {
                list[k++].score = score;
                continue;
            }
            ++k;
        }
        myFileNotWhole = true;
        in.clear();
        in.seekg(static_cast<std::streamoff>(next_line));
    }
    // Entries past the tenth are not kept.
    if (!(in >> std::ws).eof()) myFileNotWhole = true;
}

bool ScoreListTYPE::WriteToFile(const char* file_name) const
{
    if (myFileNotWhole && !Keep_Backup(file_name)) return false;
    return Write_File_Atomically(file_name, Table_Text(list));
}

void ScoreListTYPE::DisplayList(BITMAP* buffer) const
{
    for (int r = 1; r <= NUM_HIGH_SCORES; ++r) {
        const ScoreTYPE& entry = list[r - 1];
        int y = Score_Row_Y(r);
        // Plain text output throughout: no name is ever read as a format.
        textout_ex(buffer, font, (NumToString(r) + '.').c_str(), 300, y, 15, 0);
        textout_ex(buffer, font, entry.name.substr(0, NAME_COLUMN_CHARS).c_str(), 328, y, 15, 0);
        textout_ex(buffer, font, NumToString(entry.score).c_str(), 430, y, 15, 0);
    }
}

void ScoreListTYPE::InsertNewEntry(const apstring& name, int score)
{
    int p = 0;
    while (p < NUM_HIGH_SCORES && list[p].score > score) ++p;
    if (p == NUM_HIGH_SCORES) return;

    ScoreTYPE carried;
    carried.name = name;
    carried.score = score;
    for (int k = p; k < NUM_HIGH_SCORES; ++k) {
        Swap(carried.name, list[k].name);
        Swap(carried.score, list[k].score);
    }
}

int ScoreListTYPE::Lowest_Score() const
{
    return list[NUM_HIGH_SCORES - 1].score;
}
