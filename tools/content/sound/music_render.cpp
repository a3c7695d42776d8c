/*
 * Renders the score into one seamless stereo loop. Each note becomes a short mono voice from a
 * per-instrument synth. Voices are placed by start step with an equal-power pan into left and
 * right buffers that wrap at LOOP_FRAMES. Lead notes go to their own bus, which gets a circular
 * ping-pong echo before joining both channels. The sum is centered on zero, scaled so the louder
 * channel peaks at 0.85 of full scale, and rounded to 16-bit. All drum noise comes from one seeded
 * Noise drawn in score order, so the same score always gives the same frames, while reordering the
 * notes changes the drum samples.
 */
#include "tools/content/sound/music_render.h"

#include <algorithm>
#include <cmath>

#include "tools/content/sound/synth.h"

namespace content {
namespace {

// Seconds per sixteenth: at the header's 22050 Hz this is 2048 / 22050, about 0.093 s.
constexpr double STEP_SECONDS = static_cast<double>(FRAMES_PER_STEP) / RATE;

Buffer Lead(const Note& n)
{
    // Lead notes sound for 92% of their written length, and the buffer adds 0.25 s so the 0.12 s
    // release is not cut. Vibrato depth is zero until 0.15 s and ramps to 0.8% by 0.4 s, so short
    // notes stay steady. The square's pulse width wanders between 0.15 and 0.45.
    double held = n.length * STEP_SECONDS * 0.92;
    Buffer b(Samples(held + 0.25));
    Oscillator o, o2, vib, pwm;
    Filter f;
    double hz = Note_Hz(n.midi);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / RATE;
        double depth = std::clamp((t - 0.15) / 0.25, 0.0, 1.0) * 0.008;
        double pitch = hz * (1.0 + depth * vib.Next(Wave::SINE, 5.8));
        double width = 0.3 + 0.15 * pwm.Next(Wave::SINE, 0.7);
        double v = 0.7 * o.Next(Wave::SQUARE, pitch, width) + 0.3 * o2.Next(Wave::SAW, pitch * 1.003);
        v = f.Low(v, 3600, 0.8);
        b[i] = static_cast<float>(v * Adsr(t, held, 0.006, 0.12, 0.7, 0.12) * n.velocity);
    }
    return b;
}

Buffer Bass(const Note& n)
{
    // Bass is cut to 80% of its length for a detached line. Its filter starts near 2100 Hz and
    // falls toward 300 Hz with a 0.05 s time constant, which makes each attack bright.
    double held = n.length * STEP_SECONDS * 0.8;
    Buffer b(Samples(held + 0.06));
    Oscillator o, sub;
    Filter f;
    double hz = Note_Hz(n.midi);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / RATE;
        double v = o.Next(Wave::SAW, hz) + 0.6 * sub.Next(Wave::SINE, hz);
        v = f.Low(v, 300 + 1800 * std::exp(-t / 0.05), 1.6);
        b[i] = static_cast<float>(v * Adsr(t, held, 0.003, 0.08, 0.65, 0.04) * n.velocity);
    }
    return b;
}

Buffer Arp(const Note& n)
{
    // Arp notes ignore their written length: each one is a fixed 1.6 steps long with a plucked
    // envelope.
    Buffer b(Samples(STEP_SECONDS * 1.6));
    Oscillator o;
    Filter f;
    double hz = Note_Hz(n.midi);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / RATE;
        double v = f.Low(o.Next(Wave::SQUARE, hz, 0.2), 2800, 0.7);
        b[i] = static_cast<float>(v * Pluck(t, 0.002, 0.05) * n.velocity);
    }
    return b;
}

Buffer Pad(const Note& n, double detune, double phase)
{
    // The pad holds its full length plus 0.5 s for the 0.45 s release. A half sine over the held
    // time lifts the cutoff from 1100 Hz to 1500 Hz at mid-note and back.
    double held = n.length * STEP_SECONDS;
    Buffer b(Samples(held + 0.5));
    Oscillator a(phase), c(phase + 0.3);
    Filter f;
    double hz = Note_Hz(n.midi);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / RATE;
        double v = a.Next(Wave::SAW, hz * (1.0 + detune)) + c.Next(Wave::SAW, hz * (1.0 - detune * 0.5));
        v = f.Low(v, 1100 + 400 * std::sin(PI * t / held), 0.7);
        b[i] = static_cast<float>(v * Adsr(t, held, 0.25, 0.3, 0.85, 0.45) * n.velocity);
    }
    return b;
}

// Each drum kind sets its own buffer length. Any other instrument falls to the default and returns
// an empty buffer. Velocity scales the finished buffer.
Buffer Drum(Instrument kind, double velocity, Noise& noise)
{
    Buffer b;
    Filter f, g;
    Oscillator o;
    switch (kind) {
    case Instrument::KICK:
        b.resize(Samples(0.3));
        for (size_t i = 0; i < b.size(); ++i) {
            double t = static_cast<double>(i) / RATE;
            double v = o.Next(Wave::SINE, Slide(160, 44, t, 0.07)) * Pluck(t, 0.001, 0.14);
            v += 0.3 * f.High(noise.White(), 2000) * Pluck(t, 0.0005, 0.004);
            b[i] = static_cast<float>(v);
        }
        break;
    case Instrument::SNARE:
        b.resize(Samples(0.25));
        for (size_t i = 0; i < b.size(); ++i) {
            double t = static_cast<double>(i) / RATE;
            double v = 0.8 * f.Band(noise.White(), 2200, 0.9) * Pluck(t, 0.001, 0.08);
            v += 0.6 * o.Next(Wave::TRIANGLE, Slide(240, 170, t, 0.03)) * Pluck(t, 0.001, 0.045);
            b[i] = static_cast<float>(v);
        }
        break;
    case Instrument::HAT:
    case Instrument::OPEN_HAT: {
        // Closed and open hats differ only in decay. The buffer is five time constants long: 0.09
        // s for HAT and 0.7 s for OPEN_HAT.
        double tau = kind == Instrument::HAT ? 0.018 : 0.14;
        b.resize(Samples(tau * 5));
        for (size_t i = 0; i < b.size(); ++i) {
            double t = static_cast<double>(i) / RATE;
            b[i] = static_cast<float>(0.7 * f.High(noise.White(), 6200, 0.8) * Pluck(t, 0.0005, tau));
        }
        break;
    }
    case Instrument::CRASH:
        b.resize(Samples(1.8));
        for (size_t i = 0; i < b.size(); ++i) {
            double t = static_cast<double>(i) / RATE;
            double w = noise.White();
            double v = 0.5 * f.High(w, 4500, 0.7) + 0.3 * g.Band(w, 6500, 1.5);
            b[i] = static_cast<float>(v * Pluck(t, 0.001, 0.55));
        }
        break;
    default:
        break;
    }
    for (float& v : b) v = static_cast<float>(v * velocity);
    return b;
}

// Equal-power pan: -1 left, +1 right.
void Place(Buffer& left, Buffer& right, const Buffer& voice, int frame, double gain, double pan)
{
    // Pan maps to an angle from 0 to π/2. Pan 0 gives the cos and sin of π/4, about 0.707 of the
    // gain on each side; pan -1 puts all of it on the left.
    double angle = (pan + 1.0) * PI / 4.0;
    Mix_Circular(left, voice, frame, gain * std::cos(angle));
    Mix_Circular(right, voice, frame, gain * std::sin(angle));
}

}

Stereo Render_Loop(const std::vector<Note>& score)
{
    Buffer left(LOOP_FRAMES, 0.0f), right(LOOP_FRAMES, 0.0f);
    Buffer lead_bus(LOOP_FRAMES, 0.0f);
    // The seed is fixed and shared by every drum hit in score order.
    Noise noise(0xD2D5ull);

    for (const Note& n : score) {
        // Step 16, the start of the second bar, begins at frame 32768. A voice longer than the
        // rest of the loop wraps to the top through Mix_Circular.
        int frame = n.step * FRAMES_PER_STEP;
        switch (n.instrument) {
        case Instrument::LEAD:
            Mix_Circular(lead_bus, Lead(n), frame, 0.20);
            break;
        case Instrument::BASS:
            Place(left, right, Bass(n), frame, 0.24, 0.0);
            break;
        case Instrument::ARP:
            Place(left, right, Arp(n), frame, 0.07, -0.45);
            break;
        case Instrument::PAD:
            // Each pad note is played twice, with opposite detune and different start phases,
            // panned wide left and right.
            Place(left, right, Pad(n, 0.004, 0.1), frame, 0.035, -0.7);
            Place(left, right, Pad(n, -0.004, 0.6), frame, 0.035, 0.7);
            break;
        case Instrument::KICK:
            Place(left, right, Drum(n.instrument, n.velocity, noise), frame, 0.42, 0.0);
            break;
        case Instrument::SNARE:
            Place(left, right, Drum(n.instrument, n.velocity, noise), frame, 0.26, 0.05);
            break;
        case Instrument::HAT:
        case Instrument::OPEN_HAT:
            Place(left, right, Drum(n.instrument, n.velocity, noise), frame, 0.12, 0.35);
            break;
        case Instrument::CRASH:
            Place(left, right, Drum(n.instrument, n.velocity, noise), frame, 0.16, -0.25);
            break;
        }
    }

    // The lead sits in the middle with a ping-pong echo a dotted eighth behind. The echo is
    // run around the loop a few times so its feedback at the top matches the end.
    const int delay = 3 * FRAMES_PER_STEP;
    // Both echo lines are indexed circularly: sample i reads the sample j three steps earlier,
    // wrapping to the loop's end when i is below the delay. In the first pass those wrapped reads
    // see zeros. Repeating the pass four times carries the tail from the loop's end into its
    // start. Left takes the dry lead plus right's echo, and right takes left's, so each round trip
    // feeds back 0.35 × 0.35.
    Buffer echo_l(LOOP_FRAMES, 0.0f), echo_r(LOOP_FRAMES, 0.0f);
    for (int pass = 0; pass < 4; ++pass)
        for (int i = 0; i < LOOP_FRAMES; ++i) {
            int j = (i - delay + LOOP_FRAMES) % LOOP_FRAMES;
            echo_l[i] = static_cast<float>(0.30 * lead_bus[j] + 0.35 * echo_r[j]);
            echo_r[i] = static_cast<float>(0.35 * echo_l[j]);
        }
    for (int i = 0; i < LOOP_FRAMES; ++i) {
        // The dry lead goes equally to both sides, with the echoes added at 0.6.
        left[i] += lead_bus[i] + echo_l[i] * 0.6f;
        right[i] += lead_bus[i] + echo_r[i] * 0.6f;
    }

    // Take out any constant offset (a circular-safe correction), then set the level.
    for (Buffer* channel : {&left, &right}) {
        // Subtracting the mean shifts every frame by the same amount, so the seam between end and
        // start is unchanged.
        double mean = 0;
        for (float v : *channel) mean += v;
        mean /= LOOP_FRAMES;
        for (float& v : *channel) v = static_cast<float>(v - mean);
    }
    double peak = std::max(Peak(left), Peak(right));
    // One gain for both channels puts the louder peak at 0.85 and keeps the stereo balance before
    // the int16 conversion.
    double gain = 0.85 / peak;
    Stereo out;
    out.left.resize(LOOP_FRAMES);
    out.right.resize(LOOP_FRAMES);
    for (int i = 0; i < LOOP_FRAMES; ++i) {
        out.left[i] = static_cast<int16_t>(std::lround(left[i] * gain * 32767.0));
        out.right[i] = static_cast<int16_t>(std::lround(right[i] * gain * 32767.0));
    }
    return out;
}

}
