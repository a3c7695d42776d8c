/*
 * Output writes every generated file under one root folder. Each write method counts the file,
 * whether or not it succeeds. On failure it prints the path to stderr and sets failed_ instead of
 * stopping, so a run writes all it can and the caller checks Failed() at the end. Prepare must run
 * first to create the data folders; only Png creates its own. Picture_List and List build on
 * Picture and Text.
 */
#include "tools/content/output.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/data_files.h"
#include "tools/content/formats/bmp_writer.h"
#include "tools/content/formats/png_writer.h"

namespace content {

bool Output::Prepare() const
{
    // The error_code overload reports failure without throwing. The first folder that cannot be
    // made ends the loop.
    std::error_code ec;
    for (const char* folder : DATA_FOLDERS) {
        std::filesystem::create_directories(Path(folder), ec);
        if (ec) return false;
    }
    return true;
}

void Output::Bytes(const std::string& name, const std::vector<uint8_t>& data)
{
    // trunc replaces any earlier file. Binary mode writes the bytes with no newline translation.
    std::ofstream file(Path(name), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    // A stream that failed to open stays failed through the write, so this one check covers
    // opening and writing.
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", Path(name).c_str());
        failed_ = true;
    }
    // Counted even on failure, so Files_Written counts attempts.
    ++files_;
}

void Output::Text(const std::string& name, const std::string& text)
{
    Bytes(name, std::vector<uint8_t>(text.begin(), text.end()));
}

void Output::Picture(const std::string& name, const Canvas& canvas)
{
    // Write_Bmp takes the full path, so the root is prefixed here.
    if (!Write_Bmp(Path(name), canvas)) {
        std::fprintf(stderr, "cannot write %s\n", Path(name).c_str());
        failed_ = true;
    }
    ++files_;
}

void Output::Png(const std::string& name, const Canvas& canvas)
{
    std::error_code ec;
    // The name may sit in folders that Prepare does not make, so its parent path is created first.
    std::filesystem::create_directories(std::filesystem::path(Path(name)).parent_path(), ec);
    if (ec || !Write_Png(Path(name), canvas)) {
        std::fprintf(stderr, "cannot write %s\n", Path(name).c_str());
        failed_ = true;
    }
    ++files_;
}

void Output::Picture_List(const std::string& list_name, const std::string& stem, const std::vector<Canvas>& pictures)
{
    std::vector<std::string> names;
    for (size_t i = 0; i < pictures.size(); ++i) {
        char number[24];
        // Two-digit, zero-padded numbering: stem "menu" gives menu00.bmp, menu01.bmp, and so on.
        // From 100 on the number has three digits.
        std::snprintf(number, sizeof number, "%02zu", i);
        names.push_back(stem + number + ".bmp");
        Picture(names.back(), pictures[i]);
    }
    // The list names the files just written, in the pictures' order.
    List(list_name, names);
}

void Output::List(const std::string& list_name, const std::vector<std::string>& names)
{
    // The list holds the count line, then one name per line. For example, {"a.bmp", "b.bmp"}
    // becomes "2\na.bmp\nb.bmp\n".
    std::string text = std::to_string(names.size()) + "\n";
    for (const std::string& n : names) text += n + "\n";
    Text(list_name, text);
}

}
