#ifndef STRATOFIRE_TESTS_CONTENT_FILES_H
#define STRATOFIRE_TESTS_CONTENT_FILES_H

// Readers for the generated data files, written here independently of the game's own
// loaders so a fault in either shows up.

#include <allegro.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace content_test {

// A list file (image list or level list): a count and that many whitespace-separated names.
struct Name_List {
    bool readable = false;
    int count = -1;
    std::vector<std::string> names;
};

inline Name_List Read_Names(const std::string& path)
{
    Name_List list;
    std::ifstream in(path);
    if (!(in >> list.count)) return list;
    list.readable = true;
    std::string name;
    for (int i = 0; i < list.count && in >> name; ++i) list.names.push_back(name);
    return list;
}

inline std::vector<uint8_t> Read_Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Bitmap_Deleter {
    void operator()(BITMAP* b) const { destroy_bitmap(b); }
};
using Bitmap = std::unique_ptr<BITMAP, Bitmap_Deleter>;

struct Picture {
    Bitmap bitmap;
    PALETTE palette;
};

inline Picture Load_Picture(const std::string& name)
{
    Picture p;
    p.bitmap.reset(load_bmp(name.c_str(), p.palette));
    return p;
}

// The pictures of an image list, in bank order.
inline std::vector<Picture> Load_Bank(const std::string& list_name)
{
    std::vector<Picture> bank;
    for (const std::string& name : Read_Names(list_name).names) bank.push_back(Load_Picture(name));
    return bank;
}

}

#endif
