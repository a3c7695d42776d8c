#ifndef STRATOFIRE_TESTS_SUPPORT_KEPT_PLACE_H
#define STRATOFIRE_TESTS_SUPPORT_KEPT_PLACE_H

// For a test that moves into a folder of its own and sets environment variables: notes the
// working directory and the named variables when made, and puts them back when it goes.

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <system_error>

class KeptPlaceTYPE
{
public:
    explicit KeptPlaceTYPE(std::initializer_list<const char*> variables)
        : myDirectory(std::filesystem::current_path())
    {
        for (const char* name : variables) {
            const char* value = std::getenv(name);
            myVariables[name] = {value != nullptr, value ? value : ""};
        }
    }
    ~KeptPlaceTYPE()
    {
        std::error_code ignored;
        std::filesystem::current_path(myDirectory, ignored);
        for (const auto& [name, value] : myVariables) {
            if (value.first) setenv(name.c_str(), value.second.c_str(), 1);
            else unsetenv(name.c_str());
        }
    }
    KeptPlaceTYPE(const KeptPlaceTYPE&) = delete;
    KeptPlaceTYPE& operator=(const KeptPlaceTYPE&) = delete;

private:
    std::filesystem::path myDirectory;
    std::map<std::string, std::pair<bool, std::string>> myVariables;  // set?, value
};

#endif
