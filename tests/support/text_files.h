#ifndef STRATOFIRE_TESTS_SUPPORT_TEXT_FILES_H
#define STRATOFIRE_TESTS_SUPPORT_TEXT_FILES_H

// Whole files for tests, byte for byte.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

// What the file at `path` holds; empty when there is none.
inline std::string Read_File(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A new file at `path` holding `content`. Whatever was at the name goes first, so a file
// linked from the build's game folder is replaced, never written through.
inline void Write_File(const std::string& path, const std::string& content)
{
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) throw std::runtime_error("cannot write " + path);
}

#endif
