#ifndef STRATOFIRE_BENCH_PROGRAM_MEASURED_PROGRAM_H
#define STRATOFIRE_BENCH_PROGRAM_MEASURED_PROGRAM_H

// Starting a measured program in surroundings of its own, and reading its cost from /proc.

#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

// A scratch folder for one run, removed with everything in it when this goes. It holds a
// home folder, where the player's settings and scores are looked for, and a game folder:
// the built game's pictures and sounds (linked) with its own levels or six empty ones, won
// one after the other without a shot, and a settings file sending the picture through the
// window's surface, whatever the machine offers. Sound goes through SDL's disk driver into
// a file here, paced as a sound card is. Scores the game writes stay here.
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
    // The settings file of the game folder; more can be written after its first lines.
    std::string Settings() const { return Game() + "/stratofire.cfg"; }
    // The variables a program run here is given: its home, its settings' and data's places,
    // its sound device.
    std::map<std::string, std::string> Environment() const;

private:
    std::string root_;
};

// A program started in the game folder of `folder`, with its environment and DISPLAY (none
// when empty), its output discarded. Ended, by its id, when this goes: SIGTERM, then
// SIGKILL if it lingers.
class Child
{
public:
    Child(const std::string& program, const std::vector<std::string>& arguments, const RunFolder& folder,
          const std::string& display);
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

// What a thread has taken so far: its context switches, voluntary and not (how often it
// woke the machine), and its CPU time, utime + stime, in seconds.
struct ThreadUseTYPE
{
    long switches = 0;
    double cpu_seconds = 0;
};

// The use of each thread the process has now, summed by the thread's name
// (/proc/PID/task/TID/comm); the main thread is named MAIN_THREAD, whatever its own name is.
std::map<std::string, ThreadUseTYPE> Thread_Use(pid_t pid);
inline const char* const MAIN_THREAD = "(main)";

// A "Vm..." field of /proc/PID/status (VmHWM, VmRSS) in KiB; -1 when it cannot be read.
long Status_KiB(pid_t pid, const std::string& field);

// The frame boundaries stratofire_frame_clock has recorded in `path` so far, in seconds of
// CLOCK_MONOTONIC; empty while there is no record.
std::vector<double> Read_Frame_Record(const std::string& path);

// CLOCK_MONOTONIC in seconds: the clock the frame recorder uses too.
double Now();

void Sleep_Seconds(double seconds);

#endif
