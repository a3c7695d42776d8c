// The replay's bytes: moves written and read back exactly, the file's header and footer,
// and every kind of file that is not a whole replay of this format refused with what is
// wrong, whatever its bytes.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "replay/random_state.h"
#include "replay/fnv_hash.h"
#include "replay/replay_file.h"
#include "replay/replay_format.h"
#include "replay/replay_moves.h"
#include "tests/support/scratch_dir.h"

namespace {

// One move as these tests write and read it: a segment start or a frame, with its held keys and,
// for a frame, the clock ticks read during it. Equality over all three fields lets a whole list be
// checked after a round trip with one EXPECT_EQ.
struct FrameMoves
{
    bool segment;  // a segment start instead of a frame
    // The held keys as 16 bits; the tests use 0xFFFF for everything held.
    std::uint16_t held;
    // Only frames write these; a segment's list is never passed to the writer.
    std::vector<std::uint32_t> ticks;
    bool operator==(const FrameMoves& other) const
    {
        return segment == other.segment && held == other.held && ticks == other.ticks;
    }
};

// Encodes the moves in order through MovesWriterTYPE, which appends to the vector given to Start;
// the bytes are returned as they stand after the last Add, with no closing call.
std::vector<std::uint8_t> Write_Moves(const std::vector<FrameMoves>& moves)
{
    std::vector<std::uint8_t> bytes;
    MovesWriterTYPE writer;
    writer.Start(&bytes);
    for (const FrameMoves& move : moves) {
        // A segment carries only its held keys, so any ticks listed with it would be lost and the
        // round trip in Read_Moves would no longer compare equal.
        if (move.segment) writer.Add_Segment(move.held);
        else writer.Add_Frame(move.held, move.ticks.data(), move.ticks.size());
    }
    return bytes;
}

// Reads moves until Next gives a kind other than segment or frame, draining each move's ticks
// before asking for the next move. The final check fails the calling test if the loop stopped on
// damaged bytes rather than at a clean end.
std::vector<FrameMoves> Read_Moves(const std::vector<std::uint8_t>& bytes)
{
    std::vector<FrameMoves> moves;
    MovesReaderTYPE reader(bytes.data(), bytes.size());
    for (MoveEnum move = reader.Next(); move == MoveEnum::segment || move == MoveEnum::frame; move = reader.Next()) {
        FrameMoves read{move == MoveEnum::segment, reader.Held(), {}};
        // Next_Tick returns false once the current move's ticks are used up, which ends this move.
        for (std::uint32_t tick; reader.Next_Tick(tick);) read.ticks.push_back(tick);
        moves.push_back(read);
    }
    EXPECT_EQ(reader.Problem(), nullptr) << reader.Problem();
    return moves;
}

// A small fixed replay used across the file tests. srand(1) just before taking the state makes the
// random state the same on every run.
ReplayTYPE Small_Replay()
{
    ReplayTYPE replay;
    replay.header.game_version = "1.0.0";
    replay.header.data_digest = 0x0123456789abcdefULL;
    std::srand(1);
    replay.header.random_state = Take_Random_State();
    replay.header.start = {4, DEFAULT_HEALTH, true};  // practice from level 4
    replay.header.date = 1700000000;
    replay.header.name = "bob";
    // A segment, then three frames; the footer's frame count of 3 below must equal the frames held
    // here, or decoding refuses the file (the "longer" case sets it to 4).
    replay.moves = Write_Moves({{true, 0, {}}, {false, 1, {1712, 1712}}, {false, 1, {1728}}, {false, 0x0801, {}}});
    // In order: score 730, level 4, lives 0, frames 3 and a lost end, as
    // HeaderMovesAndFooterComeBackWhole reads them back.
    replay.footer = {730, 4, 0, 3, ReplayEndEnum::lost};
    return replay;
}

// The file the game wrote before a replay told how its game began: version 1, without the
// start, sealed again.
std::string Version_1_File(ReplayTYPE replay)
{
    replay.header.start = ReplayStartTYPE();
    std::string bytes = Encode_Replay(replay);
    // Offset of the start field: 8 bytes "SFREPLAY", 2 version bytes, 1 byte ahead of the version
    // text, the text itself, an 8-byte data digest and the random state. For "1.0.0" that is 8 + 2
    // + 1 + 5 + 8 + RANDOM_STATE_SIZE.
    const std::size_t start_at = 8 + 2 + 1 + replay.header.game_version.size() + 8 + RANDOM_STATE_SIZE;
    // The start is 6 bytes: a level byte, 4 health bytes and a practice byte, as practice_at below
    // confirms.
    bytes.erase(start_at, 1 + 4 + 1);
    // The version is stored low byte first (the header reads "\x02\x00" for version 2), so byte 8
    // alone sets version 1.
    bytes[8] = 1;
    // Editing the bytes breaks the seal, so the checksum is recomputed as an FNV hash over
    // everything but its own last 8 bytes and stored low byte first; without this the file is
    // refused as damaged.
    const std::uint64_t checksum = Fnv_Hash(bytes.data(), bytes.size() - 8);
    for (int i = 0; i < 8; ++i) bytes[bytes.size() - 8 + i] = static_cast<char>((checksum >> (8 * i)) & 0xFF);
    return bytes;
}

// Decodes into a throwaway replay for tests that only need the verdict.
ReplayDecodeTYPE Decode(const std::string& bytes)
{
    ReplayTYPE replay;
    return Decode_Replay(bytes, replay);
}

} // namespace

TEST(ReplayMoves, FramesComeBackExactlyAndAFrameOfPlayCostsTwoBytes)
{
    std::vector<std::uint32_t> many;
    // 100 ticks from 5000 that rise by one every seventh value (i / 7), so their differences are
    // small but their count does not fit six bits.
    for (std::uint32_t i = 0; i < 100; ++i) many.push_back(5000 + i / 7);
    const std::vector<FrameMoves> moves = {
        {true, 0x0003, {}},
        {false, 0x0003, {16, 16, 16}},             // all alike: written once
        {false, 0x0807, {32, 33, 33, 40}},         // the clock moved within the frame
        {false, 0x0807, {}},                       // no tick read
        {false, 0x0000, {20}},                     // back in time: a negative difference
        {false, 0x0000, many},                     // a count beyond the head's six bits
        {false, 0x0000, std::vector<std::uint32_t>(70, 9)},
        {true, 0xFFFF, {}},                        // a second segment, everything held
        {false, 0x8000, {0xFFFFFFF0u, 0x10u}},     // the counter wraps
    };
    const std::vector<std::uint8_t> bytes = Write_Moves(moves);
    EXPECT_EQ(Read_Moves(bytes), moves);

    // 1000 frames of play, 16 ticks apart, each reading the clock three times alike.
    std::vector<FrameMoves> play = {{true, 0, {}}};
    for (std::uint32_t frame = 0; frame < 1000; ++frame)
        play.push_back({false, 2, {2000 + 16 * frame, 2000 + 16 * frame, 2000 + 16 * frame}});
    const std::vector<std::uint8_t> played = Write_Moves(play);
    // Allows 6 bytes beyond two per frame of play: 3 + 3 + 2 * 1000 = 2006 for these 1000 frames.
    EXPECT_LE(played.size(), 3u + 3u + 2u * 1000u);
    EXPECT_EQ(Read_Moves(played), play);
}

TEST(ReplayMoves, BrokenBytesAreNamedAndNothingPastThemIsRead)
{
    struct BrokenCase
    {
        std::vector<std::uint8_t> bytes;
        const char* problem;
    };
    const BrokenCase cases[] = {
        {{0xFF, 0x01}, "a segment is cut short"},
        {{0x3F}, "a frame has an unknown kind"},
        {{0x80, 0x01}, "a frame is cut short"},
        {{0x3E, 0x05}, "a frame's tick count is out of range"},          // 62 or more only
        {{0x3E, 0xFF, 0xFF, 0xFF, 0x7F}, "a frame's tick count is out of range"},
        {{0x40}, "a frame without ticks says they are alike"},
        {{0x41, 0x80}, "a frame's tick is damaged"},                      // cut inside a varint
        {{0x41, 0x80, 0x00}, "a frame's tick is damaged"},                // a longer form than needed
        {{0x41, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F}, "a frame's tick is damaged"},  // beyond 32 bits
        {{0x05, 0x01}, "a frame has more ticks than the file has bytes"},
        {{0x02, 0x01, 0x80}, "a frame's tick is damaged"},
    };
    // Each byte string must be refused with exactly its named problem.
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.problem);
        MovesReaderTYPE reader(c.bytes.data(), c.bytes.size());
        MoveEnum move;
        // Moves are drained until the reader gives something other than a move.
        while ((move = reader.Next()) == MoveEnum::frame || move == MoveEnum::segment) {
        }
        // The stop must be a bad kind, not a clean end, for every case.
        EXPECT_EQ(move, MoveEnum::bad);
        ASSERT_NE(reader.Problem(), nullptr);
        EXPECT_STREQ(reader.Problem(), c.problem);
        // Once bad, the reader stays bad, so nothing past the fault is read.
        EXPECT_EQ(reader.Next(), MoveEnum::bad);
    }
}

TEST(ReplayFile, HeaderMovesAndFooterComeBackWhole)
{
    const ReplayTYPE replay = Small_Replay();
    const std::string bytes = Encode_Replay(replay);
    ReplayTYPE read;
    ASSERT_EQ(Decode_Replay(bytes, read).refusal, ReplayRefusalEnum::none);
    EXPECT_EQ(read.header.game_version, "1.0.0");
    EXPECT_EQ(read.header.data_digest, replay.header.data_digest);
    EXPECT_EQ(read.header.random_state, replay.header.random_state);
    EXPECT_EQ(read.header.start.level, 4);
    EXPECT_EQ(read.header.start.health, DEFAULT_HEALTH);
    EXPECT_TRUE(read.header.start.practice);
    EXPECT_EQ(read.header.date, 1700000000);
    EXPECT_EQ(read.header.name, "bob");
    EXPECT_EQ(read.moves, replay.moves);
    EXPECT_EQ(read.footer.score, 730);
    EXPECT_EQ(read.footer.level, 4);
    EXPECT_EQ(read.footer.lives, 0);
    EXPECT_EQ(read.footer.frames, 3u);
    EXPECT_EQ(read.footer.end, ReplayEndEnum::lost);
    // The file opens with the eight bytes "SFREPLAY" and then the format version 2 in two bytes,
    // low first.
    EXPECT_EQ(bytes.substr(0, 10), std::string("SFREPLAY\x02\x00", 10));

    // Through the disk, as the game writes and reads it.
    const std::string path = Scratch_Path("whole.sfr");
    std::error_code error;
    ASSERT_TRUE(Write_Replay_File(path, replay, error)) << error.message();
    std::string problem;
    ASSERT_TRUE(Read_Replay_File(path, read, problem)) << problem;
    // Encoding what came back from disk gives the same bytes, so writing and reading the file
    // neither drops nor adds anything.
    EXPECT_EQ(Encode_Replay(read), bytes);
}

TEST(ReplayFile, EveryFileThatIsNotAWholeReplayIsRefusedWithWhatIsWrong)
{
    const std::string good = Encode_Replay(Small_Replay());

    // Cut anywhere, or any byte changed: never taken.
    for (std::size_t length = 0; length < good.size(); ++length)
        EXPECT_NE(Decode(good.substr(0, length)).refusal, ReplayRefusalEnum::none) << "cut to " << length;
    // Flipping bit 0x20 of any single byte, the checksum bytes included, must get the file
    // refused.
    for (std::size_t at = 0; at < good.size(); ++at) {
        std::string changed = good;
        changed[at] = static_cast<char>(changed[at] ^ 0x20);
        EXPECT_NE(Decode(changed).refusal, ReplayRefusalEnum::none) << "byte " << at << " changed";
    }

    std::string random_bytes;
    std::srand(7);
    // 4096 bytes from the sequence seeded with 7, the same on every run.
    for (int i = 0; i < 4096; ++i) random_bytes += static_cast<char>(std::rand() & 0xFF);
    std::string other_version = good;
    other_version[8] = 3;
    std::string version_0 = good;
    version_0[8] = 0;
    // Dropping the last 20 bytes still leaves a readable header, so the refusal is a damaged file
    // rather than not a replay.
    std::string cut = good.substr(0, good.size() - 20);

    ReplayTYPE longer = Small_Replay();
    // The footer claims 4 frames while the moves hold 3.
    longer.footer.frames = 4;
    ReplayTYPE bad_state = Small_Replay();
    bad_state.header.random_state[0] = 4;  // a generator of another size
    ReplayTYPE spaced = Small_Replay();
    spaced.header.name = "bob smith";
    ReplayTYPE frame_first = Small_Replay();
    // The moves lose their first three bytes, so they no longer open with play; the footer keeps 3
    // frames so the start is the only fault named.
    frame_first.moves.erase(frame_first.moves.begin(), frame_first.moves.begin() + 3);
    frame_first.footer.frames = 3;
    ReplayTYPE beyond_bytes = Small_Replay();
    beyond_bytes.footer.frames = 4000000000u;  // a frame takes a byte at least
    ReplayTYPE unknown_end = Small_Replay();
    // A value outside the ends the footer can tell.
    unknown_end.footer.end = static_cast<ReplayEndEnum>(9);
    // Starts no game makes: a level beyond the game's, a game for the high scores from a
    // later level or with more than full health, practice with less.
    std::vector<std::string> bad_starts;
    // Each start encodes without complaint; only decoding refuses it. They are level 7, level 0, a
    // scored game from level 2, health 101, health one below MIN_START_HEALTH, and practice with
    // 50 health.
    for (const ReplayStartTYPE start : {ReplayStartTYPE{7, DEFAULT_HEALTH, true}, ReplayStartTYPE{0, DEFAULT_HEALTH, true},
                                        ReplayStartTYPE{2, DEFAULT_HEALTH, false}, ReplayStartTYPE{1, 101, false},
                                        ReplayStartTYPE{1, MIN_START_HEALTH - 1, false}, ReplayStartTYPE{3, 50, true}}) {
        ReplayTYPE bad_start = Small_Replay();
        bad_start.header.start = start;
        bad_starts.push_back(Encode_Replay(bad_start));
    }
    // A practice mark other than 0 or 1.
    std::string marked = good;
    // The practice byte follows the start's level byte and 4 health bytes; with the 5-character
    // version "1.0.0" it lands at this offset.
    const std::size_t practice_at = 8 + 2 + 1 + 5 + 8 + RANDOM_STATE_SIZE + 1 + 4;
    // Small_Replay starts in practice, so the byte is 1 before it is changed.
    ASSERT_EQ(marked[practice_at], 1);
    // The encoder cannot write 2, so the byte is changed by hand and the file resealed below.
    marked[practice_at] = 2;
    const std::uint64_t checksum = Fnv_Hash(marked.data(), marked.size() - 8);
    for (int i = 0; i < 8; ++i) marked[marked.size() - 8 + i] = static_cast<char>((checksum >> (8 * i)) & 0xFF);
    bad_starts.push_back(marked);

    struct RefusedCase
    {
        const char* what;
        std::string bytes;
        ReplayRefusalEnum refusal;
        std::string problem;
    };
    // Files that are not replays at all are refused with an empty problem; a wrong version is
    // refused as another version; the rest are damaged, each with its exact message.
    const RefusedCase cases[] = {
        {"empty", "", ReplayRefusalEnum::not_a_replay, ""},
        {"random bytes", random_bytes, ReplayRefusalEnum::not_a_replay, ""},
        {"a scores file", "anonymous 0\r\n", ReplayRefusalEnum::not_a_replay, ""},
        {"another format version", other_version, ReplayRefusalEnum::other_version, ""},
        {"format version 0", version_0, ReplayRefusalEnum::other_version, ""},
        {"cut short", cut, ReplayRefusalEnum::damaged, "its checksum does not match: it is cut short or changed"},
        {"more frames told than held", Encode_Replay(longer), ReplayRefusalEnum::damaged,
         "its footer counts other frames than its moves hold"},
        {"more frames told than the moves' bytes can hold", Encode_Replay(beyond_bytes), ReplayRefusalEnum::damaged,
         "its footer counts 4000000000 frames, more than its moves can hold"},
        {"a random state the game never makes", Encode_Replay(bad_state), ReplayRefusalEnum::damaged,
         "its random state is not one the game makes"},
        {"a name with a space", Encode_Replay(spaced), ReplayRefusalEnum::damaged,
         "its player's name is not readable"},
        {"moves without a start", Encode_Replay(frame_first), ReplayRefusalEnum::damaged,
         "its moves do not start with play"},
        {"an unknown end", Encode_Replay(unknown_end), ReplayRefusalEnum::damaged,
         "its footer tells an unknown end"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ReplayDecodeTYPE decoded = Decode(c.bytes);
        EXPECT_EQ(decoded.refusal, c.refusal);
        EXPECT_EQ(decoded.problem, c.problem);
    }
    for (std::size_t i = 0; i < bad_starts.size(); ++i) {
        const ReplayDecodeTYPE decoded = Decode(bad_starts[i]);
        EXPECT_EQ(decoded.refusal, ReplayRefusalEnum::damaged) << "start " << i;
        EXPECT_EQ(decoded.problem, "its start is not one a game makes") << "start " << i;
    }
    // Even a refused file reports the version it carries, here 3.
    EXPECT_EQ(Decode(other_version).version, 3);
}

// A replay written before the start was kept reads as the games of then began: at level 1
// with full health, for the high scores; it is written back in the current version.
TEST(ReplayFile, AFileOfTheFirstVersionStartsAtLevel1WithFullHealth)
{
    const ReplayTYPE replay = Small_Replay();
    const std::string old = Version_1_File(replay);
    ReplayTYPE read, listed;
    const ReplayDecodeTYPE decoded = Decode_Replay(old, read);
    ASSERT_EQ(decoded.refusal, ReplayRefusalEnum::none) << decoded.problem;
    EXPECT_EQ(decoded.version, 1);
    // The summary read used for listing must also accept version 1 and fill in the same start.
    ASSERT_EQ(Decode_Replay_Summary(old, listed).refusal, ReplayRefusalEnum::none);
    for (const ReplayTYPE* taken : {&read, &listed}) {
        EXPECT_EQ(taken->header.start.level, 1);
        EXPECT_EQ(taken->header.start.health, DEFAULT_HEALTH);
        EXPECT_FALSE(taken->header.start.practice);
        EXPECT_EQ(taken->header.name, "bob");
        EXPECT_EQ(taken->footer.score, 730);
    }
    EXPECT_EQ(read.moves, replay.moves);
    ReplayTYPE scored = replay;
    scored.header.start = ReplayStartTYPE();
    // Re-encoding a version 1 file writes the current version, byte for byte as a replay whose
    // start is left at ReplayStartTYPE().
    EXPECT_EQ(Encode_Replay(read), Encode_Replay(scored));
    // Cut or changed, it is refused as any file is.
    for (std::size_t at = 0; at < old.size(); ++at) {
        std::string changed = old;
        changed[at] = static_cast<char>(changed[at] ^ 0x20);
        EXPECT_NE(Decode(changed).refusal, ReplayRefusalEnum::none) << "byte " << at << " changed";
    }
}

TEST(ReplayFile, AFileTheGameCannotUseIsNamedSoWithoutBlocking)
{
    ReplayTYPE replay;
    std::string problem;
    EXPECT_FALSE(Read_Replay_File(Scratch_Path("no_such.sfr"), replay, problem));
    // A missing file is named so rather than read.
    EXPECT_EQ(problem, "is missing");

    const std::string fifo = Scratch_Path("fifo.sfr");
    // Opening a FIFO for reading blocks until a writer appears, so the file must be refused as not
    // regular without waiting.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(Read_Replay_File(fifo, replay, problem));
    EXPECT_EQ(problem, "is not a regular file");

    std::string other_version = Encode_Replay(Small_Replay());
    other_version[8] = 7;
    const std::string path = Scratch_Path("version7.sfr");
    FILE* out = std::fopen(path.c_str(), "wb");
    std::fwrite(other_version.data(), 1, other_version.size(), out);
    std::fclose(out);
    EXPECT_FALSE(Read_Replay_File(path, replay, problem));
    // The message names the version found and the versions this game plays.
    EXPECT_EQ(problem, "is a replay of format version 7; this game plays versions 1 and 2");
}

TEST(RandomState, TakenAndGivenBackTheDrawsGoOnExactly)
{
    std::srand(1);
    const RandomStateTYPE start = Take_Random_State();
    std::vector<int> drawn;
    // 1000 draws from seed 1, to be matched after the state is given back.
    for (int i = 0; i < 1000; ++i) drawn.push_back(std::rand());
    // Taking the state does not move the sequence on.
    const RandomStateTYPE middle = Take_Random_State();
    const int next = std::rand();

    // Reseeding with 99 first moves rand onto another sequence, so the matching draws below can
    // only come from the given state.
    std::srand(99);
    Give_Random_State(start);
    std::vector<int> again;
    for (int i = 0; i < 1000; ++i) again.push_back(std::rand());
    EXPECT_EQ(again, drawn);
    EXPECT_EQ(std::rand(), next);

    Give_Random_State(middle);
    EXPECT_EQ(std::rand(), next);
    Give_Random_State(middle);  // given twice running: the same array is written again
    EXPECT_EQ(std::rand(), next);

    // srand goes on working on the given state's array.
    std::srand(1);
    // Reseeding with 1 after a state is given yields the first draw again, so srand still acts on
    // the generator that rand draws from.
    EXPECT_EQ(std::rand(), drawn[0]);
    EXPECT_TRUE(Random_State_Valid(start));
    EXPECT_TRUE(Random_State_Valid(middle));
}

TEST(RandomState, OnlyStatesOfTheGeneratorTheGameUsesAreValid)
{
    std::srand(1);
    RandomStateTYPE state = Take_Random_State();
    // Each value overwrites the state's first 32-bit word in host byte order, and each must make
    // the state invalid.
    const std::int32_t firsts[] = {0 * 5 + 4, 0 * 5 + 0, 31 * 5 + 3, -2, 200 * 5 + 3};
    for (std::int32_t first : firsts) {
        std::memcpy(state.data(), &first, sizeof first);
        EXPECT_FALSE(Random_State_Valid(state)) << first;
    }
    // 30 * 5 + 3 = 153 is accepted where 31 * 5 + 3 = 158 above is not.
    const std::int32_t last_position = 30 * 5 + 3;
    std::memcpy(state.data(), &last_position, sizeof last_position);
    EXPECT_TRUE(Random_State_Valid(state));
}
