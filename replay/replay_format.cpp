/*
 * Turns a ReplayTYPE into the bytes of the layout in replay_format.h and back. Encode_Replay
 * appends each field in layout order and ends with an FNV-1a checksum of everything before it.
 * Decoding runs through Decode_Around_Moves. It checks magic, version, size and checksum before
 * reading any field, then reads each field through a cursor that cannot step into the checksum.
 * Decode_Replay then walks the moves with MovesReaderTYPE; Decode_Replay_Summary stops before that
 * walk.
 */
#include "replay/replay_format.h"

#include <cstring>
#include <utility>

#include "replay/random_state.h"
#include "replay/fnv_hash.h"
#include "replay/replay_moves.h"

namespace {

const char MAGIC[8] = {'S', 'F', 'R', 'E', 'P', 'L', 'A', 'Y'};

// Appends the low `bytes` bytes of value, least significant first: 0x0102 with 2 appends 0x02 then
// 0x01.
void Put(std::string& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The length takes one byte; decoding accepts only texts that pass Replay_Text_Fits, so at most
// MAX_REPLAY_TEXT_LENGTH bytes.
void Put_Text(std::string& out, const std::string& text)
{
    Put(out, text.size(), 1);
    out += text;
}

// Reads forward through the bytes; every read says whether there was enough.
class ByteCursorTYPE
{
public:
    // `end` is where reading stops (the start of the checksum), not the size of `bytes`. Only a
    // reference is kept, so `bytes` must outlive the cursor.
    explicit ByteCursorTYPE(const std::string& bytes, std::size_t end) : myBytes(bytes), myEnd(end) {}

    bool Get(std::uint64_t& value, int bytes)
    {
        // myPos never passes myEnd, so this subtraction cannot wrap, and comparing what is left
        // avoids overflowing myPos + bytes.
        if (myEnd - myPos < static_cast<std::size_t>(bytes)) return false;
        value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= static_cast<std::uint64_t>(static_cast<unsigned char>(myBytes[myPos + i])) << (8 * i);
        myPos += static_cast<std::size_t>(bytes);
        return true;
    }

    bool Get_Span(std::size_t length, std::size_t& start)
    {
        // The same bound as Get, applied to a run whose length came from the file itself.
        if (myEnd - myPos < length) return false;
        start = myPos;
        myPos += length;
        return true;
    }

    bool Get_Text(std::string& text)
    {
        std::uint64_t length;
        std::size_t start;
        if (!Get(length, 1) || !Get_Span(length, start)) return false;
        // The length came from one byte, so at most 255 bytes are copied before the caller's
        // Replay_Text_Fits check.
        text.assign(myBytes, start, length);
        return true;
    }

    std::size_t Left() const { return myEnd - myPos; }

private:
    const std::string& myBytes;
    std::size_t myEnd;
    std::size_t myPos = 0;
};

} // namespace

bool Replay_Start_Valid(const ReplayStartTYPE& start)
{
    // A practice start needs full health at any level. A scored start needs level 1 and health
    // from MIN_START_HEALTH to DEFAULT_HEALTH. So level 3 in practice at DEFAULT_HEALTH passes,
    // while a scored start at level 2 does not.
    if (start.level < 1 || start.level > NUM_LEVELS) return false;
    if (start.practice) return start.health == DEFAULT_HEALTH;
    return start.level == 1 && start.health >= MIN_START_HEALTH && start.health <= DEFAULT_HEALTH;
}

bool Replay_Text_Fits(const std::string& text)
{
    if (text.size() > MAX_REPLAY_TEXT_LENGTH) return false;
    // Refuses spaces, control bytes and DEL. Bytes 0x80 and up fail either way: they fall below '
    // ' when char is signed and above '~' when it is not.
    for (char c : text)
        if (c <= ' ' || c > '~') return false;
    return true;
}

std::string Encode_Replay(const ReplayTYPE& replay)
{
    // The order here must match the order Decode_Around_Moves reads; changing one side alone makes
    // every written file read as damaged.
    std::string out(MAGIC, sizeof MAGIC);
    Put(out, REPLAY_FORMAT_VERSION, 2);
    Put_Text(out, replay.header.game_version);
    Put(out, replay.header.data_digest, 8);
    out.append(reinterpret_cast<const char*>(replay.header.random_state.data()), RANDOM_STATE_SIZE);
    // The three start fields are what format version 2 added.
    Put(out, static_cast<std::uint8_t>(replay.header.start.level), 1);
    Put(out, static_cast<std::uint32_t>(replay.header.start.health), 4);
    Put(out, replay.header.start.practice ? 1 : 0, 1);
    Put(out, static_cast<std::uint64_t>(replay.header.date), 8);
    Put_Text(out, replay.header.name);
    Put(out, replay.moves.size(), 4);
    out.append(reinterpret_cast<const char*>(replay.moves.data()), replay.moves.size());
    Put(out, static_cast<std::uint32_t>(replay.footer.score), 4);
    Put(out, static_cast<std::uint32_t>(replay.footer.level), 4);
    Put(out, static_cast<std::uint32_t>(replay.footer.lives), 4);
    Put(out, replay.footer.frames, 4);
    Put(out, static_cast<std::uint8_t>(replay.footer.end), 1);
    // The checksum covers every byte appended so far, magic included, and not itself.
    Put(out, Fnv_Hash(out.data(), out.size()), 8);
    return out;
}

namespace {

// Everything but the moves: the header and the footer, checked, and where the moves lie.
ReplayDecodeTYPE Decode_Around_Moves(const std::string& bytes, ReplayTYPE& replay, std::size_t& moves_start,
                                     std::size_t& moves_size)
{
    ReplayDecodeTYPE result;
    // Marks the result damaged and returns a copy of it, so each check can end with `return
    // damaged(...)`.
    auto damaged = [&result](std::string problem) {
        result.refusal = ReplayRefusalEnum::damaged;
        result.problem = std::move(problem);
        return result;
    };
    // Magic and version need ten bytes; a shorter file, or one with other first bytes, is called
    // no replay rather than damaged.
    if (bytes.size() < sizeof MAGIC + 2 || std::memcmp(bytes.data(), MAGIC, sizeof MAGIC) != 0) {
        result.refusal = ReplayRefusalEnum::not_a_replay;
        return result;
    }
    result.version = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[8]) |
                                                (static_cast<unsigned char>(bytes[9]) << 8));
    // The version is judged before size and checksum, so a file of an unknown version is refused
    // as such whatever its layout.
    if (result.version < OLDEST_REPLAY_FORMAT_VERSION || result.version > REPLAY_FORMAT_VERSION) {
        result.refusal = ReplayRefusalEnum::other_version;
        return result;
    }
    if (bytes.size() > MAX_REPLAY_FILE_SIZE) return damaged("it is larger than any replay");
    if (bytes.size() < sizeof MAGIC + 2 + 8) return damaged("it is cut short");
    // The last eight bytes are the checksum, and body is where the fields end.
    const std::size_t body = bytes.size() - 8;
    std::uint64_t checksum = 0;
    for (int i = 0; i < 8; ++i)
        checksum |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[body + i])) << (8 * i);
    // Checked before any field is parsed, so a cut or changed file is refused here.
    if (checksum != Fnv_Hash(bytes.data(), body)) return damaged("its checksum does not match: it is cut short or changed");

    ByteCursorTYPE in(bytes, body);
    std::uint64_t value;
    std::size_t start;
    // Steps over magic and version, already checked; this cannot fail, since the body is at least
    // ten bytes long.
    in.Get_Span(sizeof MAGIC + 2, start);
    ReplayHeaderTYPE& header = replay.header;
    if (!in.Get_Text(header.game_version) || !Replay_Text_Fits(header.game_version))
        return damaged("its game version is not readable");
    if (!in.Get(header.data_digest, 8)) return damaged("it is cut short");
    if (!in.Get_Span(RANDOM_STATE_SIZE, start)) return damaged("it is cut short");
    std::memcpy(header.random_state.data(), bytes.data() + start, RANDOM_STATE_SIZE);
    if (!Random_State_Valid(header.random_state)) return damaged("its random state is not one the game makes");
    // Reset first, so a version 1 file, which holds no start, gets level 1, full health and a
    // scored game.
    header.start = ReplayStartTYPE();
    if (result.version >= 2) {
        std::uint64_t level, health, practice;
        if (!in.Get(level, 1) || !in.Get(health, 4) || !in.Get(practice, 1)) return damaged("it is cut short");
        header.start.level = static_cast<std::int32_t>(level);
        header.start.health = static_cast<std::int32_t>(static_cast<std::uint32_t>(health));
        // A practice byte above 1 is refused on the next line, so only 0 and 1 pass.
        header.start.practice = practice == 1;
        if (practice > 1 || !Replay_Start_Valid(header.start)) return damaged("its start is not one a game makes");
    }
    if (!in.Get(value, 8)) return damaged("it is cut short");
    header.date = static_cast<std::int64_t>(value);
    if (!in.Get_Text(header.name) || !Replay_Text_Fits(header.name)) return damaged("its player's name is not readable");
    // The moves length is a u32 from the file; Get_Span refuses it when it exceeds what is left of
    // the body.
    if (!in.Get(value, 4) || !in.Get_Span(value, moves_start)) return damaged("its moves are cut short");
    moves_size = value;

    ReplayFooterTYPE& footer = replay.footer;
    std::uint64_t score, level, lives, frames, end;
    if (!in.Get(score, 4) || !in.Get(level, 4) || !in.Get(lives, 4) || !in.Get(frames, 4) || !in.Get(end, 1))
        return damaged("its footer is cut short");
    // The cursor ends at the checksum, so any byte left here follows the footer.
    if (in.Left() != 0) return damaged("it has bytes after its footer");
    footer.score = static_cast<std::int32_t>(static_cast<std::uint32_t>(score));
    footer.level = static_cast<std::int32_t>(static_cast<std::uint32_t>(level));
    footer.lives = static_cast<std::int32_t>(static_cast<std::uint32_t>(lives));
    footer.frames = static_cast<std::uint32_t>(frames);
    // Only 0 to 2 are known ends; checking before the cast keeps any other value out of
    // ReplayEndEnum.
    if (end > static_cast<std::uint8_t>(ReplayEndEnum::won)) return damaged("its footer tells an unknown end");
    footer.end = static_cast<ReplayEndEnum>(end);
    // Every frame takes a byte of the moves at least.
    if (footer.frames > moves_size)
        return damaged("its footer counts " + std::to_string(footer.frames) + " frames, more than its moves can hold");
    return result;
}

} // namespace

ReplayDecodeTYPE Decode_Replay_Summary(const std::string& bytes, ReplayTYPE& replay)
{
    std::size_t moves_start = 0, moves_size = 0;
    // Cleared so that a ReplayTYPE reused after a full decode does not keep old moves beside the
    // new header.
    replay.moves.clear();
    return Decode_Around_Moves(bytes, replay, moves_start, moves_size);
}

ReplayDecodeTYPE Decode_Replay(const std::string& bytes, ReplayTYPE& replay)
{
    std::size_t start = 0, size = 0;
    ReplayDecodeTYPE result = Decode_Around_Moves(bytes, replay, start, size);
    if (result.refusal != ReplayRefusalEnum::none) return result;
    // The span already lies inside the body, as checked by Get_Span, and the reader below walks
    // this copy.
    replay.moves.assign(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                        bytes.begin() + static_cast<std::ptrdiff_t>(start + size));

    // The moves start with a segment, and hold as many frames as the footer says.
    auto damaged = [&result](const char* problem) {
        result.refusal = ReplayRefusalEnum::damaged;
        result.problem = problem;
        return result;
    };
    MovesReaderTYPE moves(replay.moves.data(), replay.moves.size());
    MoveEnum move = moves.Next();
    // Empty moves give end at once and pass with zero frames, which the footer must then also
    // count.
    if (move != MoveEnum::segment && move != MoveEnum::end) return damaged("its moves do not start with play");
    while (move == MoveEnum::segment || move == MoveEnum::frame) move = moves.Next();
    if (move == MoveEnum::bad) return damaged(moves.Problem());
    // The earlier check only bounded the frames by the moves' size; here the count read must equal
    // the footer's exactly.
    if (moves.Frames() != replay.footer.frames) return damaged("its footer counts other frames than its moves hold");
    return result;
}
