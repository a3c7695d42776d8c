#ifndef STRATOFIRE_TESTS_SUPPORT_OBJECT_FIXTURES_H
#define STRATOFIRE_TESTS_SUPPORT_OBJECT_FIXTURES_H

// Small image banks and level files written on the fly into a scratch folder, so tests
// of the game objects know every image's size and colour exactly. Needs Allegro started
// (memory bitmaps and save_bmp work headless).

#include <allegro.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

struct FixtureImage
{
    int width;
    int height;
    int colour;  // fill colour index; 0 is transparent
};

class FixtureDir
{
public:
    explicit FixtureDir(const std::string& tag)
    {
        static int serial = 0;
        root_ = std::filesystem::temp_directory_path() /
                ("stratofire-" + tag + "-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
        std::filesystem::create_directories(root_);
    }
    ~FixtureDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    FixtureDir(const FixtureDir&) = delete;
    FixtureDir& operator=(const FixtureDir&) = delete;

    std::string Path(const std::string& name) const { return (root_ / name).string(); }

    std::string Write_Text(const std::string& name, const std::string& text) const
    {
        std::ofstream out(Path(name));
        out << text;
        return Path(name);
    }

    // An 8-bit BMP filled with one colour. Palette entry 1 carries `palette_tag` in its
    // red component, so a test can tell which image's palette a bank kept.
    std::string Write_Bmp(const std::string& name, const FixtureImage& image, int palette_tag = 0) const
    {
        PALETTE pal;
        for (int i = 0; i < PAL_SIZE; ++i) pal[i].r = pal[i].g = pal[i].b = static_cast<unsigned char>(i / 4);
        pal[1].r = static_cast<unsigned char>(palette_tag);
        BITMAP* bmp = create_bitmap_ex(8, image.width, image.height);
        clear_to_color(bmp, image.colour);
        save_bmp(Path(name).c_str(), bmp, pal);
        destroy_bitmap(bmp);
        return Path(name);
    }

    // An image list file naming one BMP per image, written beside it. Image i is
    // "<stem>_<i>.bmp" and carries palette tag i + 1.
    std::string Write_Bank(const std::string& stem, const std::vector<FixtureImage>& images) const
    {
        std::string list = std::to_string(images.size()) + "\n";
        for (size_t i = 0; i < images.size(); ++i) {
            list += Write_Bmp(stem + "_" + std::to_string(i) + ".bmp", images[i], static_cast<int>(i) + 1);
            list += "\n";
        }
        return Write_Text(stem + ".dat", list);
    }

private:
    std::filesystem::path root_;
};

// Image sizes of the game's banks, filled with distinct colours:
//   plane     : 5 images 64x48, colours 40..44 (banked left .. level .. banked right)
//   shots     : 4 images 4x10, colours 50..53 (laser, minigun, plasma, torpedo)
//   enemies   : 4 images of the type sizes, colours 60..63
//   explosion : 25 images 8x8, colours 100..124
struct GameBanks
{
    std::string plane;
    std::string bullets;
    std::string enemy;
    std::string enemy_bullets;
    std::string explode;
};

inline constexpr int PLANE_FIXTURE_COLOUR = 40;
inline constexpr int SHOT_FIXTURE_COLOUR = 50;
inline constexpr int ENEMY_FIXTURE_COLOUR = 60;
inline constexpr int EXPLODE_FIXTURE_COLOUR = 100;

inline GameBanks Write_Game_Banks(const FixtureDir& dir, int plane_images = 5)
{
    GameBanks banks;
    std::vector<FixtureImage> plane;
    for (int i = 0; i < plane_images; ++i) plane.push_back({64, 48, PLANE_FIXTURE_COLOUR + i});
    banks.plane = dir.Write_Bank("plane", plane);

    std::vector<FixtureImage> shots;
    for (int i = 0; i < 4; ++i) shots.push_back({4, 10, SHOT_FIXTURE_COLOUR + i});
    banks.bullets = dir.Write_Bank("bullets", shots);
    banks.enemy_bullets = dir.Write_Bank("enemy_bullets", shots);

    banks.enemy = dir.Write_Bank("enemy", {{64, 42, ENEMY_FIXTURE_COLOUR},
                                           {60, 34, ENEMY_FIXTURE_COLOUR + 1},
                                           {70, 39, ENEMY_FIXTURE_COLOUR + 2},
                                           {58, 76, ENEMY_FIXTURE_COLOUR + 3}});

    std::vector<FixtureImage> explode;
    for (int i = 0; i < 25; ++i) explode.push_back({8, 8, EXPLODE_FIXTURE_COLOUR + i});
    banks.explode = dir.Write_Bank("explode", explode);
    return banks;
}

#endif
