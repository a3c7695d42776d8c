#ifndef STRATOFIRE_REPLAY_REPLAY_MOVES_H
#define STRATOFIRE_REPLAY_REPLAY_MOVES_H

// The moves of a recorded game: for every frame of play, the actions held (after the
// bindings, one bit per action) and every value of the tick counter the rules read in
// it, in order. Play comes in segments: a new game's, and one more after each return
// from the menu; a segment starts with the actions held before its first frame.
//
// The bytes: a segment is 0xFF and the held actions (16 bits, little-endian). A frame is
// one byte h, then the held actions when bit 7 of h says they changed, then its ticks.
// The low six bits of h count the ticks (62: a count of 62 or more follows as a
// varint; 63 is not used); bit 6 says all of them are one value, written once. Each
// tick is written as the zigzag varint of its difference from the tick before it (0
// before the first), so a frame of play costs two or three bytes.

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr std::uint32_t MAX_FRAME_READS = 1u << 20;  // more than any frame reads

class MovesWriterTYPE
{
public:
    // Starts a fresh record in `bytes` (emptied; its capacity kept).
    void Start(std::vector<std::uint8_t>* bytes);
    void Add_Segment(std::uint16_t held);
    void Add_Frame(std::uint16_t held, const std::uint32_t* ticks, std::size_t count);

private:
    void Put_Byte(std::uint8_t byte) { myBytes->push_back(byte); }
    void Put_Held(std::uint16_t held);
    void Put_Varint(std::uint32_t value);
    void Put_Tick(std::uint32_t tick);

    std::vector<std::uint8_t>* myBytes = nullptr;
    std::uint16_t myHeld = 0;
    std::uint32_t myTick = 0;
};

enum class MoveEnum { segment, frame, end, bad };

// Reads moves back, checking every count and value before it is used.
class MovesReaderTYPE
{
public:
    MovesReaderTYPE(const std::uint8_t* data, std::size_t size);

    // The next segment or frame; the ticks of the frame before that were not taken are
    // passed over (a frame's ticks of one value in one step). `bad` once the bytes break
    // the format (Problem says how), and from then on.
    MoveEnum Next();
    std::uint16_t Held() const { return myHeld; }      // of the segment or frame just read
    std::uint32_t Ticks_Left() const { return myTicksLeft; }
    // The frame's next tick; false when it has none left or the bytes are bad.
    bool Next_Tick(std::uint32_t& tick);

    std::uint32_t Frames() const { return myFrames; }  // frames read so far
    const char* Problem() const { return myProblem; }

private:
    bool Get_Byte(std::uint8_t& byte);
    bool Get_Held(std::uint16_t& held);
    bool Get_Varint(std::uint32_t& value);
    bool Pass_Over_Ticks();
    MoveEnum Fail(const char* problem);

    const std::uint8_t* myData;
    std::size_t mySize;
    std::size_t myPos = 0;
    std::uint16_t myHeld = 0;
    std::uint32_t myTick = 0;
    std::uint32_t myTicksLeft = 0;
    bool mySameTicks = false;
    std::uint32_t myFrames = 0;
    const char* myProblem = nullptr;
};

#endif
