#include "scores/score_list.h"

#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

#include "core/constants.h"
#include "core/conversions.h"

namespace {

// The name column runs from x 328 to the score column at 430: room for 12 glyphs of 8 pixels.
// Longer names, which only a hand-edited file holds, are kept whole but drawn cut.
constexpr int NAME_COLUMN_CHARS = 12;

bool Write_Table(FILE* file, const apvector<ScoreListTYPE::ScoreTYPE>& list)
{
    for (int k = 0; k < NUM_HIGH_SCORES; ++k) {
        // The name is an argument, never the format: it comes from a file anyone can edit.
        if (std::fprintf(file, "%s %d\r\n", list[k].name.c_str(), list[k].score) < 0) return false;
    }
    return std::fflush(file) == 0 && fsync(fileno(file)) == 0;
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
    std::ifstream in(file_name);
    for (int k = 0; k < NUM_HIGH_SCORES; ++k) {
        // Read into temporaries: a failed read must not touch the entry (stream extraction
        // of an int stores 0 or a limit when it fails).
        apstring name;
        if (!(in >> name) || name.length() == 0) return;  // a word that starts with a NUL byte is no name
        list[k].name = name;
        int score;
        if (!(in >> score)) return;
        list[k].score = score;
    }
}

bool ScoreListTYPE::WriteToFile(const char* file_name) const
{
    std::string temp_name = std::string(file_name) + ".tmp";
    FILE* temp = std::fopen(temp_name.c_str(), "wb");
    if (!temp) return false;

    bool written = Write_Table(temp, list);
    if (std::fclose(temp) != 0) written = false;
    if (written && std::rename(temp_name.c_str(), file_name) == 0) return true;

    std::remove(temp_name.c_str());
    return false;
}

void ScoreListTYPE::DisplayList(BITMAP* buffer) const
{
    for (int r = 1; r <= NUM_HIGH_SCORES; ++r) {
        const ScoreTYPE& entry = list[r - 1];
        int y = 150 + 20 * r;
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
