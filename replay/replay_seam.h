#ifndef STRATOFIRE_REPLAY_REPLAY_SEAM_H
#define STRATOFIRE_REPLAY_REPLAY_SEAM_H

// Where the game meets its replays: every read from outside that decides how a game goes
// passes here. While no replay is played, each game is recorded (replay_recorder.h); while
// one is played (replay_player.h), what the game reads comes from it instead.

#include <cstdint>
#include <string>
#include <vector>

#include "replay/replay_format.h"

// A new game, before it draws its first random number, with the level files it plays and
// how it asks to begin; returns how it begins: as asked, or as the replay played began.
ReplayStartTYPE Replay_New_Game(const std::vector<std::string>& level_files, const ReplayStartTYPE& start);

// Play begins (after a new game's count-down, or resuming from the menu) with these
// actions held before its first frame; returns the actions to go on from.
std::uint16_t Replay_Play_Begins(std::uint16_t held);
void Replay_Play_Ends();

// Every frame's actions: those held now in, those play reads this frame out.
std::uint16_t Replay_Frame_Actions(std::uint16_t held);

// Every tick of the counter the rules of play read.
std::uint32_t Replay_Tick(std::uint32_t live);

// The game has ended, or the program ends in the middle of it; `level` counts from 1.
void Replay_Game_Ends(std::int32_t score, std::int32_t level, std::int32_t lives, ReplayEndEnum end);

// A replay is being played back: nothing waits for the player.
bool Replay_Playing();

#endif
