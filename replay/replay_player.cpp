/*
 * Plays a started replay's moves back through one reader over its bytes, kept alongside a pointer
 * to the replay it reads. A segment or frame is taken only when the next move is the one asked
 * for, and ticks come from the frame just read. The first mismatch is noted once, with the frame
 * count at that moment. The flag outlasts Player_Stop and is cleared only by the next
 * Player_Start.
 */
#include "replay/replay_player.h"

#include <memory>

namespace {

const ReplayTYPE* playing = nullptr;
std::unique_ptr<MovesReaderTYPE> reader;
std::uint32_t last_tick = 0;
bool out_of_step = false;
std::uint32_t out_of_step_frame = 0;

void Note_Out_Of_Step()
{
    if (out_of_step) return;
    out_of_step = true;
    out_of_step_frame = reader->Frames();
}

} // namespace

void Player_Start(const ReplayTYPE& replay)
{
    playing = &replay;
    reader = std::make_unique<MovesReaderTYPE>(replay.moves.data(), replay.moves.size());
    last_tick = 0;
    out_of_step = false;
    out_of_step_frame = 0;
}

void Player_Stop()
{
    playing = nullptr;
    reader.reset();
}

bool Player_Active()
{
    return playing != nullptr;
}

const ReplayTYPE& Player_Replay()
{
    return *playing;
}

MoveEnum Player_Next_Move()
{
    // Peeks by advancing a copy, so the real reader stays where it was.
    MovesReaderTYPE ahead = *reader;
    return ahead.Next();
}

std::uint16_t Player_Segment()
{
    if (Player_Next_Move() != MoveEnum::segment) {
        Note_Out_Of_Step();
        return reader->Held();
    }
    reader->Next();
    return reader->Held();
}

std::uint16_t Player_Frame()
{
    if (reader->Ticks_Left() > 0) Note_Out_Of_Step();  // the last frame read fewer ticks
    if (Player_Next_Move() != MoveEnum::frame) {
        Note_Out_Of_Step();
        return reader->Held();  // as the last frame held them
    }
    reader->Next();
    return reader->Held();
}

std::uint32_t Player_Tick(std::uint32_t live)
{
    std::uint32_t tick;
    if (reader->Next_Tick(tick)) {
        last_tick = tick;
        return tick;
    }
    Note_Out_Of_Step();
    // With no ticks left, a game past its first frame gets the last tick read again; before any
    // frame the live value goes through.
    return reader->Frames() > 0 ? last_tick : live;
}

void Player_Check_End()
{
    if (reader->Ticks_Left() > 0 || Player_Next_Move() != MoveEnum::end) Note_Out_Of_Step();
}

std::uint32_t Player_Frames()
{
    return reader ? reader->Frames() : 0;
}

bool Player_Out_Of_Step()
{
    return out_of_step;
}

std::uint32_t Player_Out_Of_Step_Frame()
{
    return out_of_step_frame;
}
