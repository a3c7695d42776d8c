/*
 * A test fixture that builds a throwaway game folder, makes it the working directory, and fills it
 * before each test. SetUp starts headless Allegro and releases scripted players. Make_Folder then
 * creates the folder and enters it, which must happen first because every later write uses a
 * relative path. The palette is filled next, then the banks, images, sounds, level list and screen
 * buffers. TearDown frees the buffers, returns to the old directory and deletes the folder.
 */
#ifndef STRATOFIRE_TESTS_SUPPORT_FRONT_END_DATA_H
#define STRATOFIRE_TESTS_SUPPORT_FRONT_END_DATA_H

// A scratch game folder with small stand-in data for the front end's screens, entered as
// the working directory for one test. Every image is a plain block of its own colour, so
// a test can tell which one a screen drew:
//   images/menu.dat      seven images, colours 100-106
//   images/oimages.dat   six images, colours 120-125
//   images/hsimages.dat  four images, colours 140-143
// plus the two title pictures, two short sounds and a level list of six names. The
// globals the screens use are set up as the program start would.

#include <allegro.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "gameplay/globals.h"
#include "objects/plane.h"
#include "tests/support/headless_allegro.h"
#include "tests/support/scripted_player.h"
#include "tests/support/text_files.h"

constexpr int MENU_COLOUR = 100;
constexpr int OPTIONS_COLOUR = 120;
constexpr int SCORES_COLOUR = 140;

class FrontEndData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Start_Headless_Allegro();
        ScriptedPlayer::Release_All();
        Make_Folder();
        // Filled before any image is written, because save_bmp stores this palette. Each component
        // stays in Allegro's 0-63 range: for i = 30 it gives r 30, g 90 % 64 = 26, b 210 % 64 =
        // 18.
        for (int i = 0; i < SIZE_OF_PALETTE; ++i) {
            palette[i].r = static_cast<unsigned char>(i % 64);
            palette[i].g = static_cast<unsigned char>((i * 3) % 64);
            palette[i].b = static_cast<unsigned char>((i * 7) % 64);
        }
        // Image i of a bank is a square of sizes[i] filled with colour + i, so menu image 6 is
        // 10x10 in colour 106.
        Write_Bank("images/menu.dat", "menu", MENU_COLOUR, {20, 20, 20, 20, 20, 10, 10});
        Write_Bank("images/oimages.dat", "options", OPTIONS_COLOUR, {20, 20, 20, 20, 20, 10});
        Write_Bank("images/hsimages.dat", "scores", SCORES_COLOUR, {20, 20, 20, 10});
        Write_Image("images/otitle.bmp", 30, 8, 7);
        Write_Image("images/hstitle.bmp", 30, 8, 7);
        Write_Sound("sound/flight.wav");
        Write_Sound("sound/menuitem.wav");
        // A count line followed by six paths, all with CRLF line ends.
        Write_File("levels/level_names.dat", "6\r\nlevels/l1.dat\r\nlevels/l2.dat\r\nlevels/l3.dat\r\n"
                                             "levels/l4.dat\r\nlevels/l5.dat\r\nlevels/l6.dat\r\n");

        buffer = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
        menu_buffer = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
        clear(buffer);
        clear(menu_buffer);
        Clear_Picture();
        // These globals are reset on every SetUp so a score, volume or started flag left by one
        // test cannot leak into the next.
        sample_vol = DEFAULT_SAMPLE_VOL;
        stream_vol = DEFAULT_STREAM_VOL;
        GAME_STARTED = false;
        plane_object.SetScore(0);
    }

    void TearDown() override
    {
        destroy_bitmap(menu_buffer);
        destroy_bitmap(buffer);
        menu_buffer = nullptr;
        buffer = nullptr;
        // Emptied so the next test does not start with this test's level names.
        level_names.resize(0);
        ScriptedPlayer::Release_All();
        // Going back to the old directory before removing the folder means later tests run where
        // they started. A failed chdir is recorded but does not stop the clean-up.
        if (chdir(old_folder.c_str()) != 0) ADD_FAILURE() << "cannot return to " << old_folder;
        // The error_code overload keeps remove_all from throwing inside TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

public:
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

    // Ten lines "name score" in the scores file's own format.
    static std::string Score_Lines(const std::vector<std::pair<std::string, int>>& entries)
    {
        std::string text;
        for (const auto& [name, score] : entries) text += name + " " + std::to_string(score) + "\r\n";
        return text;
    }
    static std::string Default_Scores()
    {
        // Ten identical entries of "anonymous 0".
        return Score_Lines(std::vector<std::pair<std::string, int>>(10, {"anonymous", 0}));
    }

protected:
    RGB palette[SIZE_OF_PALETTE];

private:
    void Make_Folder()
    {
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        old_folder = here;
        // mkdtemp rewrites the trailing XXXXXX in place, so it needs a writable buffer ending in a
        // null byte; the vector<char> provides one.
        std::string pattern = ::testing::TempDir() + "stratofire_frontend_XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        folder = name.data();
        ASSERT_EQ(chdir(folder.c_str()), 0);
        // Created relative to the new working directory, so these subfolders are inside the
        // scratch folder.
        for (const char* sub : {"images", "sound", "levels"}) std::filesystem::create_directory(sub);
    }

    void Write_Image(const std::string& path, int width, int height, int colour)
    {
        BITMAP* image = create_bitmap(width, height);
        clear_to_color(image, colour);
        ASSERT_EQ(save_bmp(path.c_str(), image, palette), 0) << path;
        destroy_bitmap(image);
    }

    void Write_Bank(const std::string& list, const std::string& stem, int colour, const std::vector<int>& sizes)
    {
        // The bank list is the image count, then one path per image, each line ending in CRLF.
        std::string text = std::to_string(sizes.size()) + "\r\n";
        for (size_t i = 0; i < sizes.size(); ++i) {
            std::string image = "images/" + stem + std::to_string(i) + ".bmp";
            Write_Image(image, sizes[i], sizes[i], colour + static_cast<int>(i));
            text += image + "\r\n";
        }
        Write_File(list, text);
    }

    // A tenth of a second of 8-bit mono silence.
    static void Write_Sound(const std::string& path)
    {
        // 11025 / 10 gives 1102 samples, so the RIFF size field written below is 36 + 1102 = 1138.
        const std::uint32_t rate = 11025, samples = rate / 10;
        std::string wav = "RIFF";
        auto u32 = [&wav](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xff);
        };
        auto u16 = [&wav](std::uint16_t v) {
            wav += static_cast<char>(v & 0xff);
            wav += static_cast<char>(v >> 8);
        };
        u32(36 + samples);
        wav += "WAVEfmt ";
        // fmt chunk of 16 bytes: PCM format 1, one channel, the rate, a byte rate equal to the
        // rate (one byte per mono sample), block align 1, and 8 bits.
        u32(16);
        u16(1);
        u16(1);
        u32(rate);
        u32(rate);
        u16(1);
        u16(8);
        wav += "data";
        u32(samples);
        // In unsigned 8-bit PCM, 128 is the midpoint, so these bytes are silence.
        wav += std::string(samples, static_cast<char>(128));
        Write_File(path, wav);
    }

    std::string old_folder;
    std::string folder;
};

#endif
