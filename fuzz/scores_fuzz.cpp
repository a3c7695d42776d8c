// The scores file: read, drawn, written and read back. What was read must survive the
// round trip whole, and the file written must read back to the same table again.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "core/constants.h"
#include "fuzz/fuzz_support.h"
#include "scores/score_list.h"

namespace {

BITMAP* canvas = nullptr;

bool Same(const ScoreListTYPE& a, const ScoreListTYPE& b)
{
    for (int k = 0; k < NUM_HIGH_SCORES; ++k) {
        if (a.GetEntry(k).name != b.GetEntry(k).name || a.GetEntry(k).score != b.GetEntry(k).score) return false;
    }
    return true;
}

std::string Contents(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::Start(argc, argv);
    canvas = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    fuzz::Write_File("edited.dat", data, size);
    ScoreListTYPE read;
    read.ReadFromFile("edited.dat");
    for (int k = 0; k < NUM_HIGH_SCORES; ++k) FUZZ_CHECK(read.GetEntry(k).name.length() > 0);
    read.DisplayList(canvas);

    FUZZ_CHECK(read.WriteToFile("scores.dat"));
    ScoreListTYPE back;
    back.ReadFromFile("scores.dat");
    FUZZ_CHECK(Same(read, back));

    // A new entry placed in the table read from the file goes through the same round trip.
    ScoreListTYPE inserted;
    inserted.ReadFromFile("scores.dat");
    inserted.InsertNewEntry("fuzz", read.GetEntry(4).score);
    FUZZ_CHECK(inserted.WriteToFile("scores.dat"));
    std::string first = Contents("scores.dat");
    ScoreListTYPE again;
    again.ReadFromFile("scores.dat");
    FUZZ_CHECK(Same(inserted, again));
    FUZZ_CHECK(again.WriteToFile("scores.dat") && Contents("scores.dat") == first);
    return 0;
}
