/*
 * Produces the four count-down sounds. For each word it builds and levels a synthesized beep,
 * reads the spoken word from espeak-ng as WAV bytes through a pipe, resamples it to RATE when
 * needed, trims it, gives it the announcer treatment and mixes it over the beep. Any failure
 * inside Speak returns an empty buffer, and that word then keeps only its beep; the warning is
 * printed once per run. The results come back in the order three, two, one, go.
 */
#include "tools/content/sound/countdown.h"

#include <cstdio>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/data_files.h"
#include "tools/content/formats/wav_writer.h"

namespace content {
namespace {

// The voice is pinned: US English, fixed speed, pitch, amplitude and word gap.
Buffer Speak(const char* word)
{
    std::string command = std::string("espeak-ng -v en-us -s 150 -p 38 -a 160 -g 0 --stdout '") + word +
                          "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return Buffer{};
    std::vector<uint8_t> bytes;
    uint8_t chunk[8192];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    // A non-zero exit status discards whatever bytes arrived, so a partial WAV is never parsed.
    if (pclose(pipe) != 0) return Buffer{};
    Pcm pcm = Parse_Wav(bytes);
    if (pcm.samples.empty() || pcm.rate <= 0) return Buffer{};
    if (pcm.rate == RATE) return pcm.samples;
    // Resample linearly to the game's rate.
    Buffer out(static_cast<size_t>(pcm.samples.size() * static_cast<double>(RATE) / pcm.rate));
    // The output length scales by RATE over the source rate. A source at twice RATE gives half as
    // many samples, and output i reads source position 2i, blending samples k and k+1 by the
    // fraction f. The last source sample pairs with itself.
    for (size_t i = 0; i < out.size(); ++i) {
        double src = i * static_cast<double>(pcm.rate) / RATE;
        size_t k = static_cast<size_t>(src);
        double f = src - k;
        float a = pcm.samples[k], b = k + 1 < pcm.samples.size() ? pcm.samples[k + 1] : a;
        out[i] = static_cast<float>(a + (b - a) * f);
    }
    return out;
}

// Cuts the silence before and after the word.
Buffer Trim(const Buffer& b)
{
    // Samples under 0.02 in magnitude count as silence. The cut keeps 200 samples before the first
    // loud one and 400 after the last, capped at the size: first loud at 1000 and last at 4999
    // keeps 800 up to 5400. An all-quiet buffer keeps only its final 200 samples.
    size_t first = 0, last = b.size();
    while (first < b.size() && std::fabs(b[first]) < 0.02f) ++first;
    while (last > first && std::fabs(b[last - 1]) < 0.02f) --last;
    size_t from = first > 200 ? first - 200 : 0;
    size_t to = std::min(b.size(), last + 400);
    return Buffer(b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(to));
}

// The arcade announcer: thinner low end, a little grit and a short slap-back.
Buffer Announcer(const Buffer& voice)
{
    Buffer out = voice;
    Filter hp;
    for (float& v : out) v = static_cast<float>(hp.High(v, 170, 0.7));
    Soft_Clip(out, 2.0);
    // The slap-back is a copy taken after clipping, mixed back 55 ms late at 0.22.
    Buffer slap = out;
    Mix(out, slap, Samples(0.055), 0.22);
    return out;
}

Buffer Beep(double hz, double seconds, bool chord)
{
    Buffer b(Samples(seconds));
    Oscillator a, c, d;
    Filter f;
    for (size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / RATE;
        double v = 0.6 * a.Next(Wave::SQUARE, hz, 0.5) + 0.4 * c.Next(Wave::SINE, hz * 2);
        if (chord) v += 0.5 * d.Next(Wave::SQUARE, hz * 1.5, 0.5);
        // The envelope's hold ends 0.05 s before the buffer does, so the 0.05 s release fits
        // inside it.
        b[i] = static_cast<float>(f.Low(v, 4000, 0.7) * Adsr(t, seconds - 0.05, 0.003, 0.04, 0.6, 0.05));
    }
    return b;
}

}

std::vector<std::pair<std::string, Buffer>> Countdown_Sounds()
{
    struct Word {
        const char* file;
        const char* text;
        double beep_hz, beep_len;
        bool chord;
    };
    // Entries run from index 3 down to 0, so the output lists three, two, one, go. The go gets a
    // higher, longer beep with the added fifth.
    const Word words[] = {{COUNT_DOWN_SOUNDS[3], "three", 880, 0.12, false},
                          {COUNT_DOWN_SOUNDS[2], "two", 880, 0.12, false},
                          {COUNT_DOWN_SOUNDS[1], "one", 880, 0.12, false},
                          {COUNT_DOWN_SOUNDS[0], "go!", 1760, 0.35, true}};
    std::vector<std::pair<std::string, Buffer>> sounds;
    // Only the first word that has no voice prints the warning.
    bool warned = false;
    for (const Word& w : words) {
        Buffer beep = Beep(w.beep_hz, w.beep_len, w.chord);
        Level(beep, 0.12, 0.35);
        Buffer voice = Speak(w.text);
        Buffer mix = beep;
        if (voice.empty()) {
            if (!warned) std::fprintf(stderr, "stratofire_content: espeak-ng not found, count-down without voice\n");
            warned = true;
        } else {
            Buffer spoken = Announcer(Trim(voice));
            Level(spoken, 0.24, 0.7);
            // The voice enters 0.02 s after the beep starts; the whole mix is then leveled again
            // and its ends are faded.
            Mix(mix, spoken, Samples(0.02), 1.0);
        }
        Level(mix, 0.24, 0.75);
        Fade_Ends(mix, 0.0005, 0.02);
        sounds.emplace_back(w.file, mix);
    }
    return sounds;
}

}
