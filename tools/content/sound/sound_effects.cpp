/*
 * Synthesizes the game's one-shot effects and the in-flight background loop from the shared synth
 * pieces. Each effect builds a fresh buffer sample by sample with its own oscillators, filters and
 * fixed-seed noise, so every run gives the same samples. Effect_Sounds pairs each effect with its
 * file name, sets its loudness from a per-name table and fades its ends. Flight_Loop is leveled on
 * its own and mixed circularly so it can repeat.
 */
#include "tools/content/sound/sound_effects.h"

#include <algorithm>

#include "core/data_files.h"

namespace content {
namespace {

Buffer Laser()
{
    Buffer b(Samples(0.22));
    Oscillator a, c;
    Filter f;
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / RATE;
        // Pitch falls from 1900 Hz toward 210 Hz over 0.17 s, and the saw runs just above half
        // that pitch. The cutoff sweeps down alongside it.
        double hz = Slide(1900, 210, t, 0.17);
        double v = 0.6 * a.Next(Wave::SQUARE, hz, 0.3) + 0.4 * c.Next(Wave::SAW, hz * 0.502);
        v = f.Low(v, Slide(7000, 900, t, 0.2), 1.4);
        b[i] = static_cast<float>(v * Pluck(t, 0.002, 0.06));
    }
    return b;
}

Buffer Minigun()
{
    Buffer b(Samples(0.24));
    Noise noise(11);
    // Three overlapping shots, each 0.08 s long and starting 0.068 s after the one before, so the
    // last ends at 0.216 s inside the 0.24 s buffer. Each later shot has its crack band 150 Hz
    // lower and a gain of 1.0, 0.88 and 0.76. Because the noise generator is shared, each shot
    // gets different noise.
    for (int shot = 0; shot < 3; ++shot) {
        Buffer s(Samples(0.08));
        Filter f;
        Oscillator thump;
        for (size_t i = 0; i < s.size(); ++i) {
            double t = static_cast<double>(i) / RATE;
            double crack = f.Band(noise.White(), 1900 - shot * 150, 1.3) * Pluck(t, 0.001, 0.014);
            double body = thump.Next(Wave::SINE, Slide(170, 55, t, 0.05)) * Pluck(t, 0.001, 0.022);
            s[i] = static_cast<float>(1.6 * crack + 0.8 * body);
        }
        Mix(b, s, Samples(0.068 * shot), 1.0 - 0.12 * shot);
    }
    return b;
}

Buffer Plasma()
{
    Buffer b(Samples(0.42));
    Oscillator a, c, lfo;
    Filter f;
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / RATE;
        // Pitch rises from 140 Hz to 560 Hz over the first 0.07 s, then falls toward 260 Hz. The
        // cutoff opens to 3200 Hz by 0.06 s, then closes toward 500 Hz. A 24 Hz wobble of 3.5% and
        // two saws 1% apart thicken the tone.
        double pitch = t < 0.07 ? Slide(140, 560, t, 0.07) : Slide(560, 260, t - 0.07, 0.3);
        double wobble = 1.0 + 0.035 * lfo.Next(Wave::SINE, 24);
        double v = a.Next(Wave::SAW, pitch * wobble * 1.005) + c.Next(Wave::SAW, pitch * wobble * 0.995);
        double cutoff = t < 0.06 ? Slide(300, 3200, t, 0.06) : Slide(3200, 500, t - 0.06, 0.34);
        v = f.Low(v, cutoff, 4.0) * 0.5;
        b[i] = static_cast<float>(v * Pluck(t, 0.008, 0.14));
    }
    return b;
}

Buffer Torpedo()
{
    Buffer b(Samples(0.65));
    Noise noise(23);
    Oscillator thump;
    Filter whoosh, rumble;
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / RATE;
        double w = noise.White();
        // All three layers share one noise sample: a band sweeping from 380 Hz to 2600 Hz, a
        // low-passed rumble and a falling sine thump.
        double air = whoosh.Band(w, Slide(380, 2600, t, 0.5), 2.2) * Adsr(t, 0.35, 0.03, 0.1, 0.7, 0.28);
        double low = rumble.Low(w, 260, 0.8) * Pluck(t, 0.005, 0.18);
        double kick = thump.Next(Wave::SINE, Slide(120, 42, t, 0.12)) * Pluck(t, 0.002, 0.09);
        b[i] = static_cast<float>(1.4 * air + 1.2 * low + 0.9 * kick);
    }
    return b;
}

Buffer Bullet_Hit()
{
    Buffer b(Samples(0.15));
    Noise noise(31);
    Filter click;
    // Each row holds a sine partial's frequency in Hz, its gain and its decay time. Higher
    // partials are quieter and die sooner.
    const double partials[4][3] = {{1230, 1.0, 0.035}, {2150, 0.7, 0.03}, {3370, 0.5, 0.022}, {4820, 0.35, 0.015}};
    Oscillator osc[4];
    Oscillator tick;
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / RATE;
        double v = 0;
        for (int k = 0; k < 4; ++k) v += partials[k][1] * osc[k].Next(Wave::SINE, partials[k][0]) * Pluck(t, 0.0005, partials[k][2]);
        v += 1.5 * click.High(noise.White(), 3000) * Pluck(t, 0.0003, 0.005);
        v += 0.5 * tick.Next(Wave::SQUARE, 95) * Pluck(t, 0.0005, 0.012);
        b[i] = static_cast<float>(v);
    }
    return b;
}

// A blast: filtered noise falling in brightness, a low boom and crackling debris.
Buffer Blast(double seconds, double boom_hz, double brightness, uint64_t seed)
{
    Buffer b(Samples(seconds));
    Noise noise(seed);
    // Crackle timing has its own Rng seeded from the blast seed, so each seed gives its own noise
    // and its own crackle pattern.
    Rng crackle(seed * 7 + 1);
    Filter body, crack_filter;
    Oscillator boom;
    double crack_env = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / RATE;
        double w = noise.White();
        double roar = body.Low(w, Slide(brightness, 140, t, seconds * 0.85), 0.9) * Pluck(t, 0.003, seconds * 0.26);
        double thud = boom.Next(Wave::SINE, Slide(boom_hz, boom_hz * 0.4, t, 0.3)) * Pluck(t, 0.002, seconds * 0.2);
        // A crackle fires per sample with probability 0.0016 at the start, falling linearly to
        // zero at 55% of the duration. A hit resets the envelope to 1, and the factor of 0.985 per
        // sample halves it in about 46 samples. The envelope gates a high-passed copy of the same
        // noise sample.
        if (t < seconds * 0.55 && crackle.Unit() < 0.0016 * (1.0 - t / (seconds * 0.55))) crack_env = 1.0;
        crack_env *= 0.985;
        double crack = crack_filter.High(w, 2500) * crack_env;
        b[i] = static_cast<float>(1.6 * roar + 0.9 * thud + 0.5 * crack);
    }
    Soft_Clip(b, 1.6);
    return b;
}

Buffer Enemy_Die() { return Blast(1.0, 85, 5200, 41); }

Buffer Player_Die()
{
    // Two blasts with different seeds, the second 0.16 s later with a lower boom and a darker
    // roar. Under them, a saw slides from 620 Hz to 55 Hz, with its filter at four times its
    // pitch.
    Buffer b = Blast(1.7, 70, 6000, 53);
    Buffer second = Blast(1.4, 50, 3000, 59);
    Mix(b, second, Samples(0.16), 0.8);
    // The engine winding down under the blast.
    Buffer whine(Samples(1.3));
    Oscillator saw;
    Filter f;
    for (size_t i = 0; i < whine.size(); ++i) {
        double t = static_cast<double>(i) / RATE;
        double hz = Slide(620, 55, t, 1.2);
        whine[i] = static_cast<float>(f.Low(saw.Next(Wave::SAW, hz), hz * 4, 1.2) * Adsr(t, 1.0, 0.02, 0.2, 0.7, 0.3));
    }
    Mix(b, whine, Samples(0.05), 0.35);
    return b;
}

Buffer Game_Over()
{
    // A falling phrase in A minor that settles on the tonic, over a slow bass.
    struct Note {
        int midi;
        double start, length;
    };
    // The lead steps down from MIDI 76 to 69 and holds the last note for 1.3 s. Only that note is
    // longer than 1 s, so only it gets vibrato, which ramps to 1.2% over 0.5 s.
    const Note lead[] = {{76, 0.0, 0.22}, {74, 0.25, 0.22}, {72, 0.5, 0.22}, {71, 0.75, 0.22},
                         {69, 1.0, 0.34}, {68, 1.38, 0.34}, {69, 1.76, 1.3}};
    const Note bass[] = {{45, 0.0, 1.0}, {41, 1.0, 0.38}, {40, 1.38, 0.38}, {45, 1.76, 1.3}};
    Buffer b(Samples(3.4));
    for (const Note& n : lead) {
        Buffer s(Samples(n.length + 0.3));
        Oscillator o, vib;
        Filter f;
        for (size_t i = 0; i < s.size(); ++i) {
            double t = static_cast<double>(i) / RATE;
            double depth = n.length > 1.0 ? std::min(1.0, t / 0.5) * 0.012 : 0.0;
            double hz = Note_Hz(n.midi) * (1.0 + depth * vib.Next(Wave::SINE, 5.5));
            double v = f.Low(o.Next(Wave::SQUARE, hz, 0.25), 2600, 0.8);
            s[i] = static_cast<float>(v * Adsr(t, n.length, 0.01, 0.08, 0.75, 0.25));
        }
        Mix(b, s, Samples(n.start), 0.5);
    }
    for (const Note& n : bass) {
        Buffer s(Samples(n.length + 0.3));
        Oscillator o;
        for (size_t i = 0; i < s.size(); ++i) {
            double t = static_cast<double>(i) / RATE;
            s[i] = static_cast<float>(o.Next(Wave::TRIANGLE, Note_Hz(n.midi)) * Adsr(t, n.length, 0.01, 0.1, 0.8, 0.3));
        }
        Mix(b, s, Samples(n.start), 0.55);
    }
    // A short echo for space.
    Buffer echo = b;
    Mix(b, echo, Samples(0.19), 0.28);
    // The resize sets the final length at 3.6 s, whatever length the echo mix left.
    b.resize(Samples(3.6));
    return b;
}

Buffer Menu_Item()
{
    Buffer b(Samples(0.11));
    Filter f;
    Oscillator o;
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / RATE;
        // One oscillator and one filter carry across both blips: 1319 Hz for the first 0.04 s,
        // then 1976 Hz with its pluck restarted at 0.04 s and a longer decay.
        bool second = t >= 0.04;
        double hz = second ? 1976 : 1319;
        double env = second ? Pluck(t - 0.04, 0.002, 0.025) : Pluck(t, 0.002, 0.015);
        b[i] = static_cast<float>(f.Low(o.Next(Wave::SQUARE, hz, 0.5), 5000, 0.7) * env);
    }
    return b;
}

}

Buffer Flight_Loop()
{
    // Four bars at 120 beats a minute: a slow pad progression with a soft arpeggio and the
    // hum of engines. Everything is mixed around the loop so the end runs into the start.
    const double beat = 0.5;
    // At 0.5 s a beat, 16 beats make an 8 s loop.
    const int length = Samples(16 * beat);
    Buffer loop(length, 0.0f);

    const int chords[4][4] = {{57, 60, 64, 71}, {53, 57, 60, 64}, {48, 55, 60, 62}, {55, 59, 62, 64}};
    const int roots[4] = {45, 41, 48, 43};
    for (int bar = 0; bar < 4; ++bar) {
        // Pad: detuned saws through a soft filter.
        for (int k = 0; k < 4; ++k) {
            // Each pad note lasts a bar plus 1.2 s, so its 1.1 s release ends inside the buffer
            // and overlaps the next bar. The fourth bar's tail wraps to the start through
            // Mix_Circular.
            Buffer s(Samples(4 * beat + 1.2));
            Oscillator a(0.13 * k), c(0.37 * k);
            Filter f;
            for (size_t i = 0; i < s.size(); ++i) {
                double t = static_cast<double>(i) / RATE;
                double hz = Note_Hz(chords[bar][k]);
                double v = a.Next(Wave::SAW, hz * 1.004) + c.Next(Wave::SAW, hz * 0.996);
                v = f.Low(v, 900 + 500 * std::sin(PI * t / (4 * beat)), 0.8);
                s[i] = static_cast<float>(v * Adsr(t, 4 * beat, 0.6, 0.5, 0.8, 1.1));
            }
            Mix_Circular(loop, s, Samples(bar * 4 * beat), 0.07);
        }
        // Bass: a long low note per bar.
        Buffer s(Samples(4 * beat + 0.6));
        Oscillator o;
        for (size_t i = 0; i < s.size(); ++i) {
            double t = static_cast<double>(i) / RATE;
            s[i] = static_cast<float>(o.Next(Wave::TRIANGLE, Note_Hz(roots[bar] - 12)) * Adsr(t, 4 * beat - 0.1, 0.05, 0.4, 0.7, 0.5));
        }
        Mix_Circular(loop, s, Samples(bar * 4 * beat), 0.3);
        // Arpeggio in eighths, climbing the chord, with an echo.
        for (int step = 0; step < 8; ++step) {
            // The eight eighths climb the four chord tones, then the same tones an octave up, and
            // Note_Hz(midi + 12) lifts the whole figure one more octave. Each note repeats 0.375 s
            // later at 0.04, also wrapped.
            int midi = chords[bar][step % 4] + (step >= 4 ? 12 : 0);
            Buffer n(Samples(0.4));
            Oscillator o2;
            Filter f2;
            for (size_t i = 0; i < n.size(); ++i) {
                double t = static_cast<double>(i) / RATE;
                n[i] = static_cast<float>(f2.Low(o2.Next(Wave::SQUARE, Note_Hz(midi + 12), 0.25), 3000, 0.7) * Pluck(t, 0.004, 0.09));
            }
            int at = Samples(bar * 4 * beat + step * beat / 2);
            Mix_Circular(loop, n, at, 0.09);
            Mix_Circular(loop, n, at + Samples(beat * 0.75), 0.04);
        }
    }
    // Engine hum: noise filtered around the loop twice, so its state at the end matches the start.
    Noise noise(71);
    Buffer hiss(length);
    for (float& v : hiss) v = static_cast<float>(noise.White());
    Filter hum;
    Buffer engine(length);
    // Both passes run over the same hiss. The second pass starts with the filter state left at the
    // end of the first, so the stored buffer's start follows on from its end.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < length; ++i) engine[i] = static_cast<float>(hum.Low(hiss[i], 320, 0.9));
    for (int i = 0; i < length; ++i) {
        // One sine cycle per loop moves the hum between 0.6 and 1.0 and ends where it began.
        double swell = 0.8 + 0.2 * std::sin(2 * PI * i / length);
        loop[i] += static_cast<float>(engine[i] * 0.18 * swell);
    }
    Level(loop, 0.11, 0.5);
    return loop;
}

std::vector<std::pair<std::string, Buffer>> Effect_Sounds()
{
    std::vector<std::pair<std::string, Buffer>> sounds = {
        {SHOT_SOUNDS[laser], Laser()},         {SHOT_SOUNDS[minigun], Minigun()},   {SHOT_SOUNDS[plasma], Plasma()},
        {SHOT_SOUNDS[torpedo], Torpedo()},     {BULLET_HIT_SOUND, Bullet_Hit()},    {ENEMY_DIES_SOUND, Enemy_Die()},
        {PLANE_DIES_SOUND, Player_Die()},      {GAME_OVER_SOUND, Game_Over()},      {MENU_ITEM_SOUND, Menu_Item()},
    };
    // Loudness of the loudest tenth of a second, and a ceiling well below full scale so
    // several effects at once stay clean in the mixer.
    const struct {
        const char* name;
        double rms, peak;
    } levels[] = {{SHOT_SOUNDS[laser], 0.15, 0.55},   {SHOT_SOUNDS[minigun], 0.15, 0.6},
                  {SHOT_SOUNDS[plasma], 0.15, 0.55},  {SHOT_SOUNDS[torpedo], 0.16, 0.6},
                  {BULLET_HIT_SOUND, 0.12, 0.5},      {ENEMY_DIES_SOUND, 0.22, 0.75},
                  {PLANE_DIES_SOUND, 0.25, 0.8},      {GAME_OVER_SOUND, 0.18, 0.65},
                  {MENU_ITEM_SOUND, 0.12, 0.45}};
    // Names are matched against the table by string content. An effect with no entry would keep
    // its synthesized level but still be faded; every effect listed here has an entry.
    for (auto& [name, buffer] : sounds) {
        for (const auto& l : levels)
            if (name == l.name) Level(buffer, l.rms, l.peak);
        Fade_Ends(buffer, 0.0005, 0.01);
    }
    return sounds;
}

}
