#ifndef STRATOFIRE_TESTS_SUPPORT_SCRATCH_DIR_H
#define STRATOFIRE_TESTS_SUPPORT_SCRATCH_DIR_H

// A folder of its own for each test process, for fixture files a test writes. The
// process id keeps parallel runs apart; the folder goes when the process ends.

#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

inline std::string Scratch_Path(const std::string& name)
{
    struct Folder
    {
        std::filesystem::path path;
        Folder() : path(::testing::TempDir() + "stratofire_" + std::to_string(getpid()))
        {
            std::filesystem::create_directories(path);
        }
        ~Folder()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static Folder folder;
    return (folder.path / name).string();
}

#endif
