// The copies of the picture to the window, at scale 1 and scaled (by a whole number and
// to fit), through the palette, into a surface in memory standing in for the window's: the
// surface always ends up showing the picture, though only what changed is written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/process/clock.h"
#include "platform/screen/display.h"
#include "platform/screen/picture_output.h"
#include "tests/support/headless_allegro.h"

namespace {

// A window's surface, and the scaled picture centred on it.
struct ScreenCase
{
    int screen_width, screen_height, picture_width, picture_height;
};

void PrintTo(const ScreenCase& c, std::ostream* os)
{
    *os << c.picture_width << "x" << c.picture_height << " on " << c.screen_width << "x" << c.screen_height;
}

class ShownPicture : public ::testing::TestWithParam<ScreenCase>
{
protected:
    void SetUp() override
    {
        Start_Headless_Allegro();
        const ScreenCase& c = GetParam();
        // Every entry a colour of its own, so that a pixel tells its index.
        for (int i = 0; i < PAL_SIZE; ++i)
            palette[i] = {static_cast<unsigned char>(i % 64), static_cast<unsigned char>(i / 64 * 16),
                          static_cast<unsigned char>(63 - i % 64), 0};
        set_palette(palette);
        surface = SDL_CreateRGBSurfaceWithFormat(0, c.screen_width, c.screen_height, 32, SDL_PIXELFORMAT_RGB888);
        ASSERT_NE(surface, nullptr);
        SDL_FillRect(surface, nullptr, 0x123456);  // whatever the window held
        ASSERT_TRUE(Display_Start_On_Surface(640, 480, surface, c.picture_width, c.picture_height));
        left = (c.screen_width - c.picture_width) / 2;
        top = (c.screen_height - c.picture_height) / 2;
        picture = create_bitmap_ex(8, 640, 480);
        std::srand(11);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) putpixel(picture, x, y, std::rand() & 0xff);
    }
    void TearDown() override
    {
        Display_Stop();
        SDL_FreeSurface(surface);
        Start_Headless_Allegro();
        destroy_bitmap(picture);
    }

    // The first pixel where `a` differs from `b`, or "" when none does.
    static std::string First_Difference(BITMAP* a, BITMAP* b)
    {
        for (int y = 0; y < a->h; ++y)
            for (int x = 0; x < a->w; ++x)
                if (getpixel(a, x, y) != getpixel(b, x, y)) return std::to_string(x) + "," + std::to_string(y);
        return "";
    }

    Uint32 Colour(int index) const
    {
        return SDL_MapRGB(surface->format, static_cast<Uint8>(_rgb_scale_6[palette[index].r]),
                          static_cast<Uint8>(_rgb_scale_6[palette[index].g]),
                          static_cast<Uint8>(_rgb_scale_6[palette[index].b]));
    }
    Uint32 Pixel(int x, int y) const
    {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch)[x];
    }
    void Set_Pixel(int x, int y, Uint32 colour)
    {
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch)[x] = colour;
    }

    // The screen pixel where picture pixel (x, y) starts: [x * W / 640, (x + 1) * W / 640) is its block.
    int Screen_X(int x) const { return left + x * GetParam().picture_width / 640; }
    int Screen_Y(int y) const { return top + y * GetParam().picture_height / 480; }

    // The surface shows `picture` in its blocks at (left, top), black around; else the first fault.
    std::string Screen_Fault()
    {
        std::vector<int> column_of(surface->w, -1), row_of(surface->h, -1);
        for (int x = 0; x < 640; ++x)
            for (int c = Screen_X(x); c < Screen_X(x + 1); ++c) column_of[c] = x;
        for (int y = 0; y < 480; ++y)
            for (int r = Screen_Y(y); r < Screen_Y(y + 1); ++r) row_of[r] = y;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x) {
                const int px = column_of[x], py = row_of[y];
                const Uint32 expected = px >= 0 && py >= 0 ? Colour(getpixel(picture, px, py)) : 0;
                if (Pixel(x, y) != expected)
                    return "screen " + std::to_string(x) + "," + std::to_string(y) + " is " +
                           std::to_string(Pixel(x, y)) + ", not " + std::to_string(expected);
            }
        return "";
    }

    PALETTE palette;
    SDL_Surface* surface = nullptr;
    BITMAP* picture = nullptr;
    int left = 0, top = 0;
};

INSTANTIATE_TEST_SUITE_P(PlainWholeAndFit, ShownPicture,
                         ::testing::Values(ScreenCase{640, 480, 640, 480}, ScreenCase{1400, 1000, 1280, 960},
                                           ScreenCase{1366, 768, 1024, 768}, ScreenCase{1279, 960, 1279, 959},
                                           ScreenCase{1920, 1080, 640, 480}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             return std::to_string(info.param.picture_width) + "x" +
                                    std::to_string(info.param.picture_height) + "_on_" +
                                    std::to_string(info.param.screen_width) + "x" +
                                    std::to_string(info.param.screen_height);
                         });

TEST_P(ShownPicture, ShowsThePictureInExactBlocksCentredOnBlack)
{
    Show_Picture(picture);
    EXPECT_EQ(Screen_Fault(), "");
}

TEST_P(ShownPicture, CopiesOnlyWhatChangedSinceTheLastFrame)
{
    Show_Picture(picture);
    // A mark on the screen over a part of the picture that stays: no copy may cover it.
    Set_Pixel(Screen_X(600), Screen_Y(400), 1);
    putpixel(picture, 10, 10, getpixel(picture, 10, 10) ^ 0xff);
    rectfill(picture, 300, 200, 340, 230, 5);
    Show_Picture(picture);
    EXPECT_EQ(Pixel(Screen_X(600), Screen_Y(400)), 1u);
    Set_Pixel(Screen_X(600), Screen_Y(400), Colour(getpixel(picture, 600, 400)));
    EXPECT_EQ(Screen_Fault(), "");
}

TEST_P(ShownPicture, TheScreenHoldsThePictureAfterEveryKindOfChange)
{
    struct Edit {
        const char* what;
        std::function<void(BITMAP*)> draw;
    };
    const std::vector<Edit> edits = {
        {"nothing", [](BITMAP*) {}},
        {"top-left pixel", [](BITMAP* b) { putpixel(b, 0, 0, 255); }},
        {"bottom-right pixel", [](BITMAP* b) { putpixel(b, 639, 479, 255); }},
        {"top-right and bottom-left pixels", [](BITMAP* b) {
             putpixel(b, 639, 0, 1);
             putpixel(b, 0, 479, 2);
         }},
        {"a pointer-sized block", [](BITMAP* b) { rectfill(b, 300, 200, 310, 215, 3); }},
        {"two rows far apart, different columns", [](BITMAP* b) {
             hline(b, 10, 40, 20, 4);
             hline(b, 500, 400, 630, 5);
         }},
        {"the whole picture", [](BITMAP* b) { clear_to_color(b, 6); }},
    };
    Show_Picture(picture);
    ASSERT_EQ(Screen_Fault(), "");
    for (const Edit& edit : edits) {
        edit.draw(picture);
        Show_Picture(picture);
        EXPECT_EQ(Screen_Fault(), "") << edit.what;
    }
}

TEST_P(ShownPicture, ClearsAndTextGoToTheScreenAndTheKeptPictureAlike)
{
    Show_Picture(picture);
    Clear_Picture();
    clear(picture);
    EXPECT_EQ(Screen_Fault(), "");

    Show_Text_Centre("Game Over", 320, 240, 15, 0);
    textout_centre_ex(picture, font, "Game Over", 320, 240, 15, 0);
    EXPECT_EQ(Screen_Fault(), "");
    // What the text was drawn on is what the next frame is compared with.
    rectfill(picture, 0, 0, 10, 10, 3);
    Show_Picture(picture);
    EXPECT_EQ(Screen_Fault(), "");
    // A text reaching past the picture's edge is cut there, as on the picture.
    Show_Text_Centre("a text far wider than the picture's left half", 4, 476, 15, 0);
    textout_centre_ex(picture, font, "a text far wider than the picture's left half", 4, 476, 15, 0);
    EXPECT_EQ(Screen_Fault(), "");
}

// A new palette reaches every pixel, whatever changed in the picture: a fade is palette steps.
TEST_P(ShownPicture, ANewPaletteRecoloursTheWholePicture)
{
    Show_Picture(picture);
    for (int i = 0; i < PAL_SIZE; ++i) palette[i].g = static_cast<unsigned char>(63 - palette[i].g);
    set_palette(palette);
    Show_Picture(picture);
    EXPECT_EQ(Screen_Fault(), "");
    Fade_Out(64);
    for (int i = 0; i < PAL_SIZE; ++i) palette[i] = black_palette[i];
    EXPECT_EQ(Screen_Fault(), "");
}

// The menus' pointer goes over the picture on the screen, never into the picture; shown
// without it, the picture is back as it is, also where the pointer hung over its edge.
TEST_P(ShownPicture, ThePointerIsShownOverThePictureAndGoesWithIt)
{
    const int library_x = mouse_x, library_y = mouse_y;
    BITMAP* const kept = create_bitmap_ex(8, 640, 480);
    blit(picture, kept, 0, 0, 0, 0, 640, 480);
    struct Place { int x, y; } places[] = {{100, 200}, {101, 200}, {638, 478}, {0, 0}};
    for (const Place& at : places) {
        mouse_x = at.x;
        mouse_y = at.y;
        Show_Picture_And_Pointer(picture);
        EXPECT_EQ(First_Difference(picture, kept), "") << "the picture itself is left alone";
        // The arrow's tip, outlined, is at the pointer; far from it the picture shows.
        EXPECT_NE(Pixel(Screen_X(at.x), Screen_Y(at.y)), Colour(getpixel(picture, at.x, at.y))) << at.x << "," << at.y;
        EXPECT_EQ(Pixel(Screen_X((at.x + 320) % 640), Screen_Y(at.y)),
                  Colour(getpixel(picture, (at.x + 320) % 640, at.y)));
    }
    Show_Picture(picture);
    EXPECT_EQ(Screen_Fault(), "");
    // Off the window the desktop shows its own pointer.
    Display_Pointer_Left();
    Show_Picture_And_Pointer(picture);
    EXPECT_EQ(Screen_Fault(), "");
    mouse_x = library_x;
    mouse_y = library_y;
    destroy_bitmap(kept);
}

} // namespace

namespace {

// The pointer in picture pixels: every window pixel of a picture pixel's block (as the
// picture is drawn) leads back to that picture pixel, at whole scales and at fit.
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

// The fades take the time the library's take with its timer running (128 / speed retraces
// of a 70 Hz screen), a step a frame, and end on their palette; a clock that stands still
// ends them all the same.
TEST(Fades, TakeTheLibrarysTimeAndEndOnTheirPalette)
{
    Start_Headless_Allegro();
    PALETTE lit, now;
    for (int i = 0; i < PAL_SIZE; ++i) lit[i].r = lit[i].g = lit[i].b = static_cast<unsigned char>(i / 4);
    struct Case { int speed; long long library_ms; } cases[] = {{1, 1829}, {5, 366}, {32, 57}};
    for (const Case& c : cases) {
        set_palette(lit);
        long long start = Clock_Ms();
        Fade_Out(c.speed);
        EXPECT_NEAR(Clock_Ms() - start, c.library_ms, 16) << "speed " << c.speed;
        get_palette(now);
        EXPECT_EQ(now[255].r, 0);
        start = Clock_Ms();
        Fade_In(lit, c.speed);
        EXPECT_NEAR(Clock_Ms() - start, c.library_ms, 16) << "speed " << c.speed;
        get_palette(now);
        EXPECT_EQ(now[255].r, lit[255].r);
    }
    Use_Stepped_Clock(0, [](long long) {});
    Fade_Out(5);
    Use_Stepped_Clock();
    get_palette(now);
    EXPECT_EQ(now[255].r, 0);
}

} // namespace
