/*
 * Sets up a scratch folder for one run, starts a program inside it with `fork` and `execv`, and
 * later ends and reaps that program. It also reads the program's cost from /proc and reads the
 * frame times the recorder keeps in its shared file. A `Child`'s `reaped_` flag is shared by
 * `Wait`, `Running` and the destructor, so the process is reaped only once. The /proc readers work
 * only while the process has not yet been reaped, because its /proc entry goes away once it is.
 */
#include "benchmarks/program/measured_program.h"

#include <atomic>
#include <chrono>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The number of empty levels written when `empty_levels` is set.
constexpr int NUM_LEVELS = 6;

// An empty `text` still creates the file. Any stream failure after the write throws.
void Write_File(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

} // namespace

RunFolder::RunFolder(const std::string& built_game, bool empty_levels)
{
    std::string pattern = (fs::temp_directory_path() / "stratofire-bench-XXXXXX").string();
    // `mkdtemp` fills in the XXXXXX of `pattern` in place, so `root_` takes the name it made.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
    root_ = pattern;

    fs::create_directories(Home());

    const fs::path game = Game();
    fs::create_directories(game);
    // The path a machine without a graphics card takes anyway; with one, an X server of
    // its own would give SDL's renderer nothing but a software OpenGL.
    Write_File(Settings(), "[display]\nrenderer = software\n");
    // The link targets are made absolute, so a relative `built_game` is resolved against the
    // current folder at construction and the links still resolve from inside the scratch folder.
    fs::create_directory_symlink(fs::absolute(fs::path(built_game) / "images"), game / "images");
    fs::create_directory_symlink(fs::absolute(fs::path(built_game) / "sound"), game / "sound");
    if (!empty_levels) {
        fs::create_directory_symlink(fs::absolute(fs::path(built_game) / "levels"), game / "levels");
        return;
    }
    // Each empty level holds "0\n". `level_names.dat` holds the count and then each path, so six
    // levels give "6\nlevels/empty1.dat\n…levels/empty6.dat\n".
    fs::create_directories(game / "levels");
    std::string names = std::to_string(NUM_LEVELS) + "\n";
    for (int i = 1; i <= NUM_LEVELS; ++i) {
        const std::string level = "levels/empty" + std::to_string(i) + ".dat";
        Write_File(game / level, "0\n");
        names += level + "\n";
    }
    Write_File(game / "levels/level_names.dat", names);
}

std::map<std::string, std::string> RunFolder::Environment() const
{
    // An empty XDG_DATA_HOME counts as unset: the scores go under this home too.
    return {{"HOME", Home()},
            {"XDG_CONFIG_HOME", Home() + "/.config"},
            {"XDG_DATA_HOME", ""},
            {"XDG_CONFIG_DIRS", File("xdg")},
            {"SDL_AUDIODRIVER", "disk"},
            {"SDL_DISKAUDIOFILE", File("sound.raw")}};
}

RunFolder::~RunFolder()
{
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

Child::Child(const std::string& program, const std::vector<std::string>& arguments, const RunFolder& folder,
             const std::string& display)
{
    // The place and environment are worked out in the parent before the fork.
    const std::string place = folder.Game();
    const std::map<std::string, std::string> environment = folder.Environment();
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        // The /dev/null descriptor stays open in the child after it is duplicated.
        int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);  // SDL's disk driver announces itself there
        // A failed `chdir` exits with 126 and a failed `execv` with 127, and `Wait` reports those
        // as the status.
        if (chdir(place.c_str()) != 0) _exit(126);
        // `DISPLAY` is set before the folder's variables. The map has no `DISPLAY`, so this value
        // is the one that stays.
        if (display.empty()) unsetenv("DISPLAY");
        else setenv("DISPLAY", display.c_str(), 1);
        for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> argv;
        // The pointers point into `words`, which lives until `execv` replaces the process.
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
}

Child::~Child()
{
    if (pid_ <= 0 || reaped_) return;
    kill(pid_, SIGTERM);
    // Up to 200 polls 10 ms apart, about two seconds, before SIGKILL. The blocking `waitpid` after
    // SIGKILL then reaps it.
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
        Sleep_Seconds(0.01);
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

bool Child::Wait(int& status, double& cpu_seconds)
{
    if (reaped_) return false;
    int how = 0;
    struct rusage usage{};
    // On failure `reaped_` stays false and `status` and `cpu_seconds` are left untouched.
    if (wait4(pid_, &how, 0, &usage) != pid_) return false;
    reaped_ = true;
    status = WIFEXITED(how) ? WEXITSTATUS(how) : -1;
    // `wait4` gives the child's own usage, all its threads together. For example, user 1 s +
    // 400000 µs and system 0 s + 700000 µs give 1 + 1.1 = 2.1 s.
    cpu_seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                  static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return true;
}

bool Child::Running()
{
    if (reaped_) return false;
    // Reaping here discards the exit status, so a later `Wait` returns false.
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) reaped_ = true;
    return !reaped_;
}

namespace {

// utime + stime of a /proc stat file, in seconds; -1 when it cannot be read.
double Stat_Cpu_Seconds(const fs::path& stat)
{
    std::ifstream in(stat);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name in parentheses may hold spaces: fields are counted after it.
    size_t close = text.rfind(')');
    // An unreadable file leaves `text` empty, so no ')' is found and the result is -1.
    if (close == std::string::npos) return -1;
    // Skipping ") " makes the first field read field 3. Fields 14 and 15 are utime and stime in
    // clock ticks, so 250 + 50 ticks at 100 ticks a second give 3.0 s. If the fields end before
    // 14, the result is 0, not -1.
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int number = 3; fields >> field; ++number) {
        if (number == 14) utime = std::atof(field.c_str());
        if (number == 15) {
            stime = std::atof(field.c_str());
            break;
        }
    }
    return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

} // namespace

double Cpu_Seconds(pid_t pid)
{
    return Stat_Cpu_Seconds("/proc/" + std::to_string(pid) + "/stat");
}

std::map<std::string, ThreadUseTYPE> Thread_Use(pid_t pid)
{
    std::map<std::string, ThreadUseTYPE> use;
    const std::string process = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    // With the error-code form, a process already gone gives an empty map instead of a throw.
    for (const fs::directory_entry& task : fs::directory_iterator(process, error)) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        // The main thread's task id equals the process id.
        if (task.path().filename() == std::to_string(pid)) name = MAIN_THREAD;
        // Threads with the same name add into one entry.
        ThreadUseTYPE& thread = use[name];
        std::ifstream in(task.path() / "status");
        std::string line;
        while (std::getline(in, line))
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                thread.switches += std::atol(line.c_str() + line.find(':') + 1);
        // Clamping turns the -1 of a stat file that cannot be read into 0, so such a thread adds
        // no CPU time.
        thread.cpu_seconds += std::max(0.0, Stat_Cpu_Seconds(task.path() / "stat"));
    }
    return use;
}

long Status_KiB(pid_t pid, const std::string& field)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, field.size() + 1, field + ":") == 0) return std::atol(line.c_str() + field.size() + 1);
    return -1;
}

std::vector<double> Read_Frame_Record(const std::string& path)
{
    std::vector<double> times;
    int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) return times;
    struct stat info;
    // A file smaller than the count slot is not mapped.
    void* region = fstat(fd, &info) == 0 && info.st_size >= static_cast<off_t>(sizeof(long long))
                       ? mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_SHARED, fd, 0)
                       : MAP_FAILED;
    close(fd);
    if (region == MAP_FAILED) return times;
    // The writer stores each count after its time: the count is read first.
    const auto* slots = static_cast<const std::atomic<long long>*>(region);
    const long long slot_count = info.st_size / static_cast<off_t>(sizeof(long long));
    // The acquire load pairs with the recorder's release store of the count. The min keeps a count
    // larger than the file's slots from reading past the mapping.
    const long long count = std::min(slots[0].load(std::memory_order_acquire), slot_count - 1);
    for (long long i = 0; i < count; ++i)
        times.push_back(static_cast<double>(slots[1 + i].load(std::memory_order_relaxed)) * 1e-9);
    munmap(region, static_cast<size_t>(info.st_size));
    return times;
}

double Now()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void Sleep_Seconds(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}
