// The music's refill runs on a thread of its own, and the sound device hears the stream on
// its own (SDL's dummy device here, at a card's pace); here a third thread refills as fast
// as it can as well: they meet the main thread that starts and stops the music and plays
// frames. These tests run them together on a private X display; ./test also builds them
// under ThreadSanitizer, which must find no data race between the threads.

#include <allegro.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "frontend/string_list.h"
#include "gameplay/game_loop.h"
#include "gameplay/globals.h"
#include "gameplay/program.h"
#include "music/music_stream.h"
#include "platform/input/input_seam.h"
#include "tests/support/game_fixture.h"
#include "tests/support/music_file.h"
#include "tests/support/private_xvfb.h"
#include "tests/support/sdl_leak_suppression.h"

namespace {

void Sleep_Microseconds(long microseconds)
{
    timespec pause = {microseconds / 1000000, (microseconds % 1000000) * 1000};
    nanosleep(&pause, nullptr);
}

// A second of 8-bit mono music at 22050 Hz: a rising saw, so every buffer has data in it.
std::string Music_File()
{
    const int len = 22050;
    std::string out = Music_Header(len, 8, 0, 22050);
    for (int i = 0; i < len; ++i) out += static_cast<char>(i % 256);
    return out;
}

class MusicThreads : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (display_.Name().empty()) GTEST_SKIP() << "no Xvfb";
        setenv("DISPLAY", display_.Name().c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(Program_Init());
        old_dir_ = std::filesystem::current_path();
        folder_ = std::make_unique<GameFolder>();
        folder_->Write_Text("sound/quellon.wfx", Music_File());
        std::filesystem::current_path(folder_->Path(""));
    }

    void TearDown() override
    {
        if (display_.Name().empty()) return;
        Clear_Input_Script();
        for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
        Game_Shutdown();
        level_names.resize(0);
        std::filesystem::current_path(old_dir_);
        folder_.reset();
    }

    PrivateXvfb display_;
    std::unique_ptr<GameFolder> folder_;
    std::filesystem::path old_dir_;
};

TEST_F(MusicThreads, MusicStartsAndStopsWhileTheRefillAndTheDeviceRun)
{
    // Each round starts the music as a new game does, with the game's own 250 ms refill and
    // the device hearing it, while another thread runs the same refill again and again, so
    // that they meet the main thread at every step of starting and stopping.
    std::atomic<bool> done{false};
    std::thread hurried([&done] {
        while (!done) stream_callback();
    });
    int refilled = 0;
    std::srand(7);
    for (int i = 0; i < 300; ++i) {
        install_stream();
        stream_select_mfx("sound/quellon.wfx");
        stream_start();
        Sleep_Microseconds(std::rand() % 3000);
        if (Stream_Last_Refill()) ++refilled;
        stream_stop();
        if (i % 50 == 0) stream_stop();  // a second stop, as after a resumed game
    }
    done = true;
    hurried.join();
    EXPECT_GT(refilled, 30) << "the refill hardly ever ran while the music played";
    EXPECT_EQ(stream, nullptr);
    EXPECT_EQ(stream_file, nullptr);
}

TEST_F(MusicThreads, FramesPlayWhileTheRefillAndTheDeviceRun)
{
    folder_->Write_Levels({"6 0 0 1 0 2 0 3 0 0 0 1 0", "0", "0", "0", "0", "0"});
    LoadStrings(level_names, "levels/level_names.dat");
    std::atomic<int> esc_after{120};
    Set_Input_Script([&esc_after](long poll) {
        key[KEY_LCONTROL] = 1;
        key[KEY_LEFT] = (poll / 20) % 2;
        key[KEY_RIGHT] = 1 - key[KEY_LEFT];
        key[KEY_ESC] = poll >= esc_after.load();
    });

    Run_Game();  // count-down with the music starting, then play until Esc
    ASSERT_TRUE(GAME_STARTED);
    int after_first = timer.load();
    EXPECT_GE(after_first, (107 + 120) * 16);

    esc_after = 60;
    Set_Input_Script([&esc_after](long poll) { key[KEY_ESC] = poll >= esc_after.load(); });
    Run_Game();  // resumed, without music
    EXPECT_GE(timer.load() - after_first, 60 * 16);
    EXPECT_EQ(stream, nullptr);
}

} // namespace
