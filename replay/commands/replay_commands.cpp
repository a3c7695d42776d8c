#include "replay/commands/replay_commands.h"

#include <allegro.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <vector>

#include "gameplay/banner.h"
#include "gameplay/data_check.h"
#include "gameplay/game_loop.h"
#include "gameplay/game_start.h"
#include "gameplay/globals.h"
#include "gameplay/play_overlay.h"
#include "gameplay/program.h"
#include "gameplay/tick.h"
#include "platform/input/input_seam.h"
#include "platform/process/clock.h"
#include "platform/process/close_button.h"
#include "platform/process/shown_text.h"
#include "platform/screen/display.h"
#include "replay/commands/progress_line.h"
#include "replay/commands/rank_replays.h"
#include "replay/commands/replay_run.h"
#include "replay/replay_file.h"
#include "replay/replay_places.h"
#include "settings/game_places.h"
#include "settings/options_file.h"

namespace {

const long long FAST_FRAME_MS = 4;  // Right held: four times as fast

// A replay says it is one, and how it is worked, over its first pictures and while paused.
const char* const REPLAY_MARK = "REPLAY";
const char* const REPLAY_KEYS = "Space pause  Right 4x  Esc ends";
const int MARK_X = 8, MARK_Y = 8, KEYS_Y = 20;
const int MARKED_PICTURES = 5000 / 16;  // the first five seconds at the game's pace

// The viewer's side of watching: frames at the game's pace (faster while Right is held),
// Space to pause and go on, Esc to end. The game's clock is stepped and the viewer is its
// driver: at each wait of a frame it sleeps on the machine's clock, then moves the game's
// to the wait's end. Keys are taken from the keyboard buffer, so that a short press between
// two frames is not missed.
class ReplayViewerTYPE
{
public:
    // Over each picture of play before it is shown.
    void Mark(BITMAP* picture)
    {
        if (myMarkedPictures >= MARKED_PICTURES) return;
        ++myMarkedPictures;
        textout_ex(picture, font, REPLAY_MARK, MARK_X, MARK_Y, 15, 0);
        textout_ex(picture, font, REPLAY_KEYS, MARK_X, KEYS_Y, 15, 0);
    }

    void Frame_Wait(long long deadline)
    {
        Read_Keys();
        if (myPaused && !myStopped) {
            Show_Text(REPLAY_MARK, MARK_X, MARK_Y, 15, 0);
            Show_Text(REPLAY_KEYS, MARK_X, KEYS_Y, 15, 0);
            Show_Text_Centre("Paused: Space goes on, Esc ends the replay", 320, 240, 15, 0);
            while (myPaused && !myStopped) {
                Sleep_Until_Machine_Ms((Machine_Clock_Ms() / FRAME_TICKS + 1) * FRAME_TICKS);
                Read_Keys();
            }
            myPace.Restart();
        }
        if (!myStopped) myPace.Sleep_Frame(Input_Key(KEY_RIGHT) ? FAST_FRAME_MS : FRAME_TICKS);
        ReplayPaceTYPE::Reach(deadline);
    }

    bool Stopped() const { return myStopped; }

private:
    void Read_Keys()
    {
        End_If_Closed();
        Input_Poll_Keyboard();
        while (Input_Keypressed()) {
            const int scancode = Input_Readkey() >> 8;
            if (scancode == KEY_ESC) myStopped = true;
            if (scancode == KEY_SPACE) myPaused = !myPaused;
        }
    }

    ReplayPaceTYPE myPace;
    int myMarkedPictures = 0;
    bool myPaused = false;
    bool myStopped = false;
};

// The final picture stays, with the outcome under "Game Over" and whether it is the
// recording's, the game's length in minutes and seconds, on a band of their own; a key
// ends it.
void Show_Replay_End(const ReplayTYPE& replay, const ReplayOutcomeTYPE& outcome)
{
    const std::string result = "Replay over: " + Replay_Outcome_Text(outcome, LengthToldEnum::play_time);
    const std::string verdict =
        Replay_Matches(replay, outcome)
            ? "matches the recording"
            : "DIFFERS from the recording: " + Replay_Differences(replay, outcome, LengthToldEnum::play_time);
    Show_Banner({result, "", verdict, "", "", "Press a key"}, 264);
    Input_Clear_Keybuf();
    Wait_For_Key();  // Right still held from fast-forward does not end it
    Input_Clear_Keybuf();
}

int Verify(const ReplayTYPE& replay)
{
    // Headless, unseen: each frame's wait moves the stepped clock straight to the frame's
    // end, and no picture is kept or copied.
    if (!Program_Start_Headless(ScreenSeenEnum::unseen)) return 1;
    // A long replay takes a while even so: a person at a terminal sees it move on.
    ProgressLineTYPE progress(stderr);
    std::uint32_t frames = 0;
    const ReplayOutcomeTYPE outcome = Play_Back_Replay(replay, [&] {
        ++frames;
        if (progress.Due())
            progress.Show("replay: frame " + std::to_string(frames) + " of " + std::to_string(replay.footer.frames));
        return true;
    });
    progress.Wipe();
    std::printf("%s\n", Replay_Verdict(replay, outcome).c_str());
    Game_Shutdown();
    return Replay_Matches(replay, outcome) ? 0 : 1;
}

int Watch(const ReplayTYPE& replay, const DisplayRequestTYPE& display)
{
    // Heard at the volumes the player set, as the game itself is.
    const OptionsTYPE options = Read_Options_File(Options_File(), std::cerr);
    sample_vol = options.sample_vol;
    stream_vol = options.stream_vol;
    if (const int status = Program_Prepare(display)) return status;
    if (const int status = Program_Start()) return status;
    ReplayViewerTYPE viewer;
    // The music plays; the viewer paces the frames.
    Use_Stepped_Clock(Machine_Clock_Ms(), [&viewer](long long deadline) { viewer.Frame_Wait(deadline); });
    Set_Play_Overlay([&viewer](BITMAP* picture) { viewer.Mark(picture); });
    const ReplayOutcomeTYPE outcome = Play_Back_Replay(replay, [&viewer] { return !viewer.Stopped(); });
    Set_Play_Overlay(nullptr);
    Use_Machine_Clock();
    int status = 0;
    if (outcome.stopped) {
        std::printf("replay: stopped at frame %u of %u\n", outcome.frames, replay.footer.frames);
        std::fflush(stdout);
    } else {
        std::printf("%s\n", Replay_Verdict(replay, outcome).c_str());
        std::fflush(stdout);
        Show_Replay_End(replay, outcome);
        status = Replay_Matches(replay, outcome) ? 0 : 1;
    }
    Game_Shutdown();
    return status;
}

bool Digits(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A whole number from 1 to the number of kept replays, else 0.
int Rank_In(const std::string& text)
{
    if (text.size() > 2 || !Digits(text)) return 0;
    const int rank = std::atoi(text.c_str());
    return rank >= 1 && rank <= KEPT_REPLAYS ? rank : 0;
}

// A short whole number, a minus sign allowed: meant as a rank unless a file has that name.
bool Number_Like(const std::string& text)
{
    const std::string digits = !text.empty() && text[0] == '-' ? text.substr(1) : text;
    return digits.size() <= 9 && Digits(digits);
}

// "; replays are kept for ranks 1 and 3 (stratofire --replays lists them)", or `none`
// when no rank's replay is kept in `folder`.
std::string Ranks_Kept(const std::vector<RankReplayTYPE>& replays, const char* none)
{
    std::vector<int> ranks;
    for (const RankReplayTYPE& replay : replays)
        if (replay.rank_s && (ranks.empty() || ranks.back() != replay.kept.rank)) ranks.push_back(replay.kept.rank);
    if (ranks.empty()) return none;
    std::string text = ranks.size() == 1 ? "; a replay is kept for rank " : "; replays are kept for ranks ";
    for (std::size_t i = 0; i < ranks.size(); ++i)
        text += (i == 0 ? "" : i + 1 == ranks.size() ? " and " : ", ") + std::to_string(ranks[i]);
    return text + " (stratofire --replays lists them)";
}

std::string Date_Text(std::int64_t date)
{
    const std::time_t time = static_cast<std::time_t>(date);
    std::tm local{};
    char text[32];
    if (!localtime_r(&time, &local) || std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local) == 0) return "?";
    return text;
}

} // namespace

int Run_Replay_Command(const std::string& file_or_rank, bool verify, const DisplayRequestTYPE& display)
{
    // A rank names the kept replay of that entry of the high-score table; anything else is
    // a file, found from where the program was started before it moves to its data.
    const int rank = Rank_In(file_or_rank);
    std::error_code error;
    std::string path = rank ? "" : std::filesystem::absolute(file_or_rank, error).string();
    // "--replay 11" with no file "11" meant a rank that is not there.
    const bool no_such_rank =
        !rank && Number_Like(file_or_rank) && !std::filesystem::exists(std::filesystem::symlink_status(path, error));
    Enter_Game_Places();
    if (rank || no_such_rank) {
        const std::string folder = Replays_Folder_For(Scores_File());
        const std::vector<RankReplayTYPE> replays =
            folder.empty() ? std::vector<RankReplayTYPE>() : Read_Rank_Replays(folder, Scores_File());
        if (no_such_rank) {
            std::fprintf(stderr, "stratofire: %s is no rank of the high scores (1 to %d) nor a file%s\n",
                         file_or_rank.c_str(), KEPT_REPLAYS, Ranks_Kept(replays, "; no replay is kept yet").c_str());
            return 2;
        }
        // Only the rank's own game plays as the rank's; anything else there plays by its name.
        const RankReplayTYPE* other = nullptr;
        for (const RankReplayTYPE& replay : replays) {
            if (replay.kept.rank != rank) continue;
            if (replay.rank_s) path = replay.kept.path;
            else if (!other) other = &replay;
        }
        if (path.empty() && other) {
            std::fprintf(stderr, "stratofire: %s is not the replay of rank %d of the high scores: %s; play it by its file name\n",
                         Shown_Text(std::filesystem::absolute(other->kept.path, error).string()).c_str(), rank,
                         other->what_it_is.c_str());
            return 2;
        }
        if (path.empty()) {
            std::fprintf(stderr, "stratofire: no replay is kept for rank %d of the high scores%s\n", rank,
                         Ranks_Kept(replays, "; none is kept yet").c_str());
            return 2;
        }
    }
    if (!Game_Data_Present()) return 1;
    Read_Level_List();

    ReplayTYPE replay;
    std::string problem;
    if (!Read_Replay_File(path, replay, problem) || !(problem = Replay_Data_Problem(replay)).empty()) {
        std::fprintf(stderr, "stratofire: %s %s\n", Shown_Text(path).c_str(), problem.c_str());
        return 2;
    }
    return verify ? Verify(replay) : Watch(replay, display);
}

int List_Kept_Replays_Command()
{
    Enter_Game_Places();
    std::error_code error;
    const std::string folder = Replays_Folder_For(Scores_File());
    if (folder.empty()) {
        std::printf("No replays are kept: the player has no home folder.\n");
        return 0;
    }
    const std::string shown_folder = Shown_Text(std::filesystem::absolute(folder, error).lexically_normal().string());
    // The header and footer alone: what is listed, read at the cost of the file's bytes.
    const std::vector<RankReplayTYPE> replays = Read_Rank_Replays(folder, Scores_File());
    if (replays.empty()) std::printf("No replays are kept in %s yet.\n", shown_folder.c_str());
    else std::printf("Replays kept in %s:\nrank  name        score  level  date\n", shown_folder.c_str());
    for (const RankReplayTYPE& replay : replays) {
        const std::string file = std::filesystem::path(replay.kept.path).filename().string();
        if (replay.rank_s)
            std::printf("%4d  %-10s %6d  %5d  %s\n", replay.kept.rank, Shown_Text(replay.summary.header.name).c_str(),
                        replay.summary.footer.score, replay.summary.footer.level,
                        Date_Text(replay.summary.header.date).c_str());
        else
            std::printf("   -  %s: not rank %d's replay: %s\n", file.c_str(), replay.kept.rank, replay.what_it_is.c_str());
    }
    ReplayTYPE last;
    std::string problem;
    if (Read_Replay_Summary(folder + "/" + LAST_REPLAY, last, problem)) {
        const std::string practice =
            last.header.start.practice ? "practice from level " + std::to_string(last.header.start.level) + ", " : "";
        std::printf("The last game played: %s/%s (%sscore %d, level %d, %s)\n", shown_folder.c_str(), LAST_REPLAY,
                    practice.c_str(), last.footer.score, last.footer.level, Date_Text(last.header.date).c_str());
    }
    return 0;
}
