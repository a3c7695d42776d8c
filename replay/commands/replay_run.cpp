/*
 * Runs a recorded game through the game's own frame loop while the replay player supplies its
 * moves and clock ticks, then compares what the game reached with the recording's footer.
 * Play_Back_Replay runs segments of frames and gathers the outcome, the text functions turn that
 * outcome into verdicts, Replay_Data_Problem checks a replay before play, and ReplayPaceTYPE paces
 * a watched replay on the machine clock.
 */
#include "replay/commands/replay_run.h"

#include <algorithm>
#include <string>
#include <vector>

#include "gameplay/game_loop.h"
#include "gameplay/game_start.h"
#include "gameplay/globals.h"
#include "gameplay/tick.h"
#include "objects/enemy_squadron.h"
#include "objects/plane.h"
#include "platform/process/clock.h"
#include "replay/data_digest.h"
#include "replay/replay_moves.h"
#include "replay/replay_player.h"

namespace {

const char* End_Name(ReplayEndEnum end)
{
    switch (end) {
    case ReplayEndEnum::lost: return "lost";
    case ReplayEndEnum::won: return "won";
    case ReplayEndEnum::unfinished: break;
    }
    return "unfinished";
}

ReplayEndEnum End_Of_Game()
{
    // A set flag means the game never ended; once it is cleared, any lives left count as a win.
    if (GAME_STARTED) return ReplayEndEnum::unfinished;
    return plane_object.GetNumLives() <= 0 ? ReplayEndEnum::lost : ReplayEndEnum::won;
}

} // namespace

std::string Length_Text(std::uint32_t frames, LengthToldEnum told)
{
    if (told == LengthToldEnum::frames) return "frames " + std::to_string(frames);
    // Rounded to the nearest second: at 16 ms a frame, 9816 frames make 157056 ms, which is 157 s
    // and is told as 2 min 37 s. The 64-bit product cannot overflow.
    const std::uint64_t seconds = (static_cast<std::uint64_t>(frames) * FRAME_TICKS + 500) / 1000;
    const std::string in_the_minute = std::to_string(seconds % 60) + " s";
    return seconds < 60 ? in_the_minute : std::to_string(seconds / 60) + " min " + in_the_minute;
}

std::string Replay_Differences(const ReplayTYPE& replay, const ReplayOutcomeTYPE& outcome, LengthToldEnum told)
{
    const ReplayFooterTYPE& recorded = replay.footer;
    std::vector<std::string> parts;
    if (outcome.score != recorded.score) parts.push_back("score " + std::to_string(recorded.score));
    if (outcome.level != recorded.level) parts.push_back("level " + std::to_string(recorded.level));
    if (outcome.lives != recorded.lives) parts.push_back("lives " + std::to_string(recorded.lives));
    if (outcome.frames != recorded.frames) parts.push_back(Length_Text(recorded.frames, told));
    if (outcome.end != recorded.end) parts.push_back(std::string(End_Name(recorded.end)) + " there");
    // Out of step is named only when every footer value matched, because a differing value already
    // shows the divergence.
    if (parts.empty() && outcome.out_of_step)
        parts.push_back("out of step from frame " + std::to_string(outcome.out_of_step_frame));
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

std::string Replay_Outcome_Text(const ReplayOutcomeTYPE& outcome, LengthToldEnum told)
{
    return "score " + std::to_string(outcome.score) + ", level " + std::to_string(outcome.level) + ", lives " +
           std::to_string(outcome.lives) + ", " + Length_Text(outcome.frames, told);
}

ReplayOutcomeTYPE Play_Back_Replay(const ReplayTYPE& replay, const std::function<bool()>& after_frame)
{
    ReplayOutcomeTYPE outcome;
    Player_Start(replay);
    // Playback begins from the not-started state, and End_Of_Game later reads this flag.
    GAME_STARTED = false;
    // A segment for the new game, then one for each return from the menu.
    bool play_on = Player_Next_Move() == MoveEnum::segment;
    while (play_on) {
        GameLoopTYPE loop;
        Game_Loop_Enter(loop);
        FrameOutcome frame = FrameOutcome::play_on;
        // The frame outcome is tested first, so a frame that ends the loop does not consume the
        // next move, which may be the segment that follows.
        while (frame == FrameOutcome::play_on && Player_Next_Move() == MoveEnum::frame) {
            frame = Game_Frame(loop);
            ++outcome.frames;
            if (after_frame && !after_frame()) {
                outcome.stopped = true;
                break;
            }
        }
        Game_Loop_Leave(loop);
        // Another segment follows only when the game went back to the menu and the replay's next
        // move opens one; any other frame outcome ends playback.
        play_on = !outcome.stopped && frame == FrameOutcome::left && Player_Next_Move() == MoveEnum::segment;
    }
    if (!outcome.stopped) Player_Check_End();
    outcome.score = plane_object.GetScore();
    // level_index counts from 0, while the outcome and the footer count from 1.
    outcome.level = level_index + 1;
    outcome.lives = plane_object.GetNumLives();
    outcome.end = End_Of_Game();
    outcome.out_of_step = Player_Out_Of_Step();
    outcome.out_of_step_frame = Player_Out_Of_Step_Frame();
    Player_Stop();
    return outcome;
}

bool Replay_Matches(const ReplayTYPE& replay, const ReplayOutcomeTYPE& outcome)
{
    const ReplayFooterTYPE& recorded = replay.footer;
    return !outcome.stopped && !outcome.out_of_step && outcome.score == recorded.score &&
           outcome.level == recorded.level && outcome.lives == recorded.lives && outcome.frames == recorded.frames &&
           outcome.end == recorded.end;
}

std::string Replay_Verdict(const ReplayTYPE& replay, const ReplayOutcomeTYPE& outcome)
{
    std::string verdict = "replay: " + Replay_Outcome_Text(outcome) + ": ";
    if (Replay_Matches(replay, outcome)) return verdict + "matches";
    return verdict + "differs from the recording (" + Replay_Differences(replay, outcome) + ")";
}

std::string Replay_Data_Problem(const ReplayTYPE& replay)
{
    const std::vector<std::string> level_files = Played_Level_Files();
    // The digest covers the level files and the picture lists used for hits, so a replay recorded
    // with other data is refused before any frame runs.
    if (Data_Digest(level_files) != replay.header.data_digest)
        return "was recorded with other levels or pictures than this game has: it cannot be played with these";

    // No frame of the game reads the clock more often than its largest level allows: a
    // frame claiming more was not recorded by it, and would only cost time to play.
    int most_enemies = 0;
    for (const std::string& level : level_files) most_enemies = std::max(most_enemies, Level_Enemy_Count(level.c_str()));
    const std::uint32_t most_reads = Most_Tick_Reads_In_A_Frame(most_enemies);
    MovesReaderTYPE moves(replay.moves.data(), replay.moves.size());
    // The scan checks each frame's tick count as that frame is read, and it stops at the first
    // move that is neither a segment nor a frame.
    for (MoveEnum move; (move = moves.Next()) == MoveEnum::segment || move == MoveEnum::frame;)
        if (move == MoveEnum::frame && moves.Ticks_Left() > most_reads)
            return "is damaged: its frame " + std::to_string(moves.Frames()) + " reads the clock " +
                   std::to_string(moves.Ticks_Left()) + " times; a frame of this game reads it " +
                   std::to_string(most_reads) + " times at most";
    return "";
}

ReplayPaceTYPE::ReplayPaceTYPE() : myFrameEnd(Machine_Clock_Ms()) {}

void ReplayPaceTYPE::Sleep_Frame(long long length_ms)
{
    const long long frame_end = myFrameEnd + length_ms;
    Sleep_Until_Machine_Ms(frame_end);
    // An overrun is not made up: with an end of 1000, a length of 16 and a wake at 1030, the next
    // frame counts from 1030 and ends at 1046.
    myFrameEnd = std::max(frame_end, Machine_Clock_Ms());
}

void ReplayPaceTYPE::Restart()
{
    // Without this, the first frame after a pause would have an end long past and would run with
    // no sleep.
    myFrameEnd = Machine_Clock_Ms();
}

void ReplayPaceTYPE::Reach(long long deadline)
{
    Set_Stepped_Clock(std::max(deadline, Clock_Ms()));
}
