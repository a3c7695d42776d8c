#ifndef STRATOFIRE_BENCH_PROGRAM_MEASURED_PROGRAM_H
#define STRATOFIRE_BENCH_PROGRAM_MEASURED_PROGRAM_H

// Starting a measured program in surroundings of its own, and reading its cost from /proc.

#include <string>
#include <sys/types.h>
#include <vector>

// A scratch folder for one run, removed with everything in it when this goes. It holds a
// home folder whose .asoundrc turns ALSA's default device into a WAV writer, so the
// program plays its sound as on a sound card, and a game folder: the built game's pictures
// and sounds (linked) with its own levels or six empty ones, won one after the other
// without a shot. Scores the game writes stay here.
class RunFolder
{
public:
    RunFolder(const std::string& built_game, bool empty_levels);
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    std::string Home() const { return root_ + "/home"; }
    std::string Game() const { return root_ + "/game"; }
    std::string File(const std::string& name) const { return root_ + "/" + name; }

private:
    std::string root_;
};

// A program started with DISPLAY and HOME of its own in `folder`, its output discarded.
// Ended, by its id, when this goes: SIGTERM, then SIGKILL if it lingers.
class Child
{
public:
    Child(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder,
          const std::string& display, const std::string& home);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t Id() const { return pid_; }
    bool Running();
    // Waits for the program to end: its exit status (-1 when a signal ended it) and the CPU
    // time it took, all threads. False when it was already reaped.
    bool Wait(int& status, double& cpu_seconds);

private:
    pid_t pid_ = -1;
    bool reaped_ = false;
};

// CPU time of the whole process, all threads: utime + stime, in seconds.
double Cpu_Seconds(pid_t pid);

// Context switches of the whole process so far, voluntary and not, summed over the threads
// it has now: how often it woke the machine. A thread that ends between two readings takes
// its own away, so read it over a stretch in which the program keeps its threads.
long Context_Switches(pid_t pid);

// A "Vm..." field of /proc/PID/status (VmHWM, VmRSS) in KiB; -1 when it cannot be read.
long Status_KiB(pid_t pid, const std::string& field);

// The frame boundaries stratofire_frame_clock has recorded in `path` so far, in seconds of
// CLOCK_MONOTONIC; empty while there is no record.
std::vector<double> Read_Frame_Record(const std::string& path);

// CLOCK_MONOTONIC in seconds: the clock the frame recorder uses too.
double Now();

void Sleep_Seconds(double seconds);

#endif
