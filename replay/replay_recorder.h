#ifndef STRATOFIRE_REPLAY_REPLAY_RECORDER_H
#define STRATOFIRE_REPLAY_REPLAY_RECORDER_H

// Records the game being played into memory: nothing on a frame's path allocates (the
// buffer is reserved when the game starts, for hours of play) or touches a file. The
// replay is written when the game ends (replay/replay_places.h).

#include <cstdint>
#include <string>

#include "replay/replay_format.h"

// A new game: what was recorded before is dropped.
void Recorder_New_Game(const ReplayHeaderTYPE& header);

// Play begins or resumes, with these actions held before its first frame; frames and
// ticks are recorded until it ends.
void Recorder_Play_Begins(std::uint16_t held);
void Recorder_Play_Ends();

// A frame's poll with the actions held after it; a tick the rules read in that frame.
void Recorder_Frame(std::uint16_t held);
void Recorder_Tick(std::uint32_t tick);

// The game is over (or the program ends in it): the footer is filled in, its frame count
// too, and the replay is complete.
void Recorder_Game_Ends(std::int32_t score, std::int32_t level, std::int32_t lives, ReplayEndEnum end);

// A game was started and has not ended yet.
bool Recorder_Game_Open();
// The last game ended and its replay is whole (not given up for a frame beyond reason).
bool Recorder_Game_Complete();
const ReplayTYPE& Recorded_Replay();
void Recorder_Name_Typed(const std::string& name);

#endif
