// The music file: its header is read and the stream started, then several refills run as
// the music's refill thread would run them, the stream heard whole before each. A small model of the file position says what each
// refill must have copied: the next bytes of the file, silence after them once the header's
// length is nearly used up, and the data again from its first byte after a short read.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "core/constants.h"
#include "fuzz/fuzz_support.h"
#include "music/music_stream.h"
#include "tests/support/music_file.h"

namespace {

struct Header
{
    bool complete = false;
    long long data_start = 0;
    int len = 0, bits = 0, stereo = 0, freq = 0;
};

// The header as the game reads it: a line of at most six characters, then four
// little-endian 32-bit integers.
Header Parse(const std::uint8_t* data, size_t size)
{
    Header header;
    size_t at = 0;
    while (at < size && at < 6) {
        if (data[at++] == '\n') break;
    }
    if (at == 0) return header;
    int* fields[] = {&header.len, &header.bits, &header.stereo, &header.freq};
    for (int* field : fields) {
        if (at + 4 > size) return header;
        std::uint32_t raw = std::uint32_t(data[at]) | std::uint32_t(data[at + 1]) << 8 |
                            std::uint32_t(data[at + 2]) << 16 | std::uint32_t(data[at + 3]) << 24;
        *field = static_cast<std::int32_t>(raw);
        at += 4;
    }
    header.complete = true;
    header.data_start = static_cast<long long>(at);
    return header;
}

// One refill that finds room for a piece: what the stream holds is heard first, as the
// sound device would hear it.
const unsigned char* Refill()
{
    Hear_Whole_Stream();
    stream_callback();
    return Stream_Last_Refill();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::Start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    fuzz::Write_File("music.wfx", data, size);
    install_stream();
    stream_select_mfx("music.wfx");

    Header header = Parse(data, size);
    bool playable = header.complete && (header.bits == 8 || header.bits == 16) && header.freq >= 1000 &&
                    header.freq <= 192000;
    if (!playable) FUZZ_CHECK(!stream && !stream_file);
    if (stream) {
        FUZZ_CHECK(playable && stream_file);
        FUZZ_CHECK(wfx.len == header.len && wfx.bits == header.bits && wfx.stereo == header.stereo &&
                   wfx.freq == header.freq);
        FUZZ_CHECK(wfx.bps == header.bits / 8 * (header.stereo ? 2 : 1));

        const long long buffer = static_cast<long long>(STREAM_BUFFER_SIZE) * wfx.bps;
        long long position = header.data_start;
        long long played = 0;
        bool at_end = false;
        for (int refill = 0; refill < 6; ++refill) {
            if (at_end) {
                position = WFX_HEADER_SIZE;
                played = 0;
                at_end = false;
            }
            bool silence = played >= static_cast<long long>(header.len) - buffer;
            long long got = position >= static_cast<long long>(size)
                                ? 0
                                : std::min(buffer, static_cast<long long>(size) - position);

            const unsigned char* filled = Refill();
            FUZZ_CHECK(filled != nullptr);
            FUZZ_CHECK(got == 0 || std::memcmp(filled, data + position, static_cast<size_t>(got)) == 0);
            if (silence)
                for (long long i = got; i < buffer; ++i) FUZZ_CHECK(filled[i] == 128);

            position += got;
            played = std::min<long long>(played + got, INT_MAX);
            at_end = got < buffer;
            FUZZ_CHECK(wfx.played == played);
        }
    }
    stream_stop();
    FUZZ_CHECK(!stream && !stream_file);
    stream_stop();  // a second stop finds nothing to do
    return 0;
}
