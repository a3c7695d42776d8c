// The windows' icon file as the game reads it before it hands the values to the X server:
// whatever the file holds, what comes back is nothing or whole icons of 1 to 256 pixels a
// side, exactly the file's values, and never more than the file had.

#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/screen/window_icon.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::Start(argc, argv);
    std::filesystem::create_directories("images");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    fuzz::Write_File(WINDOW_ICON_FILE, data, size);
    const std::vector<unsigned long> values = Read_Window_Icon();
    FUZZ_CHECK(values.size() * 4 <= size);
    for (std::size_t at = 0; at < values.size();) {
        FUZZ_CHECK(values.size() - at >= 2);
        const unsigned long width = values[at], height = values[at + 1];
        FUZZ_CHECK(width >= 1 && width <= 256 && height >= 1 && height <= 256);
        at += 2 + width * height;
        FUZZ_CHECK(at <= values.size());
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::uint32_t in_file = static_cast<std::uint32_t>(data[4 * i]) | data[4 * i + 1] << 8 |
                                      data[4 * i + 2] << 16 | static_cast<std::uint32_t>(data[4 * i + 3]) << 24;
        FUZZ_CHECK(values[i] == in_file);
    }
    return 0;
}
