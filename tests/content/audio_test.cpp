// The sound effects and the music file.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "tests/content/content_files.h"
#include "tests/support/headless_allegro.h"

using namespace content_test;

namespace {

class ContentAudio : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Start_Headless_Allegro(); }
};

struct Sample_Deleter {
    void operator()(SAMPLE* s) const { destroy_sample(s); }
};
using Sample = std::unique_ptr<SAMPLE, Sample_Deleter>;

// A sample value centred on 0, full scale 1.0 (Allegro keeps samples unsigned).
double Value(const SAMPLE* s, unsigned long i)
{
    if (s->bits == 8) return (static_cast<const uint8_t*>(s->data)[i] - 128) / 128.0;
    return (static_cast<const uint16_t*>(s->data)[i] - 32768) / 32768.0;
}

int32_t Le32(const std::vector<uint8_t>& b, size_t at)
{
    return static_cast<int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24));
}

double Wfx_Value(const std::vector<uint8_t>& b, size_t at) { return ((b[at] | (b[at + 1] << 8)) - 32768) / 32768.0; }

}

TEST_F(ContentAudio, EverySoundLoadsAsAMonoSampleWithoutClipping)
{
    const char* names[] = {"bullethit", "enemydie", "die",      "laser", "minigun", "plasma", "torpedo",
                           "gameover",  "go",       "one",      "two",   "three",   "flight", "menuitem"};
    for (const char* n : names) {
        std::string path = std::string("sound/") + n + ".wav";
        SCOPED_TRACE(path);
        Sample s(load_sample(path.c_str()));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->stereo, 0);
        EXPECT_TRUE(s->bits == 8 || s->bits == 16);
        EXPECT_EQ(s->freq, 22050);
        ASSERT_GT(s->len, 1000ul);
        double peak = 0;
        for (unsigned long i = 0; i < s->len; ++i) peak = std::max(peak, std::abs(Value(s.get(), i)));
        EXPECT_LT(peak, 0.95) << "too close to clipping";
        EXPECT_GT(peak, 0.1) << "too quiet to hear";
    }
}

TEST_F(ContentAudio, CountdownWordsEndBeforeTheNextBegins)
{
    // The count-down starts a word every 35 frames of 16 ms.
    for (const char* n : {"sound/three.wav", "sound/two.wav", "sound/one.wav"}) {
        Sample s(load_sample(n));
        ASSERT_NE(s, nullptr) << n;
        EXPECT_LT(static_cast<double>(s->len) / s->freq, 35 * 0.016) << n;
    }
}

TEST_F(ContentAudio, MenuLoopJoinsWithoutAClick)
{
    Sample s(load_sample("sound/flight.wav"));
    ASSERT_NE(s, nullptr);
    ASSERT_GT(s->len, 22050ul);
    // The jump from the last sample back to the first is no bigger than the steps inside.
    double largest_step = 0;
    for (unsigned long i = 1; i < s->len; ++i)
        largest_step = std::max(largest_step, std::abs(Value(s.get(), i) - Value(s.get(), i - 1)));
    double wrap = std::abs(Value(s.get(), 0) - Value(s.get(), s->len - 1));
    EXPECT_LE(wrap, largest_step);
    EXPECT_LT(wrap, 0.05);
}

TEST_F(ContentAudio, MusicFileHasAValidHeaderAndLoopsWithoutAGap)
{
    std::vector<uint8_t> b = Read_Bytes("sound/quellon.wfx");
    ASSERT_GE(b.size(), 22u);
    for (int i = 0; i < 6; ++i) EXPECT_NE(b[i], 10) << "a line feed in the signature shifts the header";
    int32_t len = Le32(b, 6), bits = Le32(b, 10), stereo = Le32(b, 14), freq = Le32(b, 18);
    EXPECT_EQ(static_cast<size_t>(len), b.size() - 22);
    EXPECT_EQ(bits, 16);
    EXPECT_NE(stereo, 0);
    EXPECT_EQ(freq, 22050);
    const int bps = 4;
    ASSERT_EQ(len % bps, 0);
    double seconds = static_cast<double>(len) / bps / freq;
    EXPECT_GE(seconds, 30.0);
    EXPECT_LE(seconds, 90.0);

    // The game streams 16384 frames a buffer and pads a short last buffer with the byte
    // 128: data of a whole number of buffers would leave a full buffer of silence at every
    // loop, so the data stops short of one, and the padding left over is a single frame.
    const int buffer = 16384 * bps;
    EXPECT_NE(len % buffer, 0);
    EXPECT_EQ(len % buffer, buffer - bps);

    // At the loop the last frame, the one padding frame (0x8080) and the first frame follow
    // each other: the padding must sit where the waveform passes anyway, between its two
    // neighbours, and the neighbours must be close, so the loop is heard as one.
    const double pad = (0x8080 - 32768) / 32768.0;
    size_t first = 22, last = b.size() - bps;
    for (size_t channel = 0; channel < 2; ++channel) {
        double before = Wfx_Value(b, last + 2 * channel), after = Wfx_Value(b, first + 2 * channel);
        EXPECT_LT(std::abs(before - after), 0.2) << "channel " << channel;
        EXPECT_LT(std::abs((before + after) / 2 - pad), 0.03) << "channel " << channel;
    }
}
