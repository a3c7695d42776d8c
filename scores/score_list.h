#ifndef STRATOFIRE_SCORES_SCORE_LIST_H
#define STRATOFIRE_SCORES_SCORE_LIST_H

// The ten best scores, best first, and the scores file that keeps them between runs:
// ten lines "name score" ending in CR LF. Names are one word of letters and digits when
// entered, but the file can be edited by hand, so a name is only ever treated as text.

#include <allegro.h>

#include "additional/apstring.h"
#include "additional/apvector.h"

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

    // Reads entries in file order from index 0, up to ten, stopping at the first one that
    // cannot be read whole; what was not read keeps its value. A missing file reads nothing.
    void ReadFromFile(const char* file_name);

    // Writes the table to a temporary file beside `file_name` and renames it over it, so
    // the old table stays whole until the new one is. False when anything failed, and the
    // old file is then as it was.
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
};

#endif
