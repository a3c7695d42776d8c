// The pointer in picture pixels: every screen pixel of a picture pixel's block (as the
// scaled copy draws it) leads back to that picture pixel, at whole scales and at fit.
#include <gtest/gtest.h>

#include <string>

#include "platform/screen/pointer_mapping.h"
#include "platform/screen/scaled_copy.h"

namespace {

TEST(PointerMapping, EveryScreenPixelOfABlockIsItsPicturePixel)
{
    struct Case { int size, scaled_size, start; };
    const Case cases[] = {
        {640, 640, 0}, {640, 1280, 320}, {480, 1440, 80},   // whole scales
        {640, 1024, 171}, {480, 768, 0},                    // fit on 1366x768
        {640, 1279, 0}, {480, 959, 0}, {640, 666, 27}, {480, 900, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " on " + std::to_string(c.scaled_size));
        int wrong = 0;
        for (int at = 0; at < c.size; ++at)
            for (int s = Scaled_Start(at, c.size, c.scaled_size); s < Scaled_Start(at + 1, c.size, c.scaled_size); ++s)
                if (Picture_Coordinate(c.start + s, c.start, c.scaled_size, c.size) != at && wrong++ == 0)
                    ADD_FAILURE() << "screen pixel " << c.start + s << " gives "
                                  << Picture_Coordinate(c.start + s, c.start, c.scaled_size, c.size) << ", not " << at;
        // Beside the picture the pointer stays on its nearest edge.
        EXPECT_EQ(Picture_Coordinate(c.start - 1, c.start, c.scaled_size, c.size), 0);
        EXPECT_EQ(Picture_Coordinate(c.start + c.scaled_size + 40, c.start, c.scaled_size, c.size), c.size - 1);
    }
}

} // namespace
