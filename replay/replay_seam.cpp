/*
 * Sends each input the rules read either to the replay being played or to the recorder, depending
 * on whether the player is active. While a replay plays, the values passed in are ignored and the
 * replay's are returned. Otherwise they are recorded and returned unchanged.
 */
#include "replay/replay_seam.h"

#include <ctime>

#include "replay/random_state.h"
#include "replay/data_digest.h"
#include "replay/replay_player.h"
#include "replay/replay_recorder.h"

ReplayStartTYPE Replay_New_Game(const std::vector<std::string>& level_files, const ReplayStartTYPE& start)
{
    if (Player_Active()) {
        // The random generator is given the state stored with the replay, and the game begins as
        // the recorded one did.
        Give_Random_State(Player_Replay().header.random_state);
        return Player_Replay().header.start;
    }
    ReplayHeaderTYPE header;
    header.game_version = STRATOFIRE_VERSION;
    header.data_digest = Data_Digest(level_files);
    header.random_state = Take_Random_State();
    header.start = start;
    header.date = static_cast<std::int64_t>(std::time(nullptr));
    Recorder_New_Game(header);
    return start;
}

std::uint16_t Replay_Play_Begins(std::uint16_t held)
{
    if (Player_Active()) return Player_Segment();
    Recorder_Play_Begins(held);
    return held;
}

void Replay_Play_Ends()
{
    if (!Player_Active()) Recorder_Play_Ends();
}

std::uint16_t Replay_Frame_Actions(std::uint16_t held)
{
    if (Player_Active()) return Player_Frame();
    Recorder_Frame(held);
    return held;
}

std::uint32_t Replay_Tick(std::uint32_t live)
{
    if (Player_Active()) return Player_Tick(live);
    Recorder_Tick(live);
    return live;
}

void Replay_Game_Ends(std::int32_t score, std::int32_t level, std::int32_t lives, ReplayEndEnum end)
{
    // A game played back is never recorded, so the recorder's last replay stays as it was.
    if (!Player_Active()) Recorder_Game_Ends(score, level, lives, end);
}

bool Replay_Playing()
{
    return Player_Active();
}
