// The player's pad mapping file (gamecontrollerdb.txt), each line handed to SDL's own
// mapping reader as the game does at start-up. Whatever the file holds, SDL takes or
// refuses each line without harm, and the file costs at most eleven lines on the
// terminal, each naming the file and showing no character a terminal would act on.

#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/input/pads.h"
#include "platform/process/shown_text.h"
#include "settings/pad_mappings.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::Start(argc, argv);
    // SDL's game controllers without a device to be seen: the mappings are all there is.
    setenv("SDL_JOYSTICK_DISABLE_UDEV", "1", 1);
    Pads_Start(std::cerr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::ostringstream told;
    Add_Pad_Mapping_Lines(text, "gamecontrollerdb.txt", Add_Pad_Mapping, told);
    std::istringstream lines(told.str());
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        FUZZ_CHECK(line.rfind("stratofire: gamecontrollerdb.txt", 0) == 0);
        FUZZ_CHECK(Shown_Text(line) == line);
    }
    FUZZ_CHECK(count <= 11);
    return 0;
}
