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
//   start            u8 level (from 1), i32 health, u8 practice (0 or 1): since version 2;
//                    a file of version 1 starts at level 1 with full health, scored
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

#include "core/constants.h"
#include "replay/random_state.h"

constexpr std::uint16_t REPLAY_FORMAT_VERSION = 2;         // what the game writes
constexpr std::uint16_t OLDEST_REPLAY_FORMAT_VERSION = 1;  // the oldest it still reads
constexpr std::size_t MAX_REPLAY_FILE_SIZE = 64u << 20;  // about sixty hours of play
constexpr std::size_t MAX_REPLAY_TEXT_LENGTH = 64;       // the game version and the name

enum class ReplayEndEnum : std::uint8_t
{
    unfinished = 0,  // the program ended with the game still in progress
    lost = 1,
    won = 2
};

// How a game began, besides its random state. A game for the high scores starts at level 1
// with the health the last game of the run ended with (a new game gives back lives, not
// health: after a won game that may be anything up to full); a practice game starts at a
// level reached, with full health.
struct ReplayStartTYPE
{
    std::int32_t level = 1;  // from 1
    std::int32_t health = DEFAULT_HEALTH;
    bool practice = false;
};

// Far below what the shots of one frame can take from a plane, and only ever read as "no
// health left": a start the game cannot have.
constexpr std::int32_t MIN_START_HEALTH = -100000;

// A start the game makes: a level of the game; a game for the high scores at level 1 with
// at most full health, a practice game with full health.
bool Replay_Start_Valid(const ReplayStartTYPE& start);

struct ReplayHeaderTYPE
{
    std::string game_version;
    std::uint64_t data_digest = 0;
    RandomStateTYPE random_state{};
    ReplayStartTYPE start;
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
    std::uint16_t version = 0;  // the file's format version, once read; a replay is written back in the current one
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
