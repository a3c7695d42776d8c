#include "tools/content/formats/wfx_writer.h"
#include "tools/content/formats/little_endian.h"

#include <cstdlib>

namespace content {
namespace {

void Put_Sample(std::vector<uint8_t>& out, int16_t s)
{
    uint16_t u = static_cast<uint16_t>(static_cast<int>(s) + 32768);
    out.push_back(static_cast<uint8_t>(u));
    out.push_back(static_cast<uint8_t>(u >> 8));
}

}

std::vector<uint8_t> Wfx_Bytes(const Stereo& loop)
{
    const int frames = static_cast<int>(loop.left.size());
    // The frame to drop: near the loop point, where both channels pass the padding value
    // (0x8080, a hair above the centre 0x8000) smoothly, so that neither the frame itself
    // nor its neighbours stand apart from it.
    auto error = [&](int k) {
        k = (k % frames + frames) % frames;
        return std::labs(loop.left[k] - 128L) + std::labs(loop.right[k] - 128L);
    };
    int dropped = frames - 1;
    long best = -1;
    for (int d = -600; d < 600; ++d) {
        int k = frames + d;
        long level = 2 * error(k) + error(k - 1) + error(k + 1);
        if (best < 0 || level < best) {
            best = level;
            dropped = k % frames;
        }
    }

    const uint32_t len = static_cast<uint32_t>(frames - 1) * 4;
    std::vector<uint8_t> out;
    out.reserve(WFX_HEADER_BYTES + len);
    for (char c : {'S', 'T', 'R', 'A', 'T', 'O'}) out.push_back(static_cast<uint8_t>(c));
    Put32(out, len);
    Put32(out, 16);     // bits
    Put32(out, 1);      // stereo
    Put32(out, 22050);  // frequency
    for (int j = 0; j < frames - 1; ++j) {
        int k = (dropped + 1 + j) % frames;
        Put_Sample(out, loop.left[k]);
        Put_Sample(out, loop.right[k]);
    }
    return out;
}

}
