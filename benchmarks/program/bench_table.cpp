// The table of ./bench: the micro figures of Google Benchmark (read from its JSON output)
// and the whole-program figures, measured here on the real executable under private X
// servers with its sound going through SDL's disk driver: start-up (plain, and with a
// settings file of thousands of names to tell the player about), CPU of the idle menu and of
// play with its X server's and the context switches of its threads, each beside SDL's floor
// (and at 1x beside the Allegro floor the game stood on before), frame pacing beside the bare
// frame clock, resident memory, and the replays checked and listed from the command line.
// Every figure is the median of several runs, shown with their minimum and maximum and the
// target.
//
//   stratofire_program_bench --game GAME --built-game DIR --sdl-floor FLOOR --floor ALLEGRO_FLOOR
//                            --frame-clock CLOCK --replay-maker MAKER [--micro JSON] [--runs N]
//                            [--only GROUP]
//
// CPU figures take N runs (5 by default), start-up N + 2, the replay figures N each; frame
// pacing takes three runs of 30 s of play, memory by level three games. GROUP limits the
// whole-program figures to one of start-up, menu, play, scaled, pacing, levels, replays.
// Exits 1 when a target is missed or a figure could not be measured; the progress of every
// run goes to stderr.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>


#include "benchmarks/program/measured_program.h"
#include "benchmarks/program/x_session.h"

namespace {

struct Options
{
    std::string game, built_game, sdl_floor, floor, frame_clock, replay_maker, micro;
    int runs = 5;
    std::string only;  // one group of whole-program figures: start-up, menu, play, scaled, pacing, levels, replays

    bool Wants(const char* group) const { return only.empty() || only == group; }
};

// ---- Statistics and the table ------------------------------------------------------

struct Figure
{
    std::string name;
    std::vector<double> samples;
    std::string unit;
    int decimals = 1;
    std::string target;                      // as printed; empty: shown for reference
    std::function<bool(double)> met;         // judged on the median
};

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string Format(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Prints the table; true when every target is met.
bool Print_Table(const std::vector<Figure>& figures)
{
    std::printf("\n%-52s %10s %10s %10s  %-7s %-12s %s\n", "Figure", "median", "min", "max", "unit", "target", "");
    std::printf("%s\n", std::string(112, '-').c_str());
    bool all_met = true;
    for (const Figure& f : figures) {
        if (f.samples.empty()) {
            std::printf("%-52s %10s %10s %10s  %-7s %-12s %s\n", f.name.c_str(), "-", "-", "-", f.unit.c_str(),
                        f.target.c_str(), "NOT MEASURED");
            all_met = false;
            continue;
        }
        const double median = Median(f.samples);
        const auto [low, high] = std::minmax_element(f.samples.begin(), f.samples.end());
        std::string verdict;
        if (f.met) {
            verdict = f.met(median) ? "met" : "MISSED";
            all_met = all_met && f.met(median);
        }
        std::printf("%-52s %10s %10s %10s  %-7s %-12s %s\n", f.name.c_str(), Format(median, f.decimals).c_str(),
                    Format(*low, f.decimals).c_str(), Format(*high, f.decimals).c_str(), f.unit.c_str(),
                    f.target.c_str(), verdict.c_str());
    }
    return all_met;
}

// ---- Micro figures: Google Benchmark's JSON -------------------------------------------

// The repetitions of each benchmark: name -> fields of each run (times in nanoseconds).
using MicroRuns = std::map<std::string, std::vector<std::map<std::string, double>>>;

MicroRuns Read_Micro(const std::string& path)
{
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    MicroRuns runs;
    const size_t list = text.find("\"benchmarks\"");
    if (list == std::string::npos) return runs;
    // Each benchmark run is a flat object: string and number fields, no nesting.
    const std::regex object(R"(\{([^{}]*)\})");
    const std::regex string_field(R"re("(\w+)"\s*:\s*"([^"]*)")re");
    const std::regex number_field(R"re("(\w+)"\s*:\s*(-?[0-9.eE+-]+))re");
    const std::string body = text.substr(list);
    for (std::sregex_iterator it(body.begin(), body.end(), object), end; it != end; ++it) {
        const std::string fields = (*it)[1];
        std::map<std::string, std::string> words;
        for (std::sregex_iterator s(fields.begin(), fields.end(), string_field); s != end; ++s) words[(*s)[1]] = (*s)[2];
        if (words["run_type"] != "iteration") continue;
        std::map<std::string, double> numbers;
        for (std::sregex_iterator n(fields.begin(), fields.end(), number_field); n != end; ++n)
            numbers[(*n)[1]] = std::atof((*n)[2].str().c_str());
        const std::map<std::string, double> to_ns = {{"ns", 1}, {"us", 1e3}, {"ms", 1e6}, {"s", 1e9}};
        const double scale = to_ns.count(words["time_unit"]) ? to_ns.at(words["time_unit"]) : 1;
        numbers["real_time"] *= scale;
        numbers["cpu_time"] *= scale;
        runs[words["name"].substr(0, words["name"].find('/'))].push_back(numbers);
    }
    return runs;
}

std::vector<double> Field(const MicroRuns& runs, const std::string& name, const std::string& field, double scale)
{
    std::vector<double> values;
    auto found = runs.find(name);
    if (found == runs.end()) return values;
    for (const auto& run : found->second)
        if (run.count(field)) values.push_back(run.at(field) * scale);
    return values;
}

void Add_Micro_Figures(const Options& options, std::vector<Figure>& figures)
{
    const MicroRuns runs = Read_Micro(options.micro);
    const auto worst = Field(runs, "BM_MaskTest_WorstCase", "real_time", 1);
    const auto reference = Field(runs, "BM_DirectGetpixel_WorstCase", "real_time", 1);
    std::vector<double> ratio;
    for (size_t i = 0; i < std::min(worst.size(), reference.size()); ++i) ratio.push_back(reference[i] / worst[i]);

    figures.push_back({"check_ppcollision, worst case", worst, "ns", 0, "", nullptr});
    figures.push_back({"check_ppcollision, bounding-box rejection",
                       Field(runs, "BM_MaskTest_BoundingBoxRejection", "real_time", 1), "ns", 1, "", nullptr});
    figures.push_back({"per-pixel reference (getpixel), worst case", reference, "ns", 0, "", nullptr});
    figures.push_back({"  masks faster than the reference by", ratio, "x", 0, ">= 50x",
                       [](double v) { return v >= 50; }});
    figures.push_back({"one frame at maximum load (update, drawing, copy)",
                       Field(runs, "BM_GameFrameAtFullLoad", "real_time", 1e-6), "ms", 3, "< 1 ms",
                       [](double v) { return v < 1; }});
    figures.push_back({"loading a level (level file, banks, masks)", Field(runs, "BM_LoadLevel", "real_time", 1e-6),
                       "ms", 2, "< 16 ms", [](double v) { return v < 16; }});
    figures.push_back({"copy of a play frame to a 3x screen (changed areas)",
                       Field(runs, "BM_ScaledCopyOfAPlayFrame", "real_time", 1e-6), "ms", 3, "< 2 ms",
                       [](double v) { return v < 2; }});
    figures.push_back({"copy of a play frame at fit, 1024x768 on 1366x768",
                       Field(runs, "BM_FittedCopyOfAPlayFrame", "real_time", 1e-6), "ms", 3, "< 2 ms",
                       [](double v) { return v < 2; }});
    figures.push_back({"heap growth over 10,000 level loads", Field(runs, "BM_LevelChurn", "heap_growth_bytes", 1),
                       "bytes", 0, "0", [](double v) { return v <= 0; }});
}

// ---- Whole-program runs ---------------------------------------------------------------

constexpr int PLAY_X = 210, PLAY_Y = 75;     // inside the menu's play item
constexpr int COUNT_DOWN_FRAMES = 107;
constexpr int FRAMES_PER_LEVEL = 151;        // 150 banner frames, then the next level loads
constexpr double FRAME_SECONDS = 0.016;

template <typename Test>
bool Wait_Until(double seconds, Test test, double step = 0.001)
{
    const double end = Now() + seconds;
    while (Now() < end) {
        if (test()) return true;
        Sleep_Seconds(step);
    }
    return false;
}

double Percent_Of_A_Core(double cpu_seconds, double wall_seconds)
{
    return 100.0 * cpu_seconds / wall_seconds;
}

// From the idle menu into play: the pointer to the play item (nudged, so that the menu
// sees it move there and shows it), a click, the menu fading out, and the
// count-down's stars moving. Returns once the count-down is over.
bool Start_Play(XSession& x)
{
    // A click the menu missed (the pointer not yet seen there) is made again, as a hand would.
    const double lit = x.Brightness();
    bool taken = false;
    for (int attempt = 0; attempt < 3 && !taken; ++attempt) {
        x.Move_Pointer(PLAY_X, PLAY_Y);
        Sleep_Seconds(0.1);
        x.Move_Pointer(PLAY_X + 1, PLAY_Y);
        Sleep_Seconds(0.2);
        x.Left_Button(true);
        Sleep_Seconds(0.15);
        x.Left_Button(false);
        // The fade has begun: the menu darkens (a black frame between it and the game is too
        // short to be caught every time).
        taken = Wait_Until(3, [&x, lit] { return x.Brightness() < 0.8 * lit; }, 0.02);
    }
    if (!taken) return false;
    // The fade is over when the screen is as dark as the count-down's starfield.
    if (!Wait_Until(3, [&x, lit] { return x.Brightness() < 0.2 * lit; }, 0.02)) return false;
    if (!Wait_Until(5, [&x] { return x.Pixels_Changing(50) > 20; }, 0.02)) return false;
    Sleep_Seconds(COUNT_DOWN_FRAMES * FRAME_SECONDS + 0.2);
    return x.Focus_Game();
}

// Plays as a player under fire does: Ctrl held, so the weapon fires and sounds and hits
// explode, until `done` or the time is up. (A plane swerving about dies sooner: it meets
// the attackers.)
void Fly(XSession& x, double seconds, const std::function<bool()>& done = [] { return false; })
{
    x.Key("Control_L", true);
    Wait_Until(seconds, done, 0.05);
    x.Key("Control_L", false);
}

void Report_Run(const std::string& what, int run, const std::string& text)
{
    std::fprintf(stderr, "  %s, run %d: %s\n", what.c_str(), run, text.c_str());
}

// A settings file of `count` names the game does not know, each on a line of its own, each
// named on the terminal at start-up: "[keys]" and "n0=1" to "n6999=1" is 55 KB, under the
// file's 64 KiB limit.
std::string Unknown_Names_Settings(int count)
{
    std::string text = "[keys]\n";
    for (int i = 0; i < count; ++i) text += "n" + std::to_string(i) + "=1\n";
    return text;
}

// Exec to the first frame of the menu that is not black: the first step of its fade-in.
// `settings`: the text of a settings file put in the game's folder, none when empty.
std::vector<double> Measure_Start_Up(const Options& options, const std::string& what = "start-up",
                                     const std::string& settings = "")
{
    std::vector<double> samples;
    XSession x;
    for (int run = 1; run <= options.runs + 2; ++run) {
        RunFolder folder(options.built_game, false);
        if (!settings.empty()) std::ofstream(folder.Settings(), std::ios::binary | std::ios::app) << settings;
        Wait_Until(5, [&x] { return !x.Anything_Shown(); }, 0.02);
        const double start = Now();
        Child game(options.game, {}, folder, x.Name());
        if (!Wait_Until(10, [&x] { return x.Picture_Shown(); })) {
            Report_Run(what, run, "no menu within 10 s");
            continue;
        }
        samples.push_back((Now() - start) * 1000);
        Report_Run(what, run, Format(samples.back(), 1) + " ms");
    }
    return samples;
}

// Each per run: % of a core, or context switches a second.
struct FloorFiguresTYPE
{
    std::vector<double> program, program_x, switches;
};

struct CpuFigures
{
    std::vector<double> program, program_x, above, above_with_x, switches, peak_kib;
    // The game's, by thread: context switches a second, % of a core.
    std::map<std::string, std::vector<double>> thread_switches, thread_cpu;
    FloorFiguresTYPE sdl, allegro;  // allegro: empty unless asked for
};

// A program and its X server, read together.
struct ReadingTYPE
{
    double program = 0, server = 0;
    std::map<std::string, ThreadUseTYPE> threads;
};

ReadingTYPE Read(pid_t program, pid_t server)
{
    return {Cpu_Seconds(program), Cpu_Seconds(server), Thread_Use(program)};
}

// What each thread there at the end took a second between two readings (one there only
// then was started since): context switches, and CPU in % of a core.
struct ThreadRatesTYPE
{
    double switches = 0, cpu_percent = 0;
};

std::map<std::string, ThreadRatesTYPE> Thread_Rates(const ReadingTYPE& before, const ReadingTYPE& after, double wall)
{
    std::map<std::string, ThreadRatesTYPE> rates;
    for (const auto& [name, use] : after.threads) {
        const auto earlier = before.threads.find(name);
        const ThreadUseTYPE start = earlier == before.threads.end() ? ThreadUseTYPE() : earlier->second;
        rates[name] = {static_cast<double>(use.switches - start.switches) / wall,
                       Percent_Of_A_Core(use.cpu_seconds - start.cpu_seconds, wall)};
    }
    return rates;
}

// Context switches a second of all the threads together.
double Switch_Rate(const ReadingTYPE& before, const ReadingTYPE& after, double wall)
{
    double rate = 0;
    for (const auto& [name, rates] : Thread_Rates(before, after, wall)) rate += rates.switches;
    return rate;
}

// The game (idle in its menu, or in play) beside the SDL floor (SDL opened as the game opens
// it, then only polling and sleeping) and, when asked, beside the Allegro floor the game
// stood on before, each on its own X server of `screen_width` x `screen_height`, all
// measured over the same window: the CPU of each program, of each X server (showing a
// picture costs there too), and each program's context switches, all its threads together
// (how often it wakes the machine), the game's thread by thread too. On a larger server the
// game comes up full screen there, its picture scaled as it scales it by default: at 2x on
// 1280x960, at fit on 1366x768.
CpuFigures Measure_Cpu(const Options& options, bool play, bool beside_allegro, int screen_width = 640,
                       int screen_height = 480)
{
    const std::string what = std::string(play ? "play CPU" : "idle menu CPU") +
                             (screen_width > 640 ? ", " + std::to_string(screen_width) + "x" +
                                                       std::to_string(screen_height)
                                                 : "");
    const double window = 10;
    CpuFigures result;
    XSession game_x(screen_width, screen_height), sdl_x(screen_width, screen_height);
    std::unique_ptr<XSession> allegro_x;
    if (beside_allegro) allegro_x = std::make_unique<XSession>(screen_width, screen_height);
    for (int run = 1; run <= options.runs; ++run) {
        RunFolder game_folder(options.built_game, false), sdl_folder(options.built_game, false),
            allegro_folder(options.built_game, false);
        Child game(options.game, {}, game_folder, game_x.Name());
        Child sdl_floor(options.sdl_floor, {}, sdl_folder, sdl_x.Name());
        std::unique_ptr<Child> allegro_floor;
        if (allegro_x)
            allegro_floor = std::make_unique<Child>(options.floor, std::vector<std::string>(), allegro_folder,
                                                    allegro_x->Name());
        if (!Wait_Until(10, [&game_x] { return game_x.Picture_Shown(); }, 0.01)) {
            Report_Run(what, run, "no menu within 10 s");
            continue;
        }
        Sleep_Seconds(2);  // the fade-in, and start-up's last loads
        if (play && !Start_Play(game_x)) {
            Report_Run(what, run, "the game did not start");
            continue;
        }
        auto read_allegro = [&] {
            return allegro_floor ? Read(allegro_floor->Id(), allegro_x->Server_Id()) : ReadingTYPE();
        };
        const ReadingTYPE game_before = Read(game.Id(), game_x.Server_Id());
        const ReadingTYPE sdl_before = Read(sdl_floor.Id(), sdl_x.Server_Id());
        const ReadingTYPE allegro_before = read_allegro();
        const double start = Now();
        if (play) Fly(game_x, window);
        else Sleep_Seconds(window);
        const double wall = Now() - start;
        const ReadingTYPE game_after = Read(game.Id(), game_x.Server_Id());
        const ReadingTYPE sdl_after = Read(sdl_floor.Id(), sdl_x.Server_Id());
        const ReadingTYPE allegro_after = read_allegro();
        if (!game.Running() || !sdl_floor.Running() || (allegro_floor && !allegro_floor->Running())) {
            Report_Run(what, run, "a program ended during the measurement");
            continue;
        }
        if (play && game_x.Pixels_Changing(50) < 20) {
            Report_Run(what, run, "the game was lost during the measurement");
            continue;
        }
        const double game_percent = Percent_Of_A_Core(game_after.program - game_before.program, wall);
        const double game_x_percent = Percent_Of_A_Core(game_after.server - game_before.server, wall);
        const double sdl_percent = Percent_Of_A_Core(sdl_after.program - sdl_before.program, wall);
        const double sdl_x_percent = Percent_Of_A_Core(sdl_after.server - sdl_before.server, wall);
        result.program.push_back(game_percent);
        result.program_x.push_back(game_x_percent);
        result.above.push_back(game_percent - sdl_percent);
        result.above_with_x.push_back(game_percent + game_x_percent - sdl_percent - sdl_x_percent);
        result.switches.push_back(Switch_Rate(game_before, game_after, wall));
        for (const auto& [name, rates] : Thread_Rates(game_before, game_after, wall)) {
            result.thread_switches[name].push_back(rates.switches);
            result.thread_cpu[name].push_back(rates.cpu_percent);
        }
        result.peak_kib.push_back(static_cast<double>(Status_KiB(game.Id(), "VmHWM")));
        result.sdl.program.push_back(sdl_percent);
        result.sdl.program_x.push_back(sdl_x_percent);
        result.sdl.switches.push_back(Switch_Rate(sdl_before, sdl_after, wall));
        std::string text = "game " + Format(game_percent, 2) + "% + X " + Format(game_x_percent, 2) + "%, " +
                           Format(result.switches.back(), 0) + " switches/s; SDL floor " + Format(sdl_percent, 2) +
                           "% + X " + Format(sdl_x_percent, 2) + "%, " + Format(result.sdl.switches.back(), 0) +
                           " switches/s";
        if (allegro_floor) {
            result.allegro.program.push_back(Percent_Of_A_Core(allegro_after.program - allegro_before.program, wall));
            result.allegro.program_x.push_back(Percent_Of_A_Core(allegro_after.server - allegro_before.server, wall));
            result.allegro.switches.push_back(Switch_Rate(allegro_before, allegro_after, wall));
            text += "; Allegro floor " + Format(result.allegro.program.back(), 2) + "% + X " +
                    Format(result.allegro.program_x.back(), 2) + "%, " + Format(result.allegro.switches.back(), 0) +
                    " switches/s";
        }
        Report_Run(what, run, text);
    }
    return result;
}

double Percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1];
}

double Mean(const std::vector<double>& v)
{
    double sum = 0;
    for (double x : v) sum += x;
    return sum / static_cast<double>(v.size());
}

struct PacingFigures
{
    std::vector<double> mean_ms, p99_ms, longest_ms, floor_mean_ms, floor_p99_ms, machine_mean_ms, machine_p99_ms;
};

// 30 s of play after the count-down, timed by the game's own frame clock, beside two floors
// over the same stretch of time: the bare frame clock (the same tick and wait with no game)
// and the machine's clock (a thread sleeping 16 ms at a time, no library). A game lost
// before the 30 s are in is followed by another until they are.
PacingFigures Measure_Pacing(const Options& options)
{
    const size_t wanted = static_cast<size_t>(30 / FRAME_SECONDS);
    const int frames = COUNT_DOWN_FRAMES + static_cast<int>(wanted) + 1;
    PacingFigures result;
    XSession game_x, floor_x;
    for (int run = 1; run <= 3; ++run) {
        RunFolder floor_folder(options.built_game, false);
        const std::string floor_log = floor_folder.File("frames");
        const std::string machine_log = floor_folder.File("machine-frames");
        Child floor(options.frame_clock, {floor_log, "1000000", "bare"}, floor_folder, floor_x.Name());
        Child machine(options.frame_clock, {machine_log, "1000000", "machine"}, floor_folder, floor_x.Name());
        std::vector<double> intervals;
        std::vector<std::pair<double, double>> stretches;  // when the intervals were taken
        for (int game_number = 1; game_number <= 4 && intervals.size() < wanted; ++game_number) {
            RunFolder folder(options.built_game, false);
            const std::string log = folder.File("frames");
            Child game(options.frame_clock, {log, std::to_string(frames)}, folder, game_x.Name());
            if (!Wait_Until(10, [&game_x] { return game_x.Picture_Shown(); }, 0.01)) break;
            Sleep_Seconds(1);
            if (!Start_Play(game_x)) break;
            // Until enough frames are in, or none came for a second: the game is lost.
            size_t seen = 0;
            double last_new = Now();
            Fly(game_x, 60, [&] {
                const size_t count = Read_Frame_Record(log).size();
                if (count != seen) last_new = Now();
                seen = count;
                return count >= COUNT_DOWN_FRAMES + 1 + wanted - intervals.size() || Now() - last_new > 1;
            });
            const std::vector<double> times = Read_Frame_Record(log);
            if (times.size() < COUNT_DOWN_FRAMES + 2) continue;
            for (size_t i = COUNT_DOWN_FRAMES; i + 1 < times.size() && intervals.size() < wanted; ++i) {
                intervals.push_back((times[i + 1] - times[i]) * 1000);
                if (i == COUNT_DOWN_FRAMES) stretches.emplace_back(times[i], times[i]);
                stretches.back().second = times[i + 1];
            }
        }
        if (intervals.size() < wanted) {
            Report_Run("frame pacing", run, "30 s of play could not be had");
            continue;
        }
        // A floor's intervals that lie wholly inside the stretches the game was measured over.
        auto intervals_beside = [&stretches](const std::string& path) {
            std::vector<double> beside;
            const std::vector<double> times = Read_Frame_Record(path);
            for (size_t i = 0; i + 1 < times.size(); ++i)
                for (const auto& [from, to] : stretches)
                    if (times[i] >= from && times[i + 1] <= to) beside.push_back((times[i + 1] - times[i]) * 1000);
            return beside;
        };
        const std::vector<double> floor_intervals = intervals_beside(floor_log);
        const std::vector<double> machine_intervals = intervals_beside(machine_log);
        if (floor_intervals.empty() || machine_intervals.empty()) {
            Report_Run("frame pacing", run, "a floor's frame clock recorded nothing");
            continue;
        }
        result.mean_ms.push_back(Mean(intervals));
        result.p99_ms.push_back(Percentile(intervals, 0.99));
        result.longest_ms.push_back(Percentile(intervals, 1.0));
        result.floor_mean_ms.push_back(Mean(floor_intervals));
        result.floor_p99_ms.push_back(Percentile(floor_intervals, 0.99));
        result.machine_mean_ms.push_back(Mean(machine_intervals));
        result.machine_p99_ms.push_back(Percentile(machine_intervals, 0.99));
        Report_Run("frame pacing", run,
                   "game: mean " + Format(result.mean_ms.back(), 2) + " ms, 99th percentile " +
                       Format(result.p99_ms.back(), 1) + " ms, longest " + Format(result.longest_ms.back(), 1) +
                       " ms (" + std::to_string(stretches.size()) + " game(s)); bare clock: mean " +
                       Format(result.floor_mean_ms.back(), 2) + " ms, 99th percentile " +
                       Format(result.floor_p99_ms.back(), 1) + " ms; machine clock: mean " +
                       Format(result.machine_mean_ms.back(), 2) + " ms, 99th percentile " +
                       Format(result.machine_p99_ms.back(), 1) + " ms");
    }
    return result;
}

// A game over six empty levels, each won at once: its resident memory level by level,
// sampled through the banner frames between two loads. Returns the growth of the highest
// sample from the second level to the fifth (the sixth ends the game as it loads).
std::vector<double> Measure_Level_Growth(const Options& options)
{
    const int frames = COUNT_DOWN_FRAMES + 5 * FRAMES_PER_LEVEL;
    std::vector<double> growth;
    XSession x;
    for (int run = 1; run <= 3; ++run) {
        RunFolder folder(options.built_game, true);
        const std::string log = folder.File("frames");
        Child game(options.frame_clock, {log, std::to_string(frames)}, folder, x.Name());
        if (!Wait_Until(10, [&x] { return x.Picture_Shown(); }, 0.01)) {
            Report_Run("memory by level", run, "no menu within 10 s");
            continue;
        }
        Sleep_Seconds(1);
        if (!Start_Play(x)) {
            Report_Run("memory by level", run, "the game did not start");
            continue;
        }
        std::vector<std::pair<double, long>> samples;  // time, VmRSS
        Wait_Until(30, [&] {
            samples.emplace_back(Now(), Status_KiB(game.Id(), "VmRSS"));
            return static_cast<int>(Read_Frame_Record(log).size()) == frames;
        }, 0.02);
        const std::vector<double> times = Read_Frame_Record(log);
        if (static_cast<int>(times.size()) != frames) {
            Report_Run("memory by level", run, "the six levels were not played through");
            continue;
        }
        // Level k (1-based) is on from the end of play frame 151 (k - 1) to the start of
        // play frame 151 k, in which the next one loads; a few frames are left out at each end.
        auto level_peak = [&](int k) {
            const double from = times[COUNT_DOWN_FRAMES - 1 + FRAMES_PER_LEVEL * (k - 1) + 5];
            const double to = times[COUNT_DOWN_FRAMES - 1 + FRAMES_PER_LEVEL * k - 5];
            long peak = 0;
            for (const auto& [t, rss] : samples)
                if (t >= from && t <= to) peak = std::max(peak, rss);
            return peak;
        };
        std::string levels;
        for (int k = 1; k <= 5; ++k) levels += " " + std::to_string(level_peak(k));
        growth.push_back(static_cast<double>(level_peak(5) - level_peak(2)));
        Report_Run("memory by level", run, "resident KiB, levels 1-5:" + levels);
    }
    return growth;
}

std::function<bool(double)> At_Most(double limit)
{
    return [limit](double v) { return v <= limit; };
}

constexpr const char* SDL_FLOOR = "  SDL floor: window and sound open, polling";
constexpr const char* ALLEGRO_FLOOR = "  Allegro floor (before): X11 mode, sleeping";

// SDL names its audio thread after the device ("SDLAudioP2").
bool Sdl_Audio_Thread(const std::string& name)
{
    return name.rfind("SDLAudio", 0) == 0;
}

// What a thread of the game is, from its name: the main thread runs the game's loop, the
// music names its refill.
std::string Thread_Role(const std::string& name)
{
    if (name == MAIN_THREAD) return "the game's loop (main thread)";
    if (Sdl_Audio_Thread(name)) return "SDL's audio thread (" + name + ")";
    if (name == "music refill") return "the music's refill";
    return "thread \"" + name + "\"";
}

// A row for each of the game's threads, by `of_thread`: the game's loop first, SDL's audio
// thread next, the rest by name.
void Add_Threads(std::vector<Figure>& figures, const std::map<std::string, std::vector<double>>& of_thread,
                 const std::string& unit, int decimals)
{
    std::vector<std::string> names;
    for (const auto& [name, samples] : of_thread) names.push_back(name);
    auto rank = [](const std::string& name) {
        return name == MAIN_THREAD ? 0 : Sdl_Audio_Thread(name) ? 1 : 2;
    };
    std::stable_sort(names.begin(), names.end(),
                     [&rank](const std::string& a, const std::string& b) { return rank(a) < rank(b); });
    for (const std::string& name : names)
        figures.push_back({"    " + Thread_Role(name), of_thread.at(name), unit, decimals, "", nullptr});
}

void Add_Idle_Menu(std::vector<Figure>& figures, const CpuFigures& menu, const std::string& at)
{
    figures.push_back({"CPU, idle menu" + at, menu.program, "% core", 2, "", nullptr});
    figures.push_back({SDL_FLOOR, menu.sdl.program, "% core", 2, "", nullptr});
    if (!menu.allegro.program.empty())
        figures.push_back({ALLEGRO_FLOOR, menu.allegro.program, "% core", 2, "", nullptr});
    figures.push_back({"  idle menu above the SDL floor", menu.above, "points", 2, "<= 2", At_Most(2)});
}

// The game and its X server beside the floors and theirs; `limit` holds the game and its
// server together above the SDL floor and its server (`with_x`), or the game's own share.
void Add_Play(std::vector<Figure>& figures, const CpuFigures& play, const std::string& at, double limit, bool with_x)
{
    const std::string target = "<= " + Format(limit, 0);
    figures.push_back({"CPU, play" + at, play.program, "% core", 2, "", nullptr});
    Add_Threads(figures, play.thread_cpu, "% core", 2);
    figures.push_back({"  its X server", play.program_x, "% core", 2, "", nullptr});
    figures.push_back({SDL_FLOOR, play.sdl.program, "% core", 2, "", nullptr});
    figures.push_back({"  the SDL floor's X server", play.sdl.program_x, "% core", 2, "", nullptr});
    if (!play.allegro.program.empty()) {
        figures.push_back({ALLEGRO_FLOOR, play.allegro.program, "% core", 2, "", nullptr});
        figures.push_back({"  the Allegro floor's X server", play.allegro.program_x, "% core", 2, "", nullptr});
    }
    figures.push_back({"  play above the SDL floor", play.above, "points", 2, with_x ? "" : target,
                       with_x ? nullptr : At_Most(limit)});
    figures.push_back({"  play and X server above the SDL floor's", play.above_with_x, "points", 2,
                       with_x ? target : "", with_x ? At_Most(limit) : nullptr});
}

void Add_Switches(std::vector<Figure>& figures, const CpuFigures& cpu, const std::string& what, double limit)
{
    figures.push_back({"context switches, " + what + ", all threads", cpu.switches, "/s", 0,
                       "<= " + Format(limit, 0), At_Most(limit)});
    Add_Threads(figures, cpu.thread_switches, "/s", 0);
    figures.push_back({"  SDL floor beside it, all threads", cpu.sdl.switches, "/s", 0, "", nullptr});
    if (!cpu.allegro.switches.empty())
        figures.push_back({"  Allegro floor beside it, all threads", cpu.allegro.switches, "/s", 0, "", nullptr});
}

struct ReplayFigures
{
    std::vector<double> verify_per_mb, verify_game, list_ms;
};

// The replays of the command line, each run a program of its own from a game folder of the
// built data, timed by the CPU it takes (all its threads): --verify of a file of one-byte
// frames (the most play its size can ask for), per megabyte; --verify of a whole game the
// pilot played; --replays with a hundred kept files. A practice game's replay is checked too.
ReplayFigures Measure_Replays(const Options& options)
{
    ReplayFigures result;
    RunFolder folder(options.built_game, false);
    // Runs `program` with `arguments` in the game folder; its CPU seconds, or a negative
    // number when it did not end with `status`.
    auto run = [&folder](const std::string& program, const std::vector<std::string>& arguments, int status) {
        Child child(program, arguments, folder, "");
        int ended = 0;
        double cpu = 0;
        return child.Wait(ended, cpu) && ended == status ? cpu : -1.0;
    };
    if (run(options.replay_maker, {".", "."}, 0) < 0) {
        Report_Run("replays", 0, "the replays could not be made");
        return result;
    }
    // Not a figure: a practice game's replay, which starts at its own level, plays back to its end.
    if (run(options.game, {"--replay", "practice.sfr", "--verify"}, 0) < 0)
        Report_Run("replays", 0, "the pilot's practice game from level 4 did not verify");
    const double longest_mb =
        static_cast<double>(std::filesystem::file_size(folder.Game() + "/longest.sfr")) / (1 << 20);
    for (int r = 1; r <= options.runs; ++r) {
        // The frames of nothing held go their own way from the first: the verdict is "differs".
        const double longest = run(options.game, {"--replay", "longest.sfr", "--verify"}, 1);
        const double game = run(options.game, {"--replay", "real.sfr", "--verify"}, 0);
        const double list = run(options.game, {"--replays"}, 0);
        if (longest < 0 || game < 0 || list < 0) {
            Report_Run("replays", r, "a command did not end as it should");
            continue;
        }
        result.verify_per_mb.push_back(longest / longest_mb);
        result.verify_game.push_back(game);
        result.list_ms.push_back(list * 1000);
        Report_Run("replays", r, "--verify " + Format(result.verify_per_mb.back(), 1) + " s per MB, a game " +
                                     Format(game, 2) + " s; --replays " + Format(result.list_ms.back(), 1) + " ms");
    }
    return result;
}

Options Parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--game") o.game = value;
        else if (flag == "--built-game") o.built_game = value;
        else if (flag == "--sdl-floor") o.sdl_floor = value;
        else if (flag == "--floor") o.floor = value;
        else if (flag == "--frame-clock") o.frame_clock = value;
        else if (flag == "--replay-maker") o.replay_maker = value;
        else if (flag == "--micro") o.micro = value;
        else if (flag == "--runs") o.runs = std::max(1, std::atoi(value.c_str()));
        else if (flag == "--only") o.only = value;
        else throw std::runtime_error("unknown option " + flag);
    }
    if (o.game.empty() || o.built_game.empty() || o.sdl_floor.empty() || o.floor.empty() || o.frame_clock.empty() ||
        o.replay_maker.empty())
        throw std::runtime_error("usage: stratofire_program_bench --game GAME --built-game DIR --sdl-floor FLOOR "
                                 "--floor FLOOR --frame-clock GAME2 --replay-maker MAKER [--micro JSON] [--runs N] "
                                 "[--only GROUP]");
    // The programs run from folders of their own.
    for (std::string* path : {&o.game, &o.built_game, &o.sdl_floor, &o.floor, &o.frame_clock, &o.replay_maker})
        *path = std::filesystem::absolute(*path).string();
    return o;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const Options options = Parse(argc, argv);
        std::vector<Figure> figures;
        if (!options.micro.empty()) Add_Micro_Figures(options, figures);

        std::fprintf(stderr, "Whole-program runs (%d each):\n", options.runs);
        if (options.Wants("start-up")) {
            const std::vector<double> plain = Measure_Start_Up(options);
            figures.push_back({"start-up: exec to the first non-black menu frame", plain, "ms", 1, "< 150 ms",
                               [](double v) { return v < 150; }});
            // Each name is named on the terminal: that must cost time in proportion to the file.
            const double plain_median = plain.empty() ? 0 : Median(plain);
            figures.push_back({"  with a settings file of 7,000 unknown names",
                               Measure_Start_Up(options, "start-up, 7,000 names", Unknown_Names_Settings(7000)), "ms",
                               1, "< plain + 100 ms",
                               [plain_median](double v) { return plain_median > 0 && v < plain_median + 100; }});
        }

        std::vector<double> peak_mib;
        if (options.Wants("menu")) {
            const CpuFigures menu = Measure_Cpu(options, false, true);
            Add_Idle_Menu(figures, menu, " (its loop sound playing)");
            Add_Switches(figures, menu, "idle menu", 200);
        }
        if (options.Wants("play")) {
            const CpuFigures play = Measure_Cpu(options, true, true);
            Add_Play(figures, play, " (music, shots and hits sounding)", 2, true);
            Add_Switches(figures, play, "play", 300);
            for (double kib : play.peak_kib) peak_mib.push_back(kib / 1024);
        }

        if (options.Wants("pacing")) {
            const PacingFigures pacing = Measure_Pacing(options);
            figures.push_back({"frame interval over 30 s of play, mean", pacing.mean_ms, "ms", 2, "16 to 17",
                               [](double v) { return v >= 16 && v <= 17; }});
            figures.push_back({"frame interval, 99th percentile", pacing.p99_ms, "ms", 1, "<= 20",
                               [](double v) { return v <= 20; }});
            figures.push_back({"frame interval, longest", pacing.longest_ms, "ms", 1, "", nullptr});
            figures.push_back({"  floor: bare frame clock beside it, mean", pacing.floor_mean_ms, "ms", 2, "",
                               nullptr});
            figures.push_back({"  floor: bare frame clock, 99th percentile", pacing.floor_p99_ms, "ms", 1, "",
                               nullptr});
            figures.push_back({"  floor: machine clock (no library), mean", pacing.machine_mean_ms, "ms", 2, "",
                               nullptr});
            figures.push_back({"  floor: machine clock, 99th percentile", pacing.machine_p99_ms, "ms", 1, "",
                               nullptr});
        }

        if (options.Wants("scaled")) {
            for (int scale : {2, 3}) {
                const std::string size = std::to_string(640 * scale) + "x" + std::to_string(480 * scale);
                const std::string at = " at " + std::to_string(scale) + "x, full screen " + size;
                Add_Idle_Menu(figures, Measure_Cpu(options, false, false, 640 * scale, 480 * scale), at);
                // At 2x the game and its X server together, as a player pays for them; 3x is held
                // to the game's own share.
                const CpuFigures play = Measure_Cpu(options, true, false, 640 * scale, 480 * scale);
                if (scale == 2) Add_Play(figures, play, at, 4, true);
                else Add_Play(figures, play, at, 10, false);
            }
            // Fit on the commonest small laptop screen: fewer pixels than 2x, held to its target.
            Add_Play(figures, Measure_Cpu(options, true, false, 1366, 768), " at fit, full screen 1366x768 (1024x768)",
                     6, false);
        }

        if (options.Wants("play"))
            figures.push_back({"peak resident memory during a game", peak_mib, "MiB", 1, "< 24 MiB",
                               [](double v) { return v < 24; }});
        if (options.Wants("levels"))
            figures.push_back({"resident memory growth, level 2 to level 5", Measure_Level_Growth(options), "KiB",
                               0, "<= 64 KiB", [](double v) { return v <= 64; }});

        if (options.Wants("replays")) {
            const ReplayFigures replays = Measure_Replays(options);
            // A frame costs what a headless frame of the game costs, its drawing included
            // (drawing moves the game on), never what the frame claims: before, a crafted 5 KB
            // took 8.8 s, 1,700 s per MB. At 40 s per MB the largest file taken (64 MiB)
            // is checked within the hour, its progress on the terminal.
            figures.push_back({"--verify, a megabyte of one-byte frames (CPU)", replays.verify_per_mb, "s", 1,
                               "< 40 s", [](double v) { return v < 40; }});
            // A whole game of the pilot (seed 1, about 70 s of play): its verdict at once.
            figures.push_back({"--verify, a whole game played by the pilot (CPU)", replays.verify_game, "s", 2,
                               "< 1 s", [](double v) { return v < 1; }});
            // Headers and footers only: before, one hostile kept file held it up for 15.9 s.
            figures.push_back({"--replays, a hundred kept replays (CPU)", replays.list_ms, "ms", 1, "< 100 ms",
                               [](double v) { return v < 100; }});
        }

        const bool all_met = Print_Table(figures);
        std::printf("\n%s\n", all_met ? "Every target is met." : "Some target is missed or was not measured.");
        return all_met ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "stratofire_program_bench: %s\n", e.what());
        return 2;
    }
}
