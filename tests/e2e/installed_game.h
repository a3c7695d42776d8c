#ifndef STRATOFIRE_TESTS_E2E_INSTALLED_GAME_H
#define STRATOFIRE_TESTS_E2E_INSTALLED_GAME_H

// This build installed into a prefix of the test's own, as a player's system has it.

#include <string>

#include <gtest/gtest.h>

#include "tests/e2e/harness.h"

// Installs the built game under `prefix`; the install's output goes to `log`.
inline void Install_Build(const std::string& prefix, const std::string& log)
{
    ProcessOptions install;
    install.argv = {CMAKE_COMMAND, "--install", STRATOFIRE_BUILD_DIR, "--prefix", prefix};
    install.output_file = log;
    ExitStatus status = Run_To_End(install, std::chrono::milliseconds(60000));
    ASSERT_TRUE(status.exited && status.code == 0) << status.Describe() << "\n" << Read_File(install.output_file);
}

// The installed program under `prefix`.
inline std::string Installed_Program(const std::string& prefix)
{
    return prefix + "/games/stratofire";
}

#endif
