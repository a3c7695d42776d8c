#ifndef STRATOFIRE_TESTS_E2E_SOUND_CAPTURE_H
#define STRATOFIRE_TESTS_E2E_SOUND_CAPTURE_H

// The game's real audio output, written by ALSA's file plugin into a WAV file while
// the game runs. The file grows as the driver feeds the null device, which is faster
// than real time, so positions in it are taken as marks at moments of the test
// ("the audio written so far") rather than computed from the clock.

#include <string>
#include <vector>

class SoundCapture {
public:
    explicit SoundCapture(std::string wav_path) : path_(std::move(wav_path)) {}
    const std::string& Path() const { return path_; }

    // The ALSA configuration that routes the default device into this file.
    std::string Asoundrc() const;

    // Sample frames written so far (0 before the game opens the device).
    long Mark() const;
    int Rate() const;   // frames per second of the capture; 0 before the header is there

    // For each window of `window_ms` from frame `from` to frame `to` (or the end), whether
    // it holds sound: an AC level (RMS about its own mean) above the threshold.
    std::vector<bool> Activity(long from, long to, int window_ms) const;
    // Fraction of the windows in [from, to) that hold sound.
    double Active_Fraction(long from, long to, int window_ms = 50) const;
    // The first frame at or after `from` that starts a window with sound; -1 if none.
    long First_Sound(long from, int window_ms = 20) const;

private:
    struct Format {
        int channels = 0, bits = 0, rate = 0;
        long data_offset = 0;
    };
    bool Read_Format(Format& format) const;
    std::string path_;
};

// The length of a WAV file's sound in seconds, read from its header (0 if unreadable).
double Wav_Seconds(const std::string& path);

#endif
