/*
 * Builds the tune as a flat list of notes, bar by bar. The lead comes from text lines parsed by
 * Add_Melody. Bass, arpeggio and pad follow the one-chord-per-bar table, read through Chord_Named.
 * Drums come from 16-character patterns via Add_Drum, chosen by section and by whether the bar
 * ends an eight-bar phrase. Notes are only appended, except in the last bar, where its snare hits
 * are removed and replaced by a roll; the list is not sorted by step.
 */
#include "tools/content/sound/music_score.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace content {
namespace {

// One chord per bar, by name.
const char* const CHORDS[BARS] = {
    "Em", "C", "D", "Em", "Em", "C", "D", "B",   // intro
    "Em", "C", "G", "D", "Em", "C", "D", "B",    // theme
    "Am", "C", "D", "Em", "Am", "C", "B", "B",   // climb
    "C", "D", "Em", "Em", "C", "D", "B", "B",    // bridge, turning back to the top
};

struct Chord {
    int root;        // pitch class, C = 0
    int third, fifth;  // semitones above the root
};

Chord Chord_Named(const std::string& name)
{
    static const char* const names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // A trailing m marks a minor triad, so "Em" gives root 4, third 3 and fifth 7. A name not in
    // the table leaves the root at C.
    bool minor = name.size() > 1 && name.back() == 'm';
    std::string root = minor ? name.substr(0, name.size() - 1) : name;
    int pc = 0;
    for (int i = 0; i < 12; ++i)
        if (root == names[i]) pc = i;
    return Chord{pc, minor ? 3 : 4, 7};
}

// Parses "E5:4 G5:2 -:4 ..." (note and octave, or a rest, and a length in sixteenths).
void Add_Melody(std::vector<Note>& notes, int bar, const std::string& line, double velocity)
{
    // Each letter's index in this string is its pitch class: C 0, D 2, E 4, F 5, G 7, A 9, B 11.
    static const std::string letters = "C D EF G A B";
    std::istringstream in(line);
    std::string token;
    int step = bar * STEPS_PER_BAR;
    while (in >> token) {
        size_t colon = token.find(':');
        std::string pitch = token.substr(0, colon);
        // The token F#5:4 gives pitch class 5 + 1 = 6, octave 5 and MIDI 12 × (5 + 1) + 6 = 78,
        // four steps long. A rest only advances the step, and an empty line adds nothing.
        int length = std::stoi(token.substr(colon + 1));
        if (pitch != "-") {
            int pc = static_cast<int>(letters.find(pitch[0]));
            size_t at = 1;
            if (pitch[at] == '#') {
                ++pc;
                ++at;
            }
            int octave = pitch[at] - '0';
            notes.push_back(Note{Instrument::LEAD, step, length, 12 * (octave + 1) + pc, velocity});
        }
        step += length;
    }
}

void Add_Drum(std::vector<Note>& notes, Instrument drum, int bar, const std::string& pattern, double velocity)
{
    // 16 characters: 'x' a hit, 'o' an accented hit, '.' nothing.
    for (int s = 0; s < STEPS_PER_BAR && s < static_cast<int>(pattern.size()); ++s) {
        if (pattern[s] == '.') continue;
        // 'o' is an accent at 1.25 times the velocity, and any character other than '.' counts as
        // a plain hit. A pattern shorter than 16 stops early.
        double v = pattern[s] == 'o' ? velocity * 1.25 : velocity;
        notes.push_back(Note{drum, bar * STEPS_PER_BAR + s, 1, 0, v});
    }
}

}

std::vector<Note> Compose_Score()
{
    std::vector<Note> notes;

    // Lead: silent for four bars, a hook, then the theme, the climb and the bridge.
    const char* const lead[BARS] = {
        "", "", "", "",
        "B4:2 E5:2 G5:2 B4:2 E5:2 G5:2 F#5:4", "G4:2 C5:2 E5:2 G4:2 C5:2 E5:2 D5:4",
        "A4:2 D5:2 F#5:2 A4:2 D5:2 F#5:2 A5:4", "B4:4 D#5:4 F#5:4 A5:4",
        "E5:4 G5:2 B5:2 A5:3 G5:1 F#5:2 E5:2", "G5:6 E5:2 C5:4 E5:4",
        "D5:4 G5:2 B5:2 D6:4 B5:2 G5:2", "A5:8 F#5:4 D5:4",
        "E5:4 G5:2 B5:2 E6:3 D6:1 B5:2 G5:2", "A5:4 G5:2 E5:2 G5:4 C6:4",
        "B5:4 A5:2 F#5:2 D5:4 F#5:4", "D#5:8 F#5:4 B5:4",
        "E6:6 D6:2 C6:4 B5:2 A5:2", "G5:4 E5:2 G5:2 C6:6 B5:2",
        "A5:4 F#5:2 A5:2 D6:4 C6:2 A5:2", "B5:8 G5:2 A5:2 B5:4",
        "C6:4 B5:2 A5:2 E6:4 D6:2 C6:2", "D6:4 C6:2 B5:2 G5:4 E5:4",
        "F#5:4 A5:2 B5:2 D#6:4 F#6:4", "D#6:12 -:4",
        "E5:2 G5:2 C6:2 G5:2 E5:2 G5:2 C6:2 D6:2", "F#5:2 A5:2 D6:2 A5:2 F#5:2 A5:2 D6:2 E6:2",
        "G6:8 F#6:4 E6:4", "B5:16",
        "E5:2 G5:2 C6:2 E6:2 G6:4 E6:4", "F#6:4 E6:2 D6:2 A5:8",
        "B5:4 D#6:4 F#6:4 A6:4", "B6:8 -:8",
    };
    // Intro bars play the lead at 0.75; of these, only bars 4 to 7 have text.
    for (int bar = 0; bar < BARS; ++bar) Add_Melody(notes, bar, lead[bar], bar < 8 ? 0.75 : 1.0);

    for (int bar = 0; bar < BARS; ++bar) {
        Chord c = Chord_Named(CHORDS[bar]);
        int root = 36 + c.root;  // bass register, C2 to B2
        // Sections are eight bars each: 0 intro, 1 theme, 2 climb, 3 bridge.
        int section = bar / 8;

        // Bass: eighths jumping the octave; the last beat of a phrase walks up to the next root.
        for (int e = 0; e < 8; ++e) {
            int pitch = root + (e % 2 ? 12 : 0);
            // In the fourth bar of each four-bar group, the last two eighths play the fifth and
            // the minor seventh above the root in place of the octave jump.
            if (bar % 4 == 3 && e >= 6) pitch = root + (e == 6 ? 7 : 10);
            double v = e % 2 ? 0.8 : 1.0;
            notes.push_back(Note{Instrument::BASS, bar * STEPS_PER_BAR + e * 2, 2, pitch, v});
        }

        // Arpeggio in sixteenths over the chord, two octaves up.
        const int shape[8] = {0, 1, 2, 3, 2, 1, 2, 3};
        int tones[4] = {0, c.third, c.fifth, 12};
        // During the climb the arpeggio sits out every odd bar.
        bool arp_on = section != 2 || bar % 2 == 0;
        for (int s = 0; s < STEPS_PER_BAR && arp_on; ++s) {
            // Roots above G (G# to B) drop an octave so the arpeggio stays near MIDI 60: Em starts
            // at 64, Am at 57. The shape climbs root, third, fifth, octave, then falls back to the
            // third and climbs again.
            int pitch = 60 + c.root + tones[shape[s % 8]] + (c.root > 7 ? -12 : 0);
            double v = (s % 4 == 0 ? 0.9 : 0.6) * (section == 0 ? 0.8 : 1.0);
            notes.push_back(Note{Instrument::ARP, bar * STEPS_PER_BAR + s, 1, pitch, v});
        }

        // Pad under the theme and the climb.
        if (section == 1 || section == 2 || (section == 3 && bar % 4 < 2)) {
            // The pad plays in bars 8 to 23 and in bridge bars 24, 25, 28 and 29. Roots C to D#
            // would sit below MIDI 52, so they move up an octave, which keeps the pad's root
            // between 52 and 63.
            int base = 48 + c.root;
            if (base < 52) base += 12;
            for (int tone : {0, c.third, c.fifth})
                notes.push_back(Note{Instrument::PAD, bar * STEPS_PER_BAR, STEPS_PER_BAR, base + tone, 1.0});
        }

        // Drums.
        bool fill = bar % 8 == 7;
        // Bars 0 to 3 are a sparse intro with a snare pickup in bar 3, and bridge bars 24 to 27
        // drop to a half-time feel. Every other bar, including intro bars 4 to 7, gets the main
        // groove, with a fill and no open hat in each phrase's eighth bar.
        if (bar < 4) {
            Add_Drum(notes, Instrument::KICK, bar, "x.......x.......", 0.9);
            Add_Drum(notes, Instrument::HAT, bar, "..x...x...x...x.", 0.6);
            if (bar == 3) Add_Drum(notes, Instrument::SNARE, bar, "............x.xx", 0.7);
        } else if (section == 3 && bar < 28) {
            Add_Drum(notes, Instrument::KICK, bar, "x.........x.....", 1.0);
            Add_Drum(notes, Instrument::SNARE, bar, "........o.......", 1.0);
            Add_Drum(notes, Instrument::HAT, bar, "x.x.x.x.x.x.x.x.", 0.6);
        } else {
            Add_Drum(notes, Instrument::KICK, bar, fill ? "x.....x.x......." : "x.....x.x.x.....", 1.0);
            Add_Drum(notes, Instrument::SNARE, bar, fill ? "....o.......oxxx" : "....o.......o...", 1.0);
            Add_Drum(notes, Instrument::HAT, bar, section == 2 ? "xxxxxxxxxxxxxx.x" : "x.x.x.x.x.x.x...", 0.65);
            if (!fill) Add_Drum(notes, Instrument::OPEN_HAT, bar, "..............x.", 0.6);
        }
        // Removing the snares after the patterns were added also drops bar 31's fill snares, so
        // only the roll is left there.
        if (bar == BARS - 1) {
            // A rising snare roll over the last bar leads back into the top.
            notes.erase(std::remove_if(notes.begin(), notes.end(),
                                       [bar](const Note& n) {
                                           return n.instrument == Instrument::SNARE && n.step >= bar * STEPS_PER_BAR;
                                       }),
                        notes.end());
            // Roll velocity climbs from 0.45 on the first sixteenth to about 1.01 on the last.
            for (int s = 0; s < STEPS_PER_BAR; ++s)
                notes.push_back(Note{Instrument::SNARE, bar * STEPS_PER_BAR + s, 1, 0, 0.45 + 0.6 * s / STEPS_PER_BAR});
        }
        // A crash marks the top of each section: bars 0, 8, 16 and 24.
        if (bar % 8 == 0) notes.push_back(Note{Instrument::CRASH, bar * STEPS_PER_BAR, 1, 0, 1.0});
    }
    return notes;
}

}
