// Image list files: the start-up check and the image bank both read the fuzzed list as
// "images/menu.dat" in a complete game folder. A list the bank accepts must give a bank
// of exactly the images it announces, every one of them loaded.

#include <cstdint>
#include <sstream>
#include <string>

#include "assets/animation.h"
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
    fuzz::Write_File("images/menu.dat", data, size);
    Check_Game_Data();

    // A bank that held images before, so a reload and its release are exercised too.
    AnimationTYPE bank;
    bank.LoadImages("images/plane.dat");
    if (!fuzz::Survives([&] { bank.LoadImages("images/menu.dat"); })) {
        FUZZ_CHECK(bank.Length() == 6);  // a refused list leaves the bank as it was
        return 0;
    }

    long long announced = 0;
    std::istringstream count(std::string(reinterpret_cast<const char*>(data), size));
    count >> announced;
    FUZZ_CHECK(bank.Length() == (announced < 0 ? 0 : announced));
    for (int i = 0; i < bank.Length(); ++i) FUZZ_CHECK(bank.GetImage(i) != nullptr);
    return 0;
}
