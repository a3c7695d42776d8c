#include "replay/replay_recorder.h"

#include <vector>

#include "replay/replay_moves.h"

namespace {

// About two hours of play at three bytes a frame; a longer game grows the buffer.
constexpr std::size_t RESERVED_MOVES = 1u << 20;
constexpr std::size_t RESERVED_FRAME_TICKS = 1024;

ReplayTYPE replay;
MovesWriterTYPE writer;
bool recorded = false;  // a game was started since the program began
bool game_open = false;
bool in_play = false;
bool given_up = false;  // a frame read the clock beyond what the format holds

bool frame_pending = false;
std::uint16_t frame_held = 0;
std::vector<std::uint32_t> frame_ticks;

void Flush_Frame()
{
    if (!frame_pending) return;
    writer.Add_Frame(frame_held, frame_ticks.data(), frame_ticks.size());
    frame_ticks.clear();
    frame_pending = false;
    ++replay.footer.frames;
}

} // namespace

void Recorder_New_Game(const ReplayHeaderTYPE& header)
{
    replay.header = header;
    replay.footer = ReplayFooterTYPE();
    replay.moves.reserve(RESERVED_MOVES);
    frame_ticks.reserve(RESERVED_FRAME_TICKS);
    frame_ticks.clear();
    writer.Start(&replay.moves);
    recorded = true;
    game_open = true;
    in_play = false;
    given_up = false;
    frame_pending = false;
}

void Recorder_Play_Begins(std::uint16_t held)
{
    if (!game_open) return;
    writer.Add_Segment(held);
    in_play = true;
}

void Recorder_Play_Ends()
{
    Flush_Frame();
    in_play = false;
}

void Recorder_Frame(std::uint16_t held)
{
    if (!in_play) return;
    Flush_Frame();
    frame_pending = true;
    frame_held = held;
}

void Recorder_Tick(std::uint32_t tick)
{
    if (!in_play || !frame_pending) return;
    if (frame_ticks.size() >= MAX_FRAME_READS) given_up = true;
    else frame_ticks.push_back(tick);
}

void Recorder_Game_Ends(std::int32_t score, std::int32_t level, std::int32_t lives, ReplayEndEnum end)
{
    if (!game_open) return;
    Recorder_Play_Ends();
    replay.footer.score = score;
    replay.footer.level = level;
    replay.footer.lives = lives;
    replay.footer.end = end;
    game_open = false;
}

bool Recorder_Game_Open()
{
    return game_open;
}

bool Recorder_Game_Complete()
{
    return recorded && !game_open && !given_up;
}

const ReplayTYPE& Recorded_Replay()
{
    return replay;
}

void Recorder_Name_Typed(const std::string& name)
{
    // Typed names are letters and digits; anything else is left out rather than stored.
    replay.header.name.clear();
    for (char c : name)
        if (c > ' ' && c <= '~' && replay.header.name.size() < MAX_REPLAY_TEXT_LENGTH) replay.header.name += c;
}
