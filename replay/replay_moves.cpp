/*
 * Encodes and decodes the moves stream whose bytes replay_moves.h lays out. The writer remembers
 * the last held actions and tick. Each frame therefore writes its held actions only when they
 * changed, and each tick as the zigzag varint of its difference from the last. The reader keeps
 * the same two values to undo this. Next yields segments and frames, and Next_Tick yields a
 * frame's ticks. After the reader's first failure it answers bad from then on.
 */
#include "replay/replay_moves.h"

namespace {

// The count bits never hold 63 in a frame, so a frame head is at most 0xFE and 0xFF always means a
// segment.
constexpr std::uint8_t SEGMENT_BYTE = 0xFF;
constexpr std::uint8_t HELD_CHANGED = 0x80;
constexpr std::uint8_t SAME_TICKS = 0x40;
constexpr std::uint8_t COUNT_BITS = 0x3F;
constexpr std::uint8_t COUNT_FOLLOWS = 62;
constexpr std::uint8_t COUNT_UNUSED = 63;

// Folds signed differences into small unsigned ones: +1 becomes 2, -1 (0xFFFFFFFF) becomes 1, and
// 0 stays 0. Unzigzag turns 1 back into 0xFFFFFFFF.
std::uint32_t Zigzag(std::uint32_t difference)
{
    const std::uint32_t sign = (difference & 0x80000000u) ? 0xFFFFFFFFu : 0u;
    return (difference << 1) ^ sign;
}

std::uint32_t Unzigzag(std::uint32_t value)
{
    return (value >> 1) ^ (0u - (value & 1u));
}

} // namespace

void MovesWriterTYPE::Start(std::vector<std::uint8_t>* bytes)
{
    myBytes = bytes;
    myBytes->clear();
    myHeld = 0;
    myTick = 0;
}

void MovesWriterTYPE::Put_Held(std::uint16_t held)
{
    Put_Byte(static_cast<std::uint8_t>(held & 0xFF));
    Put_Byte(static_cast<std::uint8_t>(held >> 8));
    myHeld = held;
}

// Seven bits per byte, low bits first, with bit 7 set while more follow: 300 becomes 0xAC 0x02.
void MovesWriterTYPE::Put_Varint(std::uint32_t value)
{
    while (value >= 0x80) {
        Put_Byte(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    Put_Byte(static_cast<std::uint8_t>(value));
}

void MovesWriterTYPE::Put_Tick(std::uint32_t tick)
{
    // The difference wraps as unsigned, so a tick going backwards becomes a small negative
    // difference that still encodes short.
    Put_Varint(Zigzag(tick - myTick));
    myTick = tick;
}

void MovesWriterTYPE::Add_Segment(std::uint16_t held)
{
    Put_Byte(SEGMENT_BYTE);
    Put_Held(held);
}

void MovesWriterTYPE::Add_Frame(std::uint16_t held, const std::uint32_t* ticks, std::size_t count)
{
    // Zero ticks never count as alike, since the reader refuses a frame with no ticks that claims
    // they are alike.
    bool same = count > 0;
    for (std::size_t i = 1; i < count && same; ++i) same = ticks[i] == ticks[0];
    // Counts of 62 or more put 62 in the head and the real count after it as a varint. For
    // example, five equal ticks with changed held actions give head 0x05 | 0x40 | 0x80 = 0xC5.
    std::uint8_t head = count < COUNT_FOLLOWS ? static_cast<std::uint8_t>(count) : COUNT_FOLLOWS;
    if (same) head |= SAME_TICKS;
    if (held != myHeld) head |= HELD_CHANGED;
    Put_Byte(head);
    if (head & HELD_CHANGED) Put_Held(held);
    if (count >= COUNT_FOLLOWS) Put_Varint(static_cast<std::uint32_t>(count));
    if (same) Put_Tick(ticks[0]);
    else
        for (std::size_t i = 0; i < count; ++i) Put_Tick(ticks[i]);
}

MovesReaderTYPE::MovesReaderTYPE(const std::uint8_t* data, std::size_t size) : myData(data), mySize(size) {}

bool MovesReaderTYPE::Get_Byte(std::uint8_t& byte)
{
    if (myPos >= mySize) return false;
    byte = myData[myPos++];
    return true;
}

bool MovesReaderTYPE::Get_Held(std::uint16_t& held)
{
    std::uint8_t low, high;
    if (!Get_Byte(low) || !Get_Byte(high)) return false;
    held = static_cast<std::uint16_t>(low | (high << 8));
    return true;
}

// Five bytes at most, and only the shortest form of a value, so that every value has
// exactly one way of being written.
bool MovesReaderTYPE::Get_Varint(std::uint32_t& value)
{
    value = 0;
    for (int i = 0; i < 5; ++i) {
        std::uint8_t byte;
        if (!Get_Byte(byte)) return false;
        // The fifth byte carries bits 28 to 31, so only its low four bits may be set.
        if (i == 4 && byte > 0x0F) return false;
        // A zero byte after the first would only add zero bits, as in 0x80 0x00 for zero; refusing
        // it keeps the shortest form only.
        if (i > 0 && byte == 0) return false;
        value |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * i);
        if (!(byte & 0x80)) return true;
    }
    return false;
}

MoveEnum MovesReaderTYPE::Fail(const char* problem)
{
    // Only the first problem is kept; zeroing myTicksLeft makes Next_Tick refuse as well.
    if (!myProblem) myProblem = problem;
    myTicksLeft = 0;
    return MoveEnum::bad;
}

// The ticks of the frame that were not taken: a run of one value at once, whatever its
// count, so that what a frame costs follows its bytes and not the reads it claims.
bool MovesReaderTYPE::Pass_Over_Ticks()
{
    if (mySameTicks) {
        myTicksLeft = 0;
        return true;
    }
    std::uint32_t skipped;
    while (myTicksLeft > 0)
        if (!Next_Tick(skipped)) return false;
    return true;
}

MoveEnum MovesReaderTYPE::Next()
{
    if (myProblem) return MoveEnum::bad;
    if (!Pass_Over_Ticks()) return MoveEnum::bad;
    if (myPos == mySize) return MoveEnum::end;

    std::uint8_t head = 0;
    // This cannot fail, because myPos < mySize was just checked.
    Get_Byte(head);
    if (head == SEGMENT_BYTE) {
        if (!Get_Held(myHeld)) return Fail("a segment is cut short");
        return MoveEnum::segment;
    }
    // A count field of 63 is refused, which also keeps a head of 0xFF from ever being read as a
    // frame.
    if ((head & COUNT_BITS) == COUNT_UNUSED) return Fail("a frame has an unknown kind");
    if ((head & HELD_CHANGED) && !Get_Held(myHeld)) return Fail("a frame is cut short");
    std::uint32_t count = head & COUNT_BITS;
    if (count == COUNT_FOLLOWS) {
        if (!Get_Varint(count)) return Fail("a frame's tick count is damaged");
        // A count below 62 must be written in the head, so this refuses a second form for it;
        // MAX_FRAME_READS caps the count.
        if (count < COUNT_FOLLOWS || count > MAX_FRAME_READS) return Fail("a frame's tick count is out of range");
    }
    mySameTicks = (head & SAME_TICKS) != 0;
    // A run of one value reads its single tick now, so Next_Tick and Pass_Over_Ticks only hand
    // that tick out.
    if (mySameTicks) {
        std::uint32_t difference;
        if (count == 0) return Fail("a frame without ticks says they are alike");
        if (!Get_Varint(difference)) return Fail("a frame's tick is damaged");
        myTick += Unzigzag(difference);
    } else if (count > mySize - myPos) {
        return Fail("a frame has more ticks than the file has bytes");
    }
    myTicksLeft = count;
    ++myFrames;
    return MoveEnum::frame;
}

bool MovesReaderTYPE::Next_Tick(std::uint32_t& tick)
{
    if (myTicksLeft == 0 || myProblem) return false;
    if (!mySameTicks) {
        std::uint32_t difference;
        if (!Get_Varint(difference)) {
            Fail("a frame's tick is damaged");
            return false;
        }
        myTick += Unzigzag(difference);
    }
    --myTicksLeft;
    tick = myTick;
    return true;
}
