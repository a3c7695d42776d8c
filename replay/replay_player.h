#ifndef STRATOFIRE_REPLAY_REPLAY_PLAYER_H
#define STRATOFIRE_REPLAY_REPLAY_PLAYER_H

// Plays a replay's moves back into the game: while it is started, the actions and the
// ticks the rules read come from the replay, in the order they were recorded. Where the
// game asks for something the replay does not hold next (a frame where it holds the
// next segment, a tick more or less in a frame), the game has gone its own way: that is
// noted, with the frame, and play goes on as best it can.

#include <cstdint>

#include "replay/replay_format.h"
#include "replay/replay_moves.h"

// `replay` (already decoded, so whole) must live until Player_Stop.
void Player_Start(const ReplayTYPE& replay);
void Player_Stop();
bool Player_Active();
const ReplayTYPE& Player_Replay();

// What the replay holds next: a segment, a frame, or its end.
MoveEnum Player_Next_Move();

// The actions held before a segment's first frame, and those of the next frame.
std::uint16_t Player_Segment();
std::uint16_t Player_Frame();
std::uint32_t Player_Tick(std::uint32_t live);

// The game has ended or stopped where the replay ends: anything of it not played back
// (frames, or ticks of the last frame) means the game went its own way.
void Player_Check_End();

// Frames played so far.
std::uint32_t Player_Frames();
// The game went its own way, first noticed in this frame (counted from 1).
bool Player_Out_Of_Step();
std::uint32_t Player_Out_Of_Step_Frame();

#endif
