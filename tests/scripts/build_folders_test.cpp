// ./play and ./test share the build folder and configure it with the options of
// tools/scripts/build-options. Whatever one of them (or a hand-made configure) left in a folder,
// the next ./test must build and run every test there, and a test run that finds no
// test must fail rather than pass. Each case configures a scratch folder as the scripts
// do, in turn, and looks at what the last configure left.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include "tests/support/scratch_dir.h"

namespace {

struct ShellRun
{
    int status = -1;
    std::string output;
};

// Runs `command` in bash with tools/scripts/build-options sourced, $SOURCE the source tree and
// $FOLDER the scratch build folder.
ShellRun Run_With_Options(const std::string& folder, const std::string& command)
{
    const std::string script = "set -e; source \"$SOURCE/tools/scripts/build-options\"; " + command;
    const std::string line = "SOURCE='" STRATOFIRE_SOURCE_DIR "' FOLDER='" + folder + "' bash -c '" + script +
                             "' 2>&1";
    ShellRun run;
    FILE* pipe = popen(line.c_str(), "r");
    if (!pipe) return run;
    char chunk[4096];
    size_t got;
    while ((got = fread(chunk, 1, sizeof chunk, pipe)) > 0) run.output.append(chunk, got);
    int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

void Configure(const std::string& folder, const std::string& options)
{
    ShellRun run = Run_With_Options(folder, "cmake -S \"$SOURCE\" -B \"$FOLDER\" \"${" + options + "[@]}\" >/dev/null");
    ASSERT_EQ(run.status, 0) << "configure with " << options << ":\n" << run.output;
}

} // namespace

TEST(BuildFolders, TheTestSuitesHaveEveryTestWhateverTheFolderHeldBefore)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> configures;  // in order; the last is the suite's own
    };
    const Case cases[] = {
        {"./play, then ./test", {"play_options", "normal_test_options"}},
        {"./test, ./play, ./test again", {"normal_test_options", "play_options", "normal_test_options"}},
        {"the sanitizer suite in a folder configured without tests or sanitizers",
         {"play_options", "sanitize_test_options"}},
    };
    int serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = Scratch_Path("build_" + std::to_string(serial++));
        for (const std::string& options : c.configures) ASSERT_NO_FATAL_FAILURE(Configure(folder, options));

        // Every test program is a target again, so a stale one is rebuilt before it runs...
        ShellRun targets = Run_With_Options(folder, "cmake --build \"$FOLDER\" --target help");
        EXPECT_NE(targets.output.find("test_foundation"), std::string::npos) << targets.output;
        EXPECT_NE(targets.output.find("test_robustness"), std::string::npos) << targets.output;
        // ...and ctest knows them all.
        ShellRun listed = Run_With_Options(folder, "ctest --test-dir \"$FOLDER\" -N");
        EXPECT_EQ(listed.output.find("Total Tests: 0"), std::string::npos) << listed.output;
        EXPECT_NE(listed.output.find("test_foundation"), std::string::npos) << listed.output;
    }
}

TEST(BuildFolders, ATestRunThatFindsNoTestFails)
{
    const std::string folder = Scratch_Path("build_played");
    ASSERT_NO_FATAL_FAILURE(Configure(folder, "play_options"));
    ShellRun run = Run_With_Options(folder, "ctest --test-dir \"$FOLDER\" \"${ctest_options[@]}\"");
    EXPECT_NE(run.status, 0) << run.output;
}
