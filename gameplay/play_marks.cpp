#include "gameplay/play_marks.h"

#include "gameplay/game_start.h"
#include "gameplay/globals.h"

namespace {

// Right-aligned, a line apart: the practice words on the top line where they are shown.
constexpr int MARKS_RIGHT = 632;
constexpr int FIRST_MARK_Y = 8;
constexpr int MARK_LINE = 12;

void Draw_Mark(BITMAP* picture, const std::string& mark, int y)
{
    textout_right_ex(picture, font, mark.c_str(), MARKS_RIGHT, y, 15, 0);
}

} // namespace

std::string Level_Mark(int level)
{
    return "LEVEL " + std::to_string(level);
}

void Draw_Play_Marks(BITMAP* picture)
{
    int y = FIRST_MARK_Y;
    if (const int practice = Practice_Level()) {
        Draw_Mark(picture, Practice_Words(practice), y);
        y += MARK_LINE;
    }
    Draw_Mark(picture, Level_Mark(level_index + 1), y);
}
