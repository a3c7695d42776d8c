/*
 * Writes and reads mono 16-bit PCM WAV files. Wav_Bytes emits a fixed 44-byte RIFF header (RIFF,
 * fmt and data chunks), then each float sample quantised to a signed 16-bit integer, low byte
 * first. Parse_Wav walks the RIFF chunks in order, remembers the channel count, rate and sample
 * width from the fmt chunk, and decodes the first data chunk back into floats. Any file that is
 * not mono 16-bit, or that has no data chunk, yields an empty Pcm.
 */
#include "tools/content/formats/wav_writer.h"
#include "tools/content/formats/little_endian.h"

#include <cmath>
#include <cstring>
#include <string>

namespace content {
namespace {

// Reads a little-endian 32-bit value. The top byte is widened before its 24-bit shift so it never
// lands in an int's sign bit. The caller must leave at + 3 inside the vector.
uint32_t Get32(const std::vector<uint8_t>& b, size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

}

std::vector<uint8_t> Wav_Bytes(const Buffer& samples)
{
    // Two bytes per mono sample: 22050 samples give 44100 data bytes.
    const uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + data_bytes);
    for (char ch : std::string("RIFF")) out.push_back(static_cast<uint8_t>(ch));
    // The RIFF size counts everything after its own 8 bytes: the 36 remaining header bytes plus
    // the data.
    Put32(out, 36 + data_bytes);
    for (char ch : std::string("WAVEfmt ")) out.push_back(static_cast<uint8_t>(ch));
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, RATE);
    // Byte rate is the sample rate times the 2-byte block of one mono 16-bit sample.
    Put32(out, RATE * 2);
    Put16(out, 2);
    Put16(out, 16);
    for (char ch : std::string("data")) out.push_back(static_cast<uint8_t>(ch));
    Put32(out, data_bytes);
    for (float v : samples) {
        // A sample of 0.5 becomes lround(16383.5) = 16384. Clamping to plus or minus 32767 keeps
        // the range symmetric, so -32768 is never written.
        long q = std::lround(static_cast<double>(v) * 32767.0);
        if (q > 32767) q = 32767;
        if (q < -32767) q = -32767;
        // Going through int16_t gives the two's-complement bit pattern that Put16 then writes low
        // byte first.
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(q)));
    }
    return out;
}

Pcm Parse_Wav(const std::vector<uint8_t>& b)
{
    Pcm pcm;
    // A RIFF tag at offset 0 and WAVE at offset 8 are required. Anything else returns the default
    // Pcm with rate 0 and no samples.
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return pcm;
    size_t at = 12;
    int channels = 0, bits = 0;
    // Each chunk is a 4-byte id, a 4-byte size and its body, so at least 8 bytes must remain to
    // read a header.
    while (at + 8 <= b.size()) {
        uint32_t size = Get32(b, at + 4);
        // The offsets count from the chunk id: channels at +10, rate at +12, bits per sample at
        // +22.
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && at + 24 <= b.size()) {
            channels = b[at + 10] | (b[at + 11] << 8);
            pcm.rate = static_cast<int>(Get32(b, at + 12));
            bits = b[at + 22] | (b[at + 23] << 8);
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            // A data chunk met before any fmt chunk is rejected too, since channels and bits are
            // still 0.
            if (channels != 1 || bits != 16) return Pcm{};
            // A streamed WAV may state no real size: take what is there.
            size_t end = b.size();
            // The stated size bounds the samples only when nonzero, not all ones, and inside the
            // buffer. Otherwise decoding runs to the end of the bytes.
            if (size != 0 && size != 0xFFFFFFFFu && at + 8 + size < end) end = at + 8 + size;
            // i + 1 < end skips a trailing odd byte.
            for (size_t i = at + 8; i + 1 < end; i += 2)
                pcm.samples.push_back(static_cast<float>(static_cast<int16_t>(b[i] | (b[i + 1] << 8)) / 32768.0));
            return pcm;
        }
        // Chunk bodies are padded to even length. A 5-byte chunk moves the cursor 8 + 5 + 1 = 14
        // bytes on.
        at += 8 + size + (size & 1);
    }
    return Pcm{};
}

}
