#ifndef STRATOFIRE_FUZZ_FUZZ_SUPPORT_H
#define STRATOFIRE_FUZZ_FUZZ_SUPPORT_H

// What every fuzz target shares: the game's display started without a screen, a scratch folder of
// its own as the working directory (on /dev/shm when there is one, so the scores file's
// fsync costs nothing), and the loaders' ends over bad data turned into an exception the
// target catches, so that a bad file is just one more input.

#include <allegro.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/files/bad_data.h"
#include "platform/screen/display.h"

namespace fuzz {

struct BadDataEnded
{
    BadDataEnd how;
};

[[noreturn]] inline void Throw_Bad_Data_End(BadDataEnd how)
{
    throw BadDataEnded{how};
}

// Runs `load`; true when it returned, false when it ended over bad data.
template <class Load>
bool Survives(Load load)
{
    try {
        load();
        return true;
    } catch (const BadDataEnded&) {
        return false;
    }
}

// A property of the reader that does not hold: told on stderr, then a crash libFuzzer saves.
#define FUZZ_CHECK(condition)                                                                    \
    do {                                                                                         \
        if (!(condition)) {                                                                      \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                        \
        }                                                                                        \
    } while (0)

inline std::string& Scratch_Folder()
{
    static std::string folder;
    return folder;
}

inline void Remove_Scratch_Folder()
{
    std::error_code ignored;
    if (!Scratch_Folder().empty()) std::filesystem::remove_all(Scratch_Folder(), ignored);
}

// The target works inside its scratch folder, so the paths libFuzzer was given (corpus
// folders, inputs, where findings go) are made absolute before it reads them.
inline void Make_Paths_Absolute(int* argc, char*** argv)
{
    static std::vector<std::string> rewritten;
    rewritten.reserve(static_cast<size_t>(*argc));
    const std::string here = std::filesystem::current_path().string() + "/";
    const char* const path_flags[] = {"-artifact_prefix=", "-exact_artifact_path=", "-dict="};
    for (int i = 1; i < *argc; ++i) {
        std::string arg = (*argv)[i];
        std::string flag;
        for (const char* candidate : path_flags)
            if (arg.rfind(candidate, 0) == 0) flag = candidate;
        if (arg.empty() || (arg[0] == '-' && flag.empty())) continue;
        std::string path = arg.substr(flag.size());
        if (path.empty() || path[0] == '/') continue;
        rewritten.push_back(flag + here + path);
        (*argv)[i] = &rewritten.back()[0];
    }
}

// Once per process: Allegro, the scratch folder (entered), the bad-data handler.
inline void Start(int* argc, char*** argv)
{
    static bool started = false;
    if (started) return;
    started = true;
    Make_Paths_Absolute(argc, argv);
    if (!Display_Start_Headless(640, 480)) std::abort();

    std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::filesystem::temp_directory_path().string();
    std::string pattern = base + "/stratofire_fuzz_XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) std::abort();
    Scratch_Folder() = name.data();
    if (chdir(name.data()) != 0) std::abort();
    std::atexit(Remove_Scratch_Folder);

    Set_Bad_Data_Handler(Throw_Bad_Data_End);
}

inline void Write_File(const std::string& path, const std::uint8_t* data, size_t size)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) std::abort();
    if (size && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);
}

inline void Write_Text(const std::string& path, const std::string& text)
{
    Write_File(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// An 8-bit BMP of one colour.
inline void Write_Bmp(const std::string& path, int width, int height, int colour)
{
    PALETTE pal;
    for (int i = 0; i < PAL_SIZE; ++i) pal[i].r = pal[i].g = pal[i].b = static_cast<unsigned char>(i / 4);
    BITMAP* image = create_bitmap_ex(8, width, height);
    clear_to_color(image, colour);
    if (save_bmp(path.c_str(), image, pal) != 0) std::abort();
    destroy_bitmap(image);
}

// An image list of `count` small BMPs "<stem>_<i>.bmp" in the current folder.
inline void Write_Bank(const std::string& list, const std::string& stem, int count)
{
    std::string text = std::to_string(count) + "\n";
    for (int i = 0; i < count; ++i) {
        std::string image = stem + "_" + std::to_string(i) + ".bmp";
        Write_Bmp(image, 8 + i % 4, 6 + i % 3, 1 + i);
        text += image + "\n";
    }
    Write_Text(list, text);
}

// A whole game folder, as the start-up check wants it: every image list naming one small
// picture (four shots, four enemies, 25 explosion stages), six empty levels, the sound folder.
inline void Write_Game_Folder()
{
    for (const char* folder : {"images", "sound", "levels"}) std::filesystem::create_directories(folder);
    for (const char* list : {"menu", "oimages", "hsimages", "plane"})
        Write_Bank(std::string("images/") + list + ".dat", std::string("images/") + list, 6);
    Write_Bank("images/bullets.dat", "images/bullets", 4);
    Write_Bank("images/enemy_bullets.dat", "images/enemy_bullets", 4);
    Write_Bank("images/enemy.dat", "images/enemy", 4);
    Write_Bank("images/explode.dat", "images/explode", 25);
    std::string names = "6\n";
    for (int i = 1; i <= 6; ++i) {
        std::string level = "levels/level" + std::to_string(i) + ".dat";
        Write_Text(level, "0\n");
        names += level + "\n";
    }
    Write_Text("levels/level_names.dat", names);
}

} // namespace fuzz

#endif
