#ifndef STRATOFIRE_TOOLS_CONTENT_SOUND_SYNTH_H
#define STRATOFIRE_TOOLS_CONTENT_SOUND_SYNTH_H

#include <cmath>
#include <vector>

#include "tools/content/rng.h"

namespace content {

// A small sound synthesiser: oscillators, noise, envelopes, filters and mixing, on mono
// float buffers at the game's rate.
constexpr int RATE = 22050;
constexpr double PI = 3.14159265358979323846;
using Buffer = std::vector<float>;

inline int Samples(double seconds) { return static_cast<int>(seconds * RATE + 0.5); }
inline double Note_Hz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

enum class Wave { SINE, TRIANGLE, SAW, SQUARE };

// Band-limited (PolyBLEP) oscillator, so high notes do not turn to fizz.
class Oscillator {
public:
    explicit Oscillator(double phase = 0.0) : phase_(phase) {}
    double Next(Wave wave, double hz, double pulse_width = 0.5);

private:
    double phase_;
};

// Exponential slide from a to b over the given time, then holding b.
inline double Slide(double a, double b, double t, double time)
{
    if (t >= time) return b;
    return a * std::pow(b / a, t / time);
}

// Attack, then exponential decay with time constant tau.
inline double Pluck(double t, double attack, double tau)
{
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

// Attack-decay-sustain-release for a note held for `held` seconds.
double Adsr(double t, double held, double attack, double decay, double sustain, double release);

// State-variable filter (Chamberlin), cutoff and resonance may change per sample.
class Filter {
public:
    struct Out {
        double low, band, high;
    };
    Out Run(double x, double cutoff_hz, double q);
    double Low(double x, double cutoff_hz, double q = 0.7) { return Run(x, cutoff_hz, q).low; }
    double Band(double x, double cutoff_hz, double q = 0.7) { return Run(x, cutoff_hz, q).band; }
    double High(double x, double cutoff_hz, double q = 0.7) { return Run(x, cutoff_hz, q).high; }

private:
    double low_ = 0, band_ = 0;
};

class Noise {
public:
    explicit Noise(uint64_t seed) : rng_(seed) {}
    double White() { return rng_.Signed(); }

private:
    Rng rng_;
};

// Adds src into dst from sample offset, scaled; dst grows if needed.
void Mix(Buffer& dst, const Buffer& src, int offset, double gain = 1.0);
// The same, wrapping around the end: for sounds that loop.
void Mix_Circular(Buffer& dst, const Buffer& src, int offset, double gain = 1.0);

double Peak(const Buffer& b);
// Root mean square of the loudest 100 ms of the buffer, weighted towards what the ear hears.
double Loudest_Rms(const Buffer& b);
// Scales to a loudness target without letting the peak pass max_peak.
void Level(Buffer& b, double target_rms, double max_peak);
void Soft_Clip(Buffer& b, double drive);
// Short fades at both ends so a one-shot sound starts and stops without a click.
void Fade_Ends(Buffer& b, double in_seconds, double out_seconds);

}

#endif
