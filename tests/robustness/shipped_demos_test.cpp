// The demos the build made and ships still play back as recorded with this game's rules and
// levels, each checked by the game's own --verify in the build's game folder.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/data_files.h"
#include "tests/robustness/run_program.h"

namespace {

TEST(ShippedDemos, EachVerifiesWithTheGamesRulesAndLevels)
{
    for (const DemoFileTYPE& demo : DEMO_FILES) {
        ASSERT_TRUE(std::filesystem::is_regular_file(demo.name))
            << "the build made no demo " << demo.name << " (tools/demos makes it)";
        const ProgramRun run =
            Run_Program(STRATOFIRE_EXECUTABLE, std::filesystem::current_path().string(), 60, nullptr,
                        {"--replay", demo.name, "--verify"});
        EXPECT_TRUE(run.exited && run.status == 0 && run.output.find(": matches\n") != std::string::npos)
            << "the shipped demo " << demo.name << " no longer plays as it was recorded:\n"
            << run.output << "the rules or the levels changed since it was made; building again makes the demos "
            << "again from the pilot and the levels";
    }
}

} // namespace
