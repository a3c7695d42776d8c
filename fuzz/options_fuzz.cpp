// The remembered options as the start-up reads them. Whatever the file holds, the volumes
// are 0 to 255 and the level reached 1 to 6; a file that is not taken whole gives the
// defaults with one line naming it; and what is read is written back and read again
// unchanged.

#include <cstdint>
#include <sstream>

#include "fuzz/fuzz_support.h"
#include "settings/options_file.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::Start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    fuzz::Write_File("options.dat", data, size);
    std::ostringstream messages;
    const OptionsTYPE read = Read_Options_File("options.dat", messages);
    FUZZ_CHECK(read.sample_vol >= 0 && read.sample_vol <= 255);
    FUZZ_CHECK(read.stream_vol >= 0 && read.stream_vol <= 255);
    FUZZ_CHECK(read.level_reached >= 1 && read.level_reached <= NUM_LEVELS);
    const std::string said = messages.str();
    if (!said.empty()) {
        FUZZ_CHECK(said.rfind("stratofire: options.dat ", 0) == 0);
        FUZZ_CHECK(said.find('\n') == said.size() - 1);
        FUZZ_CHECK(read.sample_vol == DEFAULT_SAMPLE_VOL && read.stream_vol == DEFAULT_STREAM_VOL &&
                   read.level_reached == 1);
    }
    FUZZ_CHECK(Write_Options_File("options.dat", read));
    std::ostringstream again;
    const OptionsTYPE reread = Read_Options_File("options.dat", again);
    FUZZ_CHECK(again.str().empty());
    FUZZ_CHECK(reread.sample_vol == read.sample_vol && reread.stream_vol == read.stream_vol &&
               reread.level_reached == read.level_reached);
    return 0;
}
