/*
 * Resolves the XDG base folders from the environment. Absolute_Env gives a variable only when it
 * starts with '/', and an empty string otherwise. Home uses $HOME, else the user's record in the
 * system's password database. Xdg_Home prefers the variable, else appends a fixed suffix to the
 * home, else gives empty. Xdg_Config_Dirs splits its list on ':'.
 */
#include "settings/xdg_folders.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace {

std::string Absolute_Env(const char* name)
{
    const char* value = std::getenv(name);
    // "~/cfg", "cfg" and an empty value all give "", the same as unset.
    return value && value[0] == '/' ? value : "";
}

std::string Home()
{
    const std::string home = Absolute_Env("HOME");
    if (!home.empty()) return home;
    const passwd* user = getpwuid(getuid());  // the usual stand-in for an unset HOME
    // The record is also taken only when its folder is absolute; no record gives an empty home.
    return user && user->pw_dir && user->pw_dir[0] == '/' ? user->pw_dir : "";
}

std::string Xdg_Home(const char* variable, const char* under_home)
{
    const std::string set = Absolute_Env(variable);
    if (!set.empty()) return set;
    const std::string home = Home();
    // With HOME=/home/p and XDG_CONFIG_HOME unset, the config home is "/home/p/.config".
    return home.empty() ? "" : home + under_home;
}

} // namespace

std::string Xdg_Data_Home()
{
    return Xdg_Home("XDG_DATA_HOME", "/.local/share");
}

std::string Xdg_Config_Home()
{
    return Xdg_Home("XDG_CONFIG_HOME", "/.config");
}

std::vector<std::string> Xdg_Config_Dirs()
{
    std::vector<std::string> folders;
    const char* dirs = std::getenv("XDG_CONFIG_DIRS");
    // A list apart by ':'; empty and relative entries are no entries.
    for (const char* entry = dirs; entry && *entry;) {
        const char* end = entry;
        while (*end && *end != ':') ++end;
        if (entry[0] == '/') folders.emplace_back(entry, end);
        entry = *end ? end + 1 : end;
    }
    // The default applies when the variable is unset and also when every entry was empty or
    // relative.
    if (folders.empty()) folders.push_back("/etc/xdg");
    return folders;
}
