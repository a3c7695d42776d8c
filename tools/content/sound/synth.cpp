/*
 * Builds and processes mono sound buffers one sample at a time. Oscillator::Next moves a phase
 * through [0, 1) by hz / RATE per call and rounds off the saw and square jumps with Poly_Blep.
 * Adsr shapes a note's level, and Filter::Run shapes its tone. Mix, Mix_Circular, Level, Soft_Clip
 * and Fade_Ends then act on whole buffers, with Level scaling by what Loudest_Rms and Peak
 * measure. Oscillator and Filter keep state between calls, so each needs its samples in order.
 */
#include "tools/content/sound/synth.h"

#include <algorithm>

namespace content {
namespace {

// The correction for a jump at the phase wrap, over one step on each side. It runs from −1 at t =
// 0 up to 0 at t = dt (t = dt/2 gives −0.25), and from 0 up to 1 as t nears 1.
double Poly_Blep(double t, double dt)
{
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}

double Oscillator::Next(Wave wave, double hz, double pulse_width)
{
    double dt = hz / RATE;
    // Pitches above 0.45 × 22050 ≈ 9922 Hz play at that step. It also keeps the regions t < dt and
    // t > 1 − dt from overlapping.
    if (dt > 0.45) dt = 0.45;
    double value = 0.0;
    switch (wave) {
    case Wave::SINE:
        value = std::sin(2 * PI * phase_);
        break;
    case Wave::SAW:
        // At phase 0 this gives −1 − (−1) = 0, and just before the wrap about 1 − 1 = 0, so the
        // drop lands midway.
        value = 2.0 * phase_ - 1.0 - Poly_Blep(phase_, dt);
        break;
    case Wave::SQUARE: {
        // The phase shifted so that the falling edge at phase_ = pulse_width wraps here. For
        // example, width 0.25 at phase 0.25 gives p2 = 1.0, which wraps to 0.
        double p2 = phase_ + (1.0 - pulse_width);
        if (p2 >= 1.0) p2 -= 1.0;
        value = (phase_ < pulse_width ? 1.0 : -1.0) + Poly_Blep(phase_, dt) - Poly_Blep(p2, dt);
        value -= 2.0 * pulse_width - 1.0;  // a narrow pulse carries a constant offset: take it out
        break;
    }
    case Wave::TRIANGLE:
        // Its harmonics fall off fast enough to need no band-limiting at these pitches.
        value = 4.0 * std::fabs(phase_ - 0.5) - 1.0;
        break;
    }
    phase_ += dt;
    // A single subtraction is enough because dt never exceeds 0.45.
    if (phase_ >= 1.0) phase_ -= 1.0;
    return value;
}

double Adsr(double t, double held, double attack, double decay, double sustain, double release)
{
    double level;
    if (t < attack)
        level = t / attack;
    else if (t < attack + decay)
        level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
    else
        level = sustain;
    // Release starts from the level at the moment of release, not from sustain. With attack 0.1
    // and held 0.05, hold_level is 0.5; with release 0.2, t = 0.15 gives r = 0.5 and a level of
    // 0.25.
    if (t > held) {
        double hold_level = held < attack ? held / attack
                                          : (held < attack + decay ? 1.0 - (1.0 - sustain) * (held - attack) / decay
                                                                   : sustain);
        double r = (t - held) / release;
        level = r >= 1.0 ? 0.0 : hold_level * (1.0 - r);
    }
    return level;
}

Filter::Out Filter::Run(double x, double cutoff_hz, double q)
{
    // Two passes at twice the rate keep the filter stable up to high cutoffs.
    double f = 2.0 * std::sin(PI * std::min(cutoff_hz, RATE * 0.3) / (2.0 * RATE));
    // Damping is 1/q, with q floored at 0.5, so damping never exceeds 2. At 6615 Hz, f =
    // 2·sin(0.3π/2) ≈ 0.91.
    double damp = 1.0 / std::max(q, 0.5);
    // Only the last pass's high output is returned. low_ and band_ carry over to the next sample.
    double high = 0;
    for (int pass = 0; pass < 2; ++pass) {
        low_ += f * band_;
        high = x - low_ - damp * band_;
        band_ += f * high;
    }
    return Out{low_, band_, high};
}

void Mix(Buffer& dst, const Buffer& src, int offset, double gain)
{
    if (dst.size() < src.size() + offset) dst.resize(src.size() + offset, 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[offset + i] += static_cast<float>(src[i] * gain);
}

void Mix_Circular(Buffer& dst, const Buffer& src, int offset, double gain)
{
    const size_t n = dst.size();
    // Brings any offset, negative ones included, into [0, n). For example, −3 with n = 100 gives
    // 97.
    size_t at = static_cast<size_t>(((offset % static_cast<int>(n)) + static_cast<int>(n)) % static_cast<int>(n));
    for (size_t i = 0; i < src.size(); ++i) {
        dst[at] += static_cast<float>(src[i] * gain);
        if (++at == n) at = 0;
    }
}

double Peak(const Buffer& b)
{
    double p = 0;
    for (float v : b) p = std::max(p, static_cast<double>(std::fabs(v)));
    return p;
}

double Loudest_Rms(const Buffer& b)
{
    // Measured through a high-pass: deep rumble adds little to how loud a sound seems.
    Filter weight;
    // The window is 2205 samples. Before it fills, the mean is over the i + 1 samples seen so far.
    const size_t window = static_cast<size_t>(Samples(0.1));
    std::vector<double> w(b.size());
    for (size_t i = 0; i < b.size(); ++i) w[i] = weight.High(b[i], 250, 0.7);
    double best = 0, sum = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        sum += w[i] * w[i];
        if (i >= window) sum -= w[i - window] * w[i - window];
        size_t count = std::min(i + 1, window);
        best = std::max(best, sum / count);
    }
    // The running subtraction can leave a tiny negative from rounding.
    return std::sqrt(std::max(best, 0.0));
}

void Level(Buffer& b, double target_rms, double max_peak)
{
    double rms = Loudest_Rms(b), peak = Peak(b);
    // A silent buffer is left as it is.
    if (rms <= 0 || peak <= 0) return;
    // Takes the smaller gain. For example, rms 0.1 aiming at 0.2 allows 2, but peak 0.6 with a 0.9
    // limit allows 1.5, so 1.5 is used.
    double gain = std::min(target_rms / rms, max_peak / peak);
    for (float& v : b) v = static_cast<float>(v * gain);
}

void Soft_Clip(Buffer& b, double drive)
{
    // Dividing by tanh(drive) keeps ±1 at ±1. With drive 2, a sample of 0.5 becomes 0.762 / 0.964
    // ≈ 0.79.
    double norm = std::tanh(drive);
    for (float& v : b) v = static_cast<float>(std::tanh(v * drive) / norm);
}

void Fade_Ends(Buffer& b, double in_seconds, double out_seconds)
{
    size_t in = static_cast<size_t>(Samples(in_seconds)), out = static_cast<size_t>(Samples(out_seconds));
    // A linear ramp: the first sample becomes 0 and sample in − 1 keeps (in − 1)/in. On a short
    // buffer, both fades apply to the same samples.
    for (size_t i = 0; i < in && i < b.size(); ++i) b[i] = static_cast<float>(b[i] * (static_cast<double>(i) / in));
    for (size_t i = 0; i < out && i < b.size(); ++i)
        b[b.size() - 1 - i] = static_cast<float>(b[b.size() - 1 - i] * (static_cast<double>(i) / out));
}

}
