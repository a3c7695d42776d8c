#ifndef STRATOFIRE_SCORES_SCORE_LIST_H
#define STRATOFIRE_SCORES_SCORE_LIST_H

// The ten best scores, best first, and the scores file that keeps them between runs:
// ten lines "name score" ending in CR LF. Names are one word of letters and digits when
// entered, but the file can be edited by hand, so a name is only ever treated as text.

#include <allegro.h>

#include "additional/apstring.h"
#include "additional/apvector.h"

// The top of the row of rank `rank` (from 1) where DisplayList draws the table.
constexpr int Score_Row_Y(int rank)
{
    return 150 + 20 * rank;
}

class ScoreListTYPE
{
public:
    struct ScoreTYPE
    {
        ScoreTYPE() : name("anonymous"), score(0) {}
        apstring name;
        int score;
    };

    ScoreListTYPE();
    ~ScoreListTYPE();

    // Every entry back to "anonymous" with 0.
    void ResetList();

    // Reads entries in file order from index 0, up to ten; what was not read keeps its
    // value. An entry whose score cannot be read keeps its name (as one cut off at the end
    // of the file does) and reading goes on at the next line, so a bad line costs at most
    // itself. A missing file reads nothing; only a regular file is read at all.
    void ReadFromFile(const char* file_name);

    // Writes the table to a temporary file created afresh beside `file_name` and renames
    // it over it, so the old table stays whole until the new one is. When the last read
    // could not take the whole file (a bad line, more than ten entries, not a regular
    // file, unreadable), that file is first kept as `file_name`.bak. False when anything
    // failed, and the old file is then as it was.
    bool WriteToFile(const char* file_name) const;

    // Ten rows of rank, name and score, from y = 170 down in steps of 20.
    void DisplayList(BITMAP* buffer) const;

    // Places the entry above every entry with the same or a lower score and drops the last;
    // a score below all ten changes nothing.
    void InsertNewEntry(const apstring& name, int score);

    // The score a new entry must reach to be placed.
    int Lowest_Score() const;

    const ScoreTYPE& GetEntry(int index) const { return list[index]; }

private:
    apvector<ScoreTYPE> list;
    bool myFileNotWhole = false;  // the last read left part of the file out
};

#endif
