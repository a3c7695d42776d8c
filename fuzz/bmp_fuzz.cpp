// BMP files, as the image bank meets them: the fuzzed file is image 0 of
// "images/menu.dat" in a complete game folder. Allegro's loader is not ours and trusts
// its input, so the game checks each header first; whatever gets past that check must
// load without harm, and a picture the start-up check lets through must load at all.

#include <cstdint>

#include "assets/animation.h"
#include "assets/bmp_check.h"
#include "fuzz/fuzz_support.h"
#include "gameplay/data_check.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::Start(argc, argv);
    fuzz::Write_Game_Folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    fuzz::Write_File("images/menu_0.bmp", data, size);
    const bool check_passed = Check_Game_Data().empty();

    AnimationTYPE bank;
    const bool loaded = fuzz::Survives([&] { bank.LoadImages("images/menu.dat"); });
    FUZZ_CHECK(loaded || !check_passed);
    if (loaded) {
        BITMAP* image = bank.GetImage(0);
        FUZZ_CHECK(image && image->w >= 1 && image->h >= 1 && image->w <= MAX_BMP_SIDE && image->h <= MAX_BMP_SIDE);
        BITMAP* canvas = create_bitmap(64, 64);
        draw_sprite(canvas, image, 0, 0);
        destroy_bitmap(canvas);
    }
    return 0;
}
