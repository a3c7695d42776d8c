// A FIFO in place of a data or score file once the game runs: every loader treats it as a
// missing file of its kind, at once, without waiting for a writer.

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "assets/bmp_check.h"
#include "assets/sound_effects.h"
#include "frontend/string_list.h"
#include "music/music_stream.h"
#include "objects/enemy_squadron.h"
#include "scores/score_list.h"
#include "tests/support/headless_allegro.h"
#include "tests/support/object_fixtures.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// A FIFO in place of a data or score file: opening it for reading would wait for a writer
// for ever. Each loader must treat it as a missing file, at once. A load still running
// after the deadline is released by opening the FIFO's other end, and counts as a hang.
class NotARegularFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Start_Headless_Allegro();
        install_stream();
        banks = Write_Game_Banks(dir);
    }
    void TearDown() override { stream_stop(); }

    bool Returns_At_Once(const std::string& fifo, const std::function<void()>& load)
    {
        std::future<void> done = std::async(std::launch::async, load);
        if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) {
            done.get();
            return true;
        }
        int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) close(writer);
        done.get();
        return false;
    }

    FixtureDir dir{"robust_fifos"};
    GameBanks banks;
};

TEST_F(NotARegularFile, FifoReadsAsAMissingFileWithoutBlocking)
{
    struct Case
    {
        const char* what;
        std::function<void(const std::string& fifo)> load_and_check;
    };
    const std::vector<Case> cases = {
        {"the music",
         [](const std::string& fifo) {
             stream_select_mfx(fifo.c_str());
             EXPECT_EQ(stream_file, nullptr);
             EXPECT_EQ(stream, nullptr);
         }},
        {"a sound", [](const std::string& fifo) { EXPECT_EQ(Load_Sound(fifo.c_str()), nullptr); }},
        {"a picture",
         [](const std::string& fifo) {
             RGB palette[SIZE_OF_PALETTE];
             const char* why = nullptr;
             EXPECT_EQ(Load_Checked_Bmp(fifo.c_str(), palette, &why), nullptr);
             EXPECT_STREQ(why, "is not a regular file");
         }},
        {"a level",
         [this](const std::string& fifo) {
             EnemyTYPE squadron;
             squadron.LoadEnemies(fifo.c_str(), banks.enemy.c_str(), banks.enemy_bullets.c_str(),
                                  banks.explode.c_str());
             EXPECT_EQ(squadron.GetTotalNumEnemies(), 0);
         }},
        {"the level list",
         [](const std::string& fifo) {
             apvector<apstring> names(2);
             LoadStrings(names, fifo.c_str());
             EXPECT_EQ(names.length(), 0);
         }},
        {"the scores",
         [](const std::string& fifo) {
             ScoreListTYPE table;
             table.ReadFromFile(fifo.c_str());
             EXPECT_EQ(table.GetEntry(0).score, 0);
             EXPECT_EQ(std::string(table.GetEntry(0).name.c_str()), "anonymous");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string fifo = Scratch_Path("fifo");
        fs::remove(fifo);
        ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
        EXPECT_TRUE(Returns_At_Once(fifo, [&] { c.load_and_check(fifo); })) << "blocked on the FIFO";
        fs::remove(fifo);
    }
}

} // namespace
