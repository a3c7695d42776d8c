#ifndef STRATOFIRE_TESTS_E2E_SOUND_CAPTURE_H
#define STRATOFIRE_TESTS_E2E_SOUND_CAPTURE_H

// The game's real audio output, written by SDL's disk driver into a file while the game
// runs: the device's own format (16-bit stereo at 44.1 kHz, as the game opens it), at the
// pace of a real card. Positions in it are taken as marks at moments of the test ("the
// audio written so far") rather than computed from the clock.

#include <map>
#include <string>
#include <vector>

class SoundCapture {
public:
    explicit SoundCapture(std::string wav_path) : path_(std::move(wav_path)) {}
    const std::string& Path() const { return path_; }

    static constexpr int RATE = 44100;       // frames per second of the capture
    static constexpr int FRAME_BYTES = 4;    // two 16-bit channels

    // The environment that routes the game's sound into this file.
    std::map<std::string, std::string> Environment() const;

    // Sample frames written so far (0 before the game opens the device).
    long Mark() const;
    int Rate() const { return RATE; }

    // For each window of `window_ms` from frame `from` to frame `to` (or the end), whether
    // it holds sound: an AC level (RMS about its own mean) above the threshold.
    std::vector<bool> Activity(long from, long to, int window_ms) const;
    // Fraction of the windows in [from, to) that hold sound.
    double Active_Fraction(long from, long to, int window_ms = 50) const;
    // The first frame at or after `from` that starts a window with sound; -1 if none.
    long First_Sound(long from, int window_ms = 20) const;

private:
    std::string path_;
};

// The length of a WAV file's sound in seconds, read from its header (0 if unreadable).
double Wav_Seconds(const std::string& path);

#endif
