/*
 * Reads the raw file that SDL's disk audio driver fills and judges which stretches of it hold
 * sound. Mark turns the file's current size into a count of 4-byte frames, so a test takes marks
 * around an action and passes them on. Activity reads the frames between two marks, mixes each
 * stereo pair to mono, and cuts them into fixed windows whose RMS about their own mean is compared
 * with SOUND_RMS. Active_Fraction and First_Sound each summarise Activity's windows, while
 * Wav_Seconds separately walks a WAV file's chunk headers to get its length.
 */
#include "tests/e2e/sound_capture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <sys/stat.h>

namespace {

// An AC level this far above silence is sound; the quietest effect mixed at a low
// volume stays far above it, while silence written by the driver is exactly flat.
const double SOUND_RMS = 60.0;

uint32_t Le32(const unsigned char* p)
{
    // p[3] is widened to uint32_t before the shift by 24, so the top bit is shifted as unsigned
    // rather than into an int's sign.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

uint16_t Le16(const unsigned char* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Format and sample position of a WAV file as Parse_Wav finds them; data_offset is the byte where
// the samples begin.
struct Chunked {
    int channels = 0, bits = 0, rate = 0;
    long data_offset = 0;
    uint32_t data_size = 0;
};

// Walks the RIFF chunks of a WAV file up to "data".
bool Parse_Wav(std::ifstream& in, Chunked& out)
{
    unsigned char header[12];
    if (!in.read(reinterpret_cast<char*>(header), 12)) return false;
    // Only the two tags are checked; the RIFF size in bytes 4 to 7 is ignored.
    if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0) return false;
    while (true) {
        unsigned char chunk[8];
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) return false;
        uint32_t size = Le32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            // A fmt chunk shorter than 16 bytes is refused; channels sit at offset 2, the rate at
            // 4, the bits per sample at 14.
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return false;
            out.channels = Le16(fmt + 2);
            out.rate = static_cast<int>(Le32(fmt + 4));
            out.bits = Le16(fmt + 14);
            // Skips the rest of fmt plus the pad byte RIFF adds after an odd size: size 18 skips
            // 2, size 17 skips 1 + 1.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            out.data_offset = static_cast<long>(in.tellg());
            out.data_size = size;
            // Stops at the data chunk without reading it, and succeeds only if a fmt chunk before
            // it gave channels and a rate.
            return out.channels > 0 && out.rate > 0;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
}

long File_Size(const std::string& path)
{
    struct stat info;
    // 0 when stat fails, so Mark is 0 until the file exists.
    return stat(path.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : 0;
}

} // namespace

std::map<std::string, std::string> SoundCapture::Environment() const
{
    return {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", path_}};
}

long SoundCapture::Mark() const
{
    // Integer division drops a partly written frame: 10 bytes give 2 frames.
    return File_Size(path_) / FRAME_BYTES;
}

std::vector<bool> SoundCapture::Activity(long from, long to, int window_ms) const
{
    std::vector<bool> windows;
    const int frame_bytes = FRAME_BYTES;
    long end = Mark();
    // A negative `to`, or one past what is written, means the end.
    if (to < 0 || to > end) to = end;
    if (from < 0) from = 0;
    if (to <= from) return windows;

    std::ifstream in(path_, std::ios::binary);
    in.seekg(from * frame_bytes);
    std::vector<unsigned char> raw(static_cast<size_t>((to - from) * frame_bytes));
    in.read(reinterpret_cast<char*>(raw.data()), static_cast<std::streamsize>(raw.size()));
    // The read may stop short of the file; only the bytes actually read are kept.
    raw.resize(static_cast<size_t>(in.gcount()));
    const long frames = static_cast<long>(raw.size()) / frame_bytes;

    // One mono value per frame; the level is measured about each window's own mean.
    std::vector<double> mono(static_cast<size_t>(frames));
    for (long f = 0; f < frames; ++f) {
        const unsigned char* p = raw.data() + f * frame_bytes;
        // Casting to int16_t makes the little-endian words signed, so 0xFFFF is -1, before left
        // and right are averaged.
        mono[static_cast<size_t>(f)] =
            (static_cast<double>(static_cast<int16_t>(Le16(p))) + static_cast<int16_t>(Le16(p + 2))) / 2;
    }

    // Frames per window: 20 ms is 44100 * 20 / 1000 = 882, at least 1. Frames left over after the
    // last whole window are not judged.
    const long window = std::max(1L, static_cast<long>(RATE) * window_ms / 1000);
    for (long start = 0; start + window <= frames; start += window) {
        double mean = 0;
        for (long f = start; f < start + window; ++f) mean += mono[static_cast<size_t>(f)];
        mean /= static_cast<double>(window);
        double power = 0;
        for (long f = start; f < start + window; ++f) {
            double d = mono[static_cast<size_t>(f)] - mean;
            power += d * d;
        }
        // Measuring about the window's mean ignores a constant offset, so flat non-zero silence
        // still counts as quiet.
        windows.push_back(std::sqrt(power / static_cast<double>(window)) > SOUND_RMS);
    }
    return windows;
}

double SoundCapture::Active_Fraction(long from, long to, int window_ms) const
{
    std::vector<bool> windows = Activity(from, to, window_ms);
    if (windows.empty()) return 0.0;
    long active = 0;
    for (bool a : windows) active += a;
    return static_cast<double>(active) / static_cast<double>(windows.size());
}

long SoundCapture::First_Sound(long from, int window_ms) const
{
    std::vector<bool> windows = Activity(from, -1, window_ms);
    const int rate = RATE;
    for (size_t i = 0; i < windows.size(); ++i)
        if (windows[i]) return from + static_cast<long>(i) * rate * window_ms / 1000;
    return -1;
}

double Wav_Seconds(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    Chunked chunked;
    // bits 0 would make the bytes per frame 0 and divide by zero, so it counts as unreadable.
    if (!in || !Parse_Wav(in, chunked) || chunked.bits == 0) return 0.0;
    // Bytes over bytes per frame over rate: 176400 bytes of 16-bit stereo are 44100 frames, 1
    // second at 44100 Hz.
    return static_cast<double>(chunked.data_size) / (chunked.channels * chunked.bits / 8) / chunked.rate;
}
