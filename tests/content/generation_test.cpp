// The generator makes the same bytes on every run.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/content/content_files.h"

namespace fs = std::filesystem;
using namespace content_test;

namespace {

// Runs the generator into a fresh folder; returns the folder, or "" on failure.
std::string Generate()
{
    // mkdtemp replaces the trailing XXXXXX in place in the string's own buffer, so `folder` then
    // names the folder it made.
    std::string folder = (fs::temp_directory_path() / "stratofire_content_XXXXXX").string();
    if (!mkdtemp(folder.data())) return "";
    pid_t child = fork();
    // In the child, _exit ends it without running the test program's exit handlers; 127 is the
    // status the parent sees when stdout or exec fails.
    if (child == 0) {
        // Quiet: the report line is not what is tested.
        if (!freopen("/dev/null", "w", stdout)) _exit(127);
        execl(STRATOFIRE_CONTENT_TOOL, STRATOFIRE_CONTENT_TOOL, folder.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    // A child killed by a signal counts as a failure too, since WIFEXITED is false for it.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return "";
    return folder;
}

// Keys are paths relative to the folder, so files from the two differently named temporary folders
// line up under the same name.
std::map<std::string, std::vector<uint8_t>> Files_Under(const std::string& folder)
{
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = Read_Bytes(entry.path());
    return files;
}

}

TEST(ContentGeneration, TwoRunsWriteByteIdenticalFiles)
{
    std::string a = Generate(), b = Generate();
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    auto first = Files_Under(a), second = Files_Under(b);
    // Both folders are removed before any assertion can end the test, so a failure leaves no
    // temporary files.
    fs::remove_all(a);
    fs::remove_all(b);

    // The floor of 50 files stops a generator that writes almost nothing from passing by matching
    // itself.
    ASSERT_GT(first.size(), 50u);
    // Equal counts, plus every name of the first run found in the second, mean both runs wrote the
    // same set of names.
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first) {
        auto other = second.find(name);
        ASSERT_NE(other, second.end()) << name << " written only once";
        EXPECT_TRUE(bytes == other->second) << name << " differs between runs";
    }
    // Every file the game opens is among them.
    for (const char* name : {"images/menu.dat", "images/otitle.bmp", "images/hstitle.bmp", "sound/quellon.wfx",
                             "sound/go.wav", "levels/level_names.dat"})
        EXPECT_EQ(first.count(name), 1u) << name;
}
