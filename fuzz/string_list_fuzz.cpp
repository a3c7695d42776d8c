// String list files, as the level list "levels/level_names.dat" in a complete game folder:
// read by LoadStrings and by the start-up check. The list read must hold the count's
// entries, none with white space in it; and when the check lets the game start, the six
// levels a game plays must all be there and readable.

#include <cctype>
#include <cstdint>
#include <sstream>
#include <string>

#include <sys/stat.h>

#include "additional/apstring.h"
#include "additional/apvector.h"
#include "core/constants.h"
#include "frontend/string_list.h"
#include "fuzz/fuzz_support.h"
#include "gameplay/data_check.h"

namespace {

bool Is_Regular_File(const char* path)
{
    struct stat info;
    return stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::Start(argc, argv);
    fuzz::Write_Game_Folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    fuzz::Write_File("levels/level_names.dat", data, size);

    apvector<apstring> strings(3);
    strings[0] = "left over";
    LoadStrings(strings, "levels/level_names.dat");

    int count = 0;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    if (in >> count && count >= 0 && count <= MAX_STRING_LIST_ENTRIES) FUZZ_CHECK(strings.length() == count);
    else FUZZ_CHECK(strings.length() == 0);
    for (int i = 0; i < strings.length(); ++i)
        for (int k = 0; k < strings[i].length(); ++k)
            FUZZ_CHECK(!std::isspace(static_cast<unsigned char>(strings[i][k])));

    if (Check_Game_Data().empty()) {
        FUZZ_CHECK(strings.length() >= NUM_LEVELS);
        for (int i = 0; i < NUM_LEVELS; ++i) FUZZ_CHECK(Is_Regular_File(strings[i].c_str()));
    }
    return 0;
}
