#ifndef STRATOFIRE_REPLAY_COMMANDS_REPLAY_RUN_H
#define STRATOFIRE_REPLAY_COMMANDS_REPLAY_RUN_H

// A recorded game played again through the game's own loop: its moves and ticks come
// from the replay (replay/replay_player.h), everything else runs as in play; and
// what it gave, told against the recording. replay/commands/replay_commands.h watches or checks
// one from the command line.

#include <cstdint>
#include <functional>
#include <string>

#include "replay/replay_format.h"

// What playing a replay back gave.
struct ReplayOutcomeTYPE
{
    std::int32_t score = 0;
    std::int32_t level = 0;  // from 1
    std::int32_t lives = 0;
    std::uint32_t frames = 0;
    ReplayEndEnum end = ReplayEndEnum::unfinished;
    bool out_of_step = false;  // the game read other moves or ticks than the replay holds
    std::uint32_t out_of_step_frame = 0;
    bool stopped = false;      // ended early by the viewer
};

// Plays `replay` from its count-down to its last frame, from the working directory's
// data with `level_names` loaded. Frames are paced by whatever frame idle is set
// (gameplay/tick.h); `after_frame`, when given, runs after every frame of play and stops
// the replay by returning false.
ReplayOutcomeTYPE Play_Back_Replay(const ReplayTYPE& replay, const std::function<bool()>& after_frame = nullptr);

// The pace of a replay watched on a screen, for the driver of the game's stepped clock
// (platform/process/clock.h): each frame sleeps on the machine's clock to its end, a late
// frame not made up, and the game's clock then moves to the wait's deadline, so that the
// replay's own ticks drive the rules while the machine's clock only paces the frames.
class ReplayPaceTYPE
{
public:
    ReplayPaceTYPE();
    // Sleeps until `length_ms` after the end of the frame before.
    void Sleep_Frame(long long length_ms);
    // After a pause: the next frame is counted from now.
    void Restart();
    // The game's stepped clock brought to `deadline`, never back.
    static void Reach(long long deadline);

private:
    long long myFrameEnd;
};

// The game played back ended as it did when it was recorded, frame for frame.
bool Replay_Matches(const ReplayTYPE& replay, const ReplayOutcomeTYPE& outcome);

// "replay: score S, level L, lives N, frames F: matches", or "...: differs from the
// recording (score S', ...)" naming what the recording holds where it differs.
std::string Replay_Verdict(const ReplayTYPE& replay, const ReplayOutcomeTYPE& outcome);

// How a game's length is told: in frames, for --verify, which is for checking; or in the
// minutes and seconds of play they make, on the screen, for players.
enum class LengthToldEnum { frames, play_time };
// "frames 9816", or "2 min 37 s" (frames of 16 ms; "44 s" under a minute).
std::string Length_Text(std::uint32_t frames, LengthToldEnum told);

// "score S, level L, lives N, frames F" of the game played back (its length as `told`).
std::string Replay_Outcome_Text(const ReplayOutcomeTYPE& outcome, LengthToldEnum told = LengthToldEnum::frames);
// What the recording holds where the game played back differs from it: "score S', frames F'".
std::string Replay_Differences(const ReplayTYPE& replay, const ReplayOutcomeTYPE& outcome,
                               LengthToldEnum told = LengthToldEnum::frames);

// Empty when the replay can be played with this game's levels and pictures (`level_names`
// loaded): it was recorded with them, and none of its frames reads the clock more often
// than a frame of them can. Otherwise why it cannot be played.
std::string Replay_Data_Problem(const ReplayTYPE& replay);

#endif
