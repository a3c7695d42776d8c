#ifndef STRATOFIRE_REPLAY_REPLAY_FORMAT_H
#define STRATOFIRE_REPLAY_REPLAY_FORMAT_H

// A replay file: a header, the moves of the game (replay/replay_moves.h) and a
// footer with how it ended. All numbers are little-endian.
//
//   "SFREPLAY"       8 bytes
//   format version   u16 (REPLAY_FORMAT_VERSION)
//   game version     u8 length, then that many bytes
//   data digest      u64: the levels and the pictures that decide hits (data_digest.h)
//   random state     128 bytes: the random generator as the game found it (random_state.h)
//   date             i64 seconds since 1970
//   player's name    u8 length, then that many bytes (empty until a name is typed)
//   moves            u32 length, then that many bytes
//   footer           i32 score, i32 level (from 1), i32 lives, u32 frames, u8 end (ReplayEndEnum)
//   checksum         u64 FNV-1a of every byte before it

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/process/random_state.h"

constexpr std::uint16_t REPLAY_FORMAT_VERSION = 1;
constexpr std::size_t MAX_REPLAY_FILE_SIZE = 64u << 20;  // about sixty hours of play
constexpr std::size_t MAX_REPLAY_TEXT_LENGTH = 64;       // the game version and the name

enum class ReplayEndEnum : std::uint8_t
{
    unfinished = 0,  // the program ended with the game still in progress
    lost = 1,
    won = 2
};

struct ReplayHeaderTYPE
{
    std::string game_version;
    std::uint64_t data_digest = 0;
    RandomStateTYPE random_state{};
    std::int64_t date = 0;
    std::string name;
};

struct ReplayFooterTYPE
{
    std::int32_t score = 0;
    std::int32_t level = 0;
    std::int32_t lives = 0;
    std::uint32_t frames = 0;
    ReplayEndEnum end = ReplayEndEnum::unfinished;
};

struct ReplayTYPE
{
    ReplayHeaderTYPE header;
    std::vector<std::uint8_t> moves;
    ReplayFooterTYPE footer;
};

std::string Encode_Replay(const ReplayTYPE& replay);

enum class ReplayRefusalEnum
{
    none,
    not_a_replay,
    other_version,
    damaged
};

struct ReplayDecodeTYPE
{
    ReplayRefusalEnum refusal = ReplayRefusalEnum::none;
    std::uint16_t version = 0;  // the file's format version, once read
    std::string problem;        // what is damaged
};

// Reads a whole file's bytes into `replay`, checking every length, count and value
// before it is used; the moves are walked to their end. Nothing is trusted: a refused
// file leaves `replay` in no particular state. The work follows the file's size: a
// frame's ticks of one value are passed over at once, however many it claims.
ReplayDecodeTYPE Decode_Replay(const std::string& bytes, ReplayTYPE& replay);

// The same checks of everything but the moves, which are left out (`replay.moves` empty)
// and never walked: what a list of replays needs.
ReplayDecodeTYPE Decode_Replay_Summary(const std::string& bytes, ReplayTYPE& replay);

// A name or version as the file may hold it: printable ASCII without spaces, at most
// MAX_REPLAY_TEXT_LENGTH bytes.
bool Replay_Text_Fits(const std::string& text);

#endif
