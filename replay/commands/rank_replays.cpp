/*
 * Reads each kept replay's header and footer and decides whether it is the high-score game at its
 * rank, giving a reason in what_it_is when it is not. The score table is read once before the
 * loop; an empty path keeps the default table.
 */
#include "replay/commands/rank_replays.h"

#include "core/constants.h"
#include "platform/process/shown_text.h"
#include "replay/replay_file.h"
#include "scores/score_list.h"

static_assert(KEPT_REPLAYS <= NUM_HIGH_SCORES, "every kept rank is a rank of the table");

std::vector<RankReplayTYPE> Read_Rank_Replays(const std::string& folder, const std::string& scores_file)
{
    ScoreListTYPE table;
    if (!scores_file.empty()) table.ReadFromFile(scores_file.c_str());
    std::vector<RankReplayTYPE> replays;
    for (const KeptReplayTYPE& kept : Kept_Replays(folder)) {
        RankReplayTYPE replay;
        replay.kept = kept;
        std::string problem;
        replay.read = Read_Replay_Summary(kept.path, replay.summary, problem);
        const ReplayHeaderTYPE& header = replay.summary.header;
        const ReplayFooterTYPE& footer = replay.summary.footer;
        // Built before the read check because both the practice and the mismatch texts use it; for
        // an unreadable file it is built from the summary's defaults and not used.
        const std::string game = Shown_Text(header.name) + ", score " + std::to_string(footer.score) + ", level " +
                                 std::to_string(footer.level);
        if (!replay.read) {
            replay.what_it_is = "the file " + problem;
        } else if (header.start.practice) {
            replay.what_it_is = "a practice game from level " + std::to_string(header.start.level) + " (" + game + ")";
        } else {
            // Practice games never reach this point, so their rank_s stays false. kept.rank counts
            // from 1 and the table from 0, so rank 3 reads entry 2; the static_assert above keeps
            // every kept rank inside the table.
            const ScoreListTYPE::ScoreTYPE& entry = table.GetEntry(kept.rank - 1);
            replay.rank_s = header.name == entry.name.c_str() && footer.score == entry.score;
            if (!replay.rank_s)
                replay.what_it_is = Shown_Text(header.name) + "'s game with score " + std::to_string(footer.score) +
                                    " does not match the table (rank " + std::to_string(kept.rank) + ": " +
                                    Shown_Text(entry.name.c_str()) + ", " + std::to_string(entry.score) + ")";
        }
        replays.push_back(replay);
    }
    return replays;
}
