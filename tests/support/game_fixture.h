#ifndef STRATOFIRE_TESTS_SUPPORT_GAME_FIXTURE_H
#define STRATOFIRE_TESTS_SUPPORT_GAME_FIXTURE_H

// A whole game folder written into a scratch directory (images/, sound/, levels/) with
// pictures and sounds of known sizes, and what lets a test play the game headless: the
// stepped clock, keys the test holds, and a log of every sound the game starts.
//
// The clock: a frame's wait for its 16-tick boundary moves the stepped clock straight
// there, so every frame lasts exactly 16 ticks and a frame's work takes no ticks at all.
// Frame k of a loop that starts at tick T thus runs at T + 16(k-1).

#include <allegro.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "assets/animation.h"
#include "frontend/string_list.h"
#include "gameplay/game_sounds.h"
#include "gameplay/game_start.h"
#include "gameplay/globals.h"
#include "gameplay/starfield.h"
#include "gameplay/tick.h"
#include "objects/enemy_squadron.h"
#include "objects/plane.h"
#include "platform/input/input_seam.h"
#include "platform/process/clock.h"
#include "platform/screen/display.h"
#include "tests/support/headless_allegro.h"
#include "tests/support/object_fixtures.h"

// Every game opens with a 107-frame count-down; play starts at its end.
inline constexpr int COUNT_DOWN_FRAMES = 107;
inline constexpr int PLAY_START_TICK = COUNT_DOWN_FRAMES * 16;  // 1712

// Fill colours of the fixture pictures.
inline constexpr int F_PLANE_COLOUR = 40;      // plane image i: 40 + i (5 images, 64x48)
inline constexpr int F_SHOT_COLOUR = 50;       // plane shot of weapon w: 50 + w (4x10)
inline constexpr int F_ENEMY_SHOT_COLOUR = 56; // enemy shot of weapon w: 56 + w (4x10)
inline constexpr int F_ENEMY_COLOUR = 60;      // enemy type t: 60 + t, at the type's size
inline constexpr int F_EXPLODE_COLOUR = 100;   // explosion stage s: 100 + s (25 images, 64x48)

// Sample lengths in frames at 22050 Hz: each sound is known by its length.
inline const std::map<std::string, int>& Fixture_Sound_Lengths()
{
    static const std::map<std::string, int> lengths = {
        {"bullethit", 1000}, {"enemydie", 1100}, {"die", 1200},      {"laser", 1300},
        {"minigun", 1400},   {"plasma", 1500},   {"torpedo", 1600},  {"gameover", 1700},
        {"one", 1800},       {"two", 1900},      {"three", 2000},    {"go", 22050},
        {"flight", 900},     {"menuitem", 800}};
    return lengths;
}

inline std::string Sound_Name(const SAMPLE* sample)
{
    if (!sample) return "(null)";
    for (const auto& entry : Fixture_Sound_Lengths())
        if (entry.second == static_cast<int>(sample->len)) return entry.first;
    return "(unknown)";
}

class GameFolder : public FixtureDir
{
public:
    GameFolder() : FixtureDir("gameplay")
    {
        for (const char* folder : {"images", "sound", "levels"})
            std::filesystem::create_directories(Path(folder));

        std::vector<FixtureImage> plane, shots, enemy_shots, explode;
        for (int i = 0; i < 5; ++i) plane.push_back({64, 48, F_PLANE_COLOUR + i});
        for (int w = 0; w < 4; ++w) shots.push_back({4, 10, F_SHOT_COLOUR + w});
        for (int w = 0; w < 4; ++w) enemy_shots.push_back({4, 10, F_ENEMY_SHOT_COLOUR + w});
        for (int s = 0; s < 25; ++s) explode.push_back({64, 48, F_EXPLODE_COLOUR + s});
        Write_Bank("images/plane", plane);
        Write_Bank("images/bullets", shots);
        Write_Bank("images/enemy_bullets", enemy_shots);
        Write_Bank("images/explode", explode);
        Write_Bank("images/enemy", {{64, 42, F_ENEMY_COLOUR},
                                    {60, 34, F_ENEMY_COLOUR + 1},
                                    {70, 39, F_ENEMY_COLOUR + 2},
                                    {58, 76, F_ENEMY_COLOUR + 3}});
        // The screens' lists hold as many pictures as the screens draw.
        Write_Bank("images/menu", std::vector<FixtureImage>(7, {8, 8, 1}));
        Write_Bank("images/oimages", std::vector<FixtureImage>(6, {8, 8, 1}));
        Write_Bank("images/hsimages", std::vector<FixtureImage>(4, {8, 8, 1}));

        for (const auto& entry : Fixture_Sound_Lengths())
            Write_Wav("sound/" + entry.first + ".wav", entry.second);

        Write_Levels({"0", "0", "0", "0", "0", "0"});
    }

    // Writes level files 1 to n with these contents and a level list naming them.
    void Write_Levels(const std::vector<std::string>& contents) const
    {
        std::string list = std::to_string(contents.size()) + "\n";
        for (size_t i = 0; i < contents.size(); ++i) {
            std::string name = "levels/level" + std::to_string(i + 1) + ".dat";
            Write_Text(name, contents[i] + "\n");
            list += name + "\n";
        }
        Write_Text("levels/level_names.dat", list);
    }

    // 8-bit mono PCM at 22050 Hz, `frames` samples of silence.
    void Write_Wav(const std::string& name, int frames) const
    {
        std::string data;
        auto put32 = [&data](unsigned v) {
            for (int k = 0; k < 4; ++k) data += static_cast<char>((v >> (8 * k)) & 0xff);
        };
        auto put16 = [&data](unsigned v) {
            data += static_cast<char>(v & 0xff);
            data += static_cast<char>((v >> 8) & 0xff);
        };
        data += "RIFF";
        put32(36 + static_cast<unsigned>(frames));
        data += "WAVEfmt ";
        put32(16);
        put16(1);      // PCM
        put16(1);      // mono
        put32(22050);  // rate
        put32(22050);  // bytes per second
        put16(1);      // block align
        put16(8);      // bits
        data += "data";
        put32(static_cast<unsigned>(frames));
        data += std::string(static_cast<size_t>(frames), static_cast<char>(128));
        Write_Text(name, data);
    }
};

// What a test sees of one sound the game started: its name and the tick it started at.
struct SoundEvent
{
    std::string name;
    int tick;
    bool operator==(const SoundEvent& other) const { return name == other.name && tick == other.tick; }
};

inline std::ostream& operator<<(std::ostream& os, const SoundEvent& event)
{
    return os << event.name << "@" << event.tick;
}

// Allegro started headless and a fresh game folder of the build's data as the test's
// working directory until the test ends.
class GameFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Start_Headless_Allegro();
        old_dir_ = std::filesystem::current_path();
        folder_ = std::make_unique<GameFolder>();
        std::filesystem::current_path(folder_->Path(""));
    }

    void TearDown() override
    {
        std::filesystem::current_path(old_dir_);
        folder_.reset();
    }

    std::unique_ptr<GameFolder> folder_;
    std::filesystem::path old_dir_;
};

// Sets up a headless game in a fresh game folder (as above). rand is reset to its unseeded
// state, as at program start.
class HeadlessGame : public GameFolderTest
{
protected:
    void SetUp() override
    {
        GameFolderTest::SetUp();
        if (!buffer) buffer = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
        clear(buffer);
        Clear_Picture();
        Use_Stepped_Clock(0, [this](long long deadline) { Wait_Until(deadline); });
        Reset_Game_State();
        Set_Game_Sound_Observer([this](SAMPLE* sample) { sounds_.push_back({Sound_Name(sample), timer.load()}); });
    }

    void TearDown() override
    {
        Use_Stepped_Clock();
        Set_Game_Sound_Observer(nullptr);
        Clear_Input_Script();
        Reset_Game_State();
        GameFolderTest::TearDown();
    }

    // Each test starts as a fresh run of the program would.
    void Reset_Game_State()
    {
        for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
        delete enemies;
        enemies = nullptr;
        Release_Count_Down_Sounds();
        plane_object.ReleaseImages();
        plane_images.ReleaseImages();
        GAME_STARTED = false;
        // A new game keeps the health the last one ended with: a fresh run's plane has it all.
        plane_object.SetHealth(DEFAULT_HEALTH);
        level_index = 0;
        timer.Stop();
        timer = 0;
        sample_vol = DEFAULT_SAMPLE_VOL;
        std::srand(1);
    }

    void Load_Level_List() { LoadStrings(level_names, "levels/level_names.dat"); }

    // Every wait of the game: a hook that sees each frame as the player does, right after
    // it was copied to the screen, then the clock moved to the wait's end.
    void Wait_Until(long long deadline)
    {
        if (on_frame_shown_ && timer.load() == frame_start_) on_frame_shown_();
        if (Clock_Ms() < deadline) Set_Stepped_Clock(deadline);
    }

    // Calls `hook` once per frame, after the frame was copied to the screen. Works for
    // frames paced from a start tick that is a multiple of 16 apart (all of them here).
    void On_Frame_Shown(std::function<void()> hook)
    {
        on_frame_shown_ = [this, hook] {
            hook();
            frame_start_ = timer.load() + 16;
        };
        frame_start_ = timer.load();
    }

    std::vector<SoundEvent> Sounds_Named(const std::string& name) const
    {
        std::vector<SoundEvent> found;
        for (const SoundEvent& event : sounds_)
            if (event.name == name) found.push_back(event);
        return found;
    }

    std::vector<SoundEvent> sounds_;

private:
    std::function<void()> on_frame_shown_;
    int frame_start_ = 0;
};

// `text` as the game draws it: colour 15 glyphs on colour 0, 8 pixels per character.
inline bool Text_Drawn_Exactly(BITMAP* bmp, const std::string& text, int x, int y)
{
    int width = text_length(font, text.c_str());
    BITMAP* expected = create_bitmap(width, 8);
    textout_ex(expected, font, text.c_str(), 0, 0, 15, 0);
    bool same = true;
    for (int j = 0; j < 8 && same; ++j)
        for (int i = 0; i < width && same; ++i) same = getpixel(bmp, x + i, y + j) == getpixel(expected, i, j);
    destroy_bitmap(expected);
    return same;
}

// Every glyph pixel of `text` is colour 15 (something drawn later may cover its background).
inline bool Text_Glyphs_Shown(BITMAP* bmp, const std::string& text, int x, int y)
{
    int width = text_length(font, text.c_str());
    BITMAP* expected = create_bitmap(width, 8);
    textout_ex(expected, font, text.c_str(), 0, 0, 15, 0);
    bool shown = true;
    for (int j = 0; j < 8 && shown; ++j)
        for (int i = 0; i < width && shown; ++i)
            if (getpixel(expected, i, j) == 15) shown = getpixel(bmp, x + i, y + j) == 15;
    destroy_bitmap(expected);
    return shown;
}

#endif
