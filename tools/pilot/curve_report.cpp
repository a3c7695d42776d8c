/*
 * Turns pilot game records into text. Curve_Report goes through every game for each level. It
 * collects lives lost from the games that reached the level and clear times from those that
 * cleared it, and prints their medians in seconds. It builds the "cleared:" summary line alongside
 * the table. Won_Game_Line takes the median whole-game length over the games that cleared the last
 * level.
 */
#include "tools/pilot/curve_report.h"

#include <algorithm>
#include <cstdio>

namespace {

// Used for every time shown. For example, a median of 1500 frames prints as 24.0 s.
const double SECONDS_PER_FRAME = 0.016;

// The median; the mean of the middle two for an even count.
double Median(std::vector<int> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    // An odd count returns the middle value, so {3, 1, 2} gives 2; an even count gives a mean, so
    // {1, 2, 3, 4} gives 2.5. Sorting touches only this copy.
    if (values.size() % 2) return values[middle];
    return (values[middle - 1] + values[middle]) / 2.0;
}

} // namespace

int Whole_Percent(int part, int whole)
{
    if (whole <= 0) return 0;
    // Integer rounding half up, equal to floor(100·part/whole + 0.5). For example, 1 of 8 gives
    // 208 / 16 = 13. A whole of zero or less gives 0.
    return (200 * part + whole) / (2 * whole);
}

std::string Curve_Report(const std::vector<GameRecordTYPE>& games)
{
    const int total = static_cast<int>(games.size());
    std::string report = "level  reached  cleared  lives lost  time to clear\n";
    std::string last_line = "cleared:";
    char line[160];
    for (int level = 0; level < NUM_LEVELS; ++level) {
        int reached = 0, cleared = 0;
        std::vector<int> lives, frames;
        for (const GameRecordTYPE& game : games) {
            const LevelRecordTYPE& record = game.levels[static_cast<size_t>(level)];
            if (!record.reached) continue;
            ++reached;
            lives.push_back(record.lives_lost);
            if (record.cleared) {
                ++cleared;
                frames.push_back(record.frames_to_clear);
            }
        }
        // The table's share is of the games that reached the level, while the summary line is of
        // all games. For example, with 10 games, 5 reaching and 4 clearing, the table shows 80.0%
        // and the line shows 40%.
        const double share = reached ? 100.0 * cleared / reached : 0.0;
        char time[32] = "-";
        if (!frames.empty()) std::snprintf(time, sizeof time, "%.1f s", Median(frames) * SECONDS_PER_FRAME);
        char lost[32] = "-";
        // %g prints a half median as 1.5 and a whole one as 2, with no trailing zeros.
        if (!lives.empty()) std::snprintf(lost, sizeof lost, "%g", Median(lives));
        std::snprintf(line, sizeof line, "%5d  %7d  %6.1f%%  %10s  %13s\n", level + 1, reached, share, lost, time);
        report += line;
        std::snprintf(line, sizeof line, " L%d %d%%", level + 1, Whole_Percent(cleared, total));
        last_line += line;
    }
    int cut_off = 0;
    for (const GameRecordTYPE& game : games)
        if (!game.finished) ++cut_off;
    if (cut_off) report += std::to_string(cut_off) + " games cut off at the frame limit\n";
    return report + last_line + "\n";
}

std::string Won_Game_Line(const std::vector<GameRecordTYPE>& games)
{
    std::vector<int> frames;
    for (const GameRecordTYPE& game : games)
        if (game.levels[NUM_LEVELS - 1].cleared) frames.push_back(game.frames);
    char line[120];
    if (frames.empty())
        std::snprintf(line, sizeof line, "won game: none of %zu game%s was won\n", games.size(),
                      games.size() == 1 ? "" : "s");
    else
        std::snprintf(line, sizeof line, "won game: median %.1f s over %zu win%s\n",
                      Median(frames) * SECONDS_PER_FRAME, frames.size(), frames.size() == 1 ? "" : "s");
    return line;
}
