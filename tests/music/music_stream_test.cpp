// The music stream: header, refill, loop and silence, stopping, and files it must refuse.
// Without a sound device the stream works alike, heard by nobody: the tests run the
// refill by hand, read the piece it filled, and hear the stream as the device would.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "music/music_stream.h"
#include "platform/sound/sound_stream.h"
#include "tests/support/headless_allegro.h"
#include "tests/support/music_file.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/text_files.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Sample bytes that never equal the silence value 128, with a period that does not divide
// a buffer, so every offset of the data is recognisable.
Bytes Pattern(size_t n)
{
    Bytes data(n);
    for (size_t i = 0; i < n; ++i) data[i] = static_cast<unsigned char>((i * 7 + 3) % 101);
    return data;
}

Bytes Header(int len, int bits, int stereo, int freq)
{
    const std::string header = Music_Header(len, bits, stereo, freq);
    return Bytes(header.begin(), header.end());
}

// `content` in a file of the test's scratch folder; its path.
std::string Write_Scratch(const std::string& name, const Bytes& content)
{
    const std::string path = Scratch_Path(name);
    Write_File(path, std::string(content.begin(), content.end()));
    return path;
}

std::string Write_Music(const std::string& name, int len, int bits, int stereo, int freq, const Bytes& data)
{
    Bytes content = Header(len, bits, stereo, freq);
    content.insert(content.end(), data.begin(), data.end());
    return Write_Scratch(name, content);
}

class MusicStream : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Start_Headless_Allegro();
        install_stream();
    }

    void TearDown() override { stream_stop(); }

    void Select(const std::string& path) { stream_select_mfx(path.c_str()); }

    static size_t Buffer_Bytes() { return static_cast<size_t>(STREAM_BUFFER_SIZE) * wfx.bps; }

    // One refill that finds room for a piece; returns a copy of what it wrote.
    Bytes Refill()
    {
        Hear_Whole_Stream();
        stream_callback();
        const unsigned char* data = Stream_Last_Refill();
        return data ? Bytes(data, data + Buffer_Bytes()) : Bytes();
    }
};

// Data followed by silence up to the end of the buffer.
Bytes Data_Then_Silence(const Bytes& data, size_t from, size_t count, size_t buffer_bytes)
{
    Bytes expected(buffer_bytes, 128);
    std::copy(data.begin() + from, data.begin() + from + count, expected.begin());
    return expected;
}

struct Format
{
    int bits, stereo, bps;
};

TEST_F(MusicStream, ReadsTheHeaderAndStartsTheStreamInItsFormat)
{
    const Format formats[] = {{8, 0, 1}, {8, 1, 2}, {16, 0, 2}, {16, 1, 4}, {16, 2, 4}};
    for (const Format& f : formats) {
        SCOPED_TRACE(testing::Message() << f.bits << " bits, stereo " << f.stereo);
        Select(Write_Music("header.wfx", 1000, f.bits, f.stereo, 22050, Pattern(1000)));
        ASSERT_NE(stream, nullptr);
        ASSERT_NE(stream_file, nullptr);
        EXPECT_STREQ(wfx.sig, "QWFX01");
        EXPECT_EQ(wfx.len, 1000);
        EXPECT_EQ(wfx.bits, f.bits);
        EXPECT_EQ(wfx.stereo, f.stereo);
        EXPECT_EQ(wfx.freq, 22050);
        EXPECT_EQ(wfx.bps, f.bps);
        EXPECT_EQ(wfx.played, 0);
        EXPECT_EQ(std::ftell(stream_file), WFX_HEADER_SIZE);
        EXPECT_EQ(Sound_Stream_Piece_Bytes(stream), STREAM_BUFFER_SIZE * f.bps);
    }
}

TEST_F(MusicStream, LastPieceEndsInSilenceAndTheNextRefillRestartsTheData)
{
    const size_t n = STREAM_BUFFER_SIZE;
    Bytes data = Pattern(n + 100);
    Select(Write_Music("tail.wfx", static_cast<int>(data.size()), 8, 0, 22050, data));
    ASSERT_NE(stream, nullptr);

    EXPECT_EQ(Refill(), Bytes(data.begin(), data.begin() + n));
    EXPECT_EQ(wfx.played, static_cast<int>(n));

    EXPECT_EQ(Refill(), Data_Then_Silence(data, n, 100, n));
    EXPECT_EQ(wfx.played, static_cast<int>(n + 100));

    EXPECT_EQ(Refill(), Bytes(data.begin(), data.begin() + n));
    EXPECT_EQ(wfx.played, static_cast<int>(n));
}

TEST_F(MusicStream, DataOfExactlyWholeBuffersGetsOneBufferOfSilenceAtTheLoop)
{
    const size_t n = STREAM_BUFFER_SIZE;
    Bytes data = Pattern(2 * n);
    Select(Write_Music("exact.wfx", static_cast<int>(data.size()), 8, 0, 22050, data));
    ASSERT_NE(stream, nullptr);

    EXPECT_EQ(Refill(), Bytes(data.begin(), data.begin() + n));
    EXPECT_EQ(Refill(), Bytes(data.begin() + n, data.end()));
    EXPECT_FALSE(std::feof(stream_file));  // the read took the last bytes without passing the end

    EXPECT_EQ(Refill(), Bytes(n, 128));
    EXPECT_EQ(wfx.played, static_cast<int>(2 * n));

    EXPECT_EQ(Refill(), Bytes(data.begin(), data.begin() + n));
    EXPECT_EQ(wfx.played, static_cast<int>(n));
}

TEST_F(MusicStream, DataShorterThanABufferPlaysOnceInEveryBuffer)
{
    const Format formats[] = {{8, 0, 1}, {16, 1, 4}};
    for (const Format& f : formats) {
        SCOPED_TRACE(testing::Message() << f.bits << " bits, stereo " << f.stereo);
        Bytes data = Pattern(300);
        Select(Write_Music("short.wfx", 300, f.bits, f.stereo, 44100, data));
        ASSERT_NE(stream, nullptr);
        Bytes expected = Data_Then_Silence(data, 0, 300, Buffer_Bytes());
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(Refill(), expected);
            EXPECT_EQ(wfx.played, 300);
        }
    }
}

TEST_F(MusicStream, RefillWhileAPieceWaitsToBeHeardChangesNothing)
{
    Bytes data = Pattern(3 * STREAM_BUFFER_SIZE);
    Select(Write_Music("busy.wfx", static_cast<int>(data.size()), 8, 0, 22050, data));
    ASSERT_NE(stream, nullptr);
    Refill();  // a piece queued, none heard yet

    const int played = wfx.played;
    const long position = std::ftell(stream_file);
    stream_callback();
    EXPECT_EQ(wfx.played, played);
    EXPECT_EQ(std::ftell(stream_file), position);

    // Once heard, the next piece follows on from the first.
    EXPECT_EQ(Refill(), Bytes(data.begin() + STREAM_BUFFER_SIZE, data.begin() + 2 * STREAM_BUFFER_SIZE));
}

TEST_F(MusicStream, StoppingTwiceAndStoppingIdleDoNothing)
{
    stream_stop();  // idle
    Select(Write_Music("stop.wfx", 100, 8, 0, 22050, Pattern(100)));
    ASSERT_NE(stream, nullptr);
    stream_stop();
    EXPECT_EQ(stream, nullptr);
    EXPECT_EQ(stream_file, nullptr);
    stream_stop();
    EXPECT_EQ(stream, nullptr);
    EXPECT_EQ(stream_file, nullptr);
    stream_callback();
    EXPECT_EQ(Stream_Last_Refill(), nullptr);
}

TEST_F(MusicStream, MissingFileLeavesTheMusicIdle)
{
    Select(Write_Music("playing.wfx", 100, 8, 0, 22050, Pattern(100)));
    ASSERT_NE(stream, nullptr);
    Select(Scratch_Path("no_such_file.wfx"));  // the old music goes
    EXPECT_EQ(stream, nullptr);
    EXPECT_EQ(stream_file, nullptr);
    stream_callback();
    EXPECT_EQ(Stream_Last_Refill(), nullptr);
}

// A piece is sized for 8 or 16 bits only; a header asking for anything else, or
// a file cut off inside its header, plays nothing and leaves no file open.
TEST_F(MusicStream, UnplayableHeadersAndCutOffFilesPlayNothing)
{
    struct Case
    {
        const char* what;
        Bytes content;
    };
    Bytes full = Header(100, 8, 0, 22050);
    const Case cases[] = {
        {"32 bits", Header(100, 32, 0, 22050)},
        {"24 bits", Header(100, 24, 1, 22050)},
        {"12 bits", Header(100, 12, 0, 22050)},
        {"4 bits", Header(100, 4, 0, 22050)},
        {"0 bits", Header(100, 0, 0, 22050)},
        {"-16 bits", Header(100, -16, 0, 22050)},
        {"rate 0", Header(100, 8, 0, 0)},
        {"a rate of a few hertz", Header(100, 8, 0, 8)},
        {"negative rate", Header(100, 16, 0, -22050)},
        {"absurd rate", Header(100, 16, 0, 0x7fffffff)},
        {"empty file", Bytes()},
        {"signature only", Bytes(full.begin(), full.begin() + 6)},
        {"cut inside the rate", Bytes(full.begin(), full.begin() + 21)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Select(Write_Music("good.wfx", 100, 8, 0, 22050, Pattern(100)));
        ASSERT_NE(stream, nullptr);
        Select(Write_Scratch("bad.wfx", c.content));
        EXPECT_EQ(stream, nullptr);
        EXPECT_EQ(stream_file, nullptr);
        stream_callback();
        EXPECT_EQ(Stream_Last_Refill(), nullptr);
    }
}

// Nothing in a header's length can make the refill misbehave: it only decides silence.
TEST_F(MusicStream, AbsurdLengthsStillRefillSafely)
{
    const int lengths[] = {0, -1, -2147483647 - 1, 2147483647};
    Bytes data = Pattern(50);
    for (int len : lengths) {
        SCOPED_TRACE(len);
        Select(Write_Music("len.wfx", len, 16, 1, 22050, data));
        ASSERT_NE(stream, nullptr);
        Bytes first = Refill();
        ASSERT_EQ(first.size(), Buffer_Bytes());
        EXPECT_TRUE(std::equal(data.begin(), data.end(), first.begin()));
        EXPECT_EQ(wfx.played, 50);
        Refill();
        EXPECT_EQ(wfx.played, 50);  // restarted
    }
}

// The refill runs on a thread of its own. Taking the music down while it runs must never
// leave it holding a stream or file that is being released.
TEST_F(MusicStream, RefillOnAnotherThreadNeverMeetsAReleasedStream)
{
    std::string path = Write_Music("race.wfx", 4000, 16, 1, 22050, Pattern(4000));
    std::atomic<bool> done{false};
    std::thread refiller([&done] {
        while (!done) stream_callback();
    });
    for (int k = 0; k < 2000; ++k) {
        Select(path);
        if (k % 2) stream_stop();
    }
    done = true;
    refiller.join();
    stream_stop();
    EXPECT_EQ(stream, nullptr);
    EXPECT_EQ(stream_file, nullptr);
}

}  // namespace
