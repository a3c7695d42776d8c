#ifndef STRATOFIRE_TOOLS_PILOT_CURVE_REPORT_H
#define STRATOFIRE_TOOLS_PILOT_CURVE_REPORT_H

#include <string>
#include <vector>

#include "tools/pilot/pilot_game.h"

// The difficulty curve of a set of games, one line per level: games that reached it, the
// share of those that cleared it, the median lives lost in it, the median time to clear
// it; then the line "cleared: L1 P1% ... L6 P6%", each level's share of all games.
std::string Curve_Report(const std::vector<GameRecordTYPE>& games);

// The line under the table: "won game: median M s over K wins", M the median length of the
// games that cleared the last level; "won game: none of N games was won" when none did.
std::string Won_Game_Line(const std::vector<GameRecordTYPE>& games);

// Percent of `part` in `whole`, rounded to the nearest whole number (halves up).
int Whole_Percent(int part, int whole);

#endif
