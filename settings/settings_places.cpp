/*
 * Builds the ordered list of places a settings file may be, then picks the ones that are read.
 * Find_Settings_Places chooses by places.installed: run from its own folder, the relative
 * "stratofire.cfg" comes before the file under the XDG config home; installed, the config home
 * comes before each XDG config folder. Add_Place keeps empty and repeated paths out, and
 * Settings_Files_To_Read keeps only the paths where something exists.
 */
#include "settings/settings_places.h"

#include <filesystem>

#include <unistd.h>

#include "platform/files/regular_file.h"
#include "settings/xdg_folders.h"

namespace {

const char* const SETTINGS_NAME = "stratofire.cfg";

std::string In_Config_Folder(const std::string& folder)
{
    // An empty folder, as when the player has no home, gives an empty path, which Add_Place skips;
    // "/home/p/.config" gives "/home/p/.config/stratofire/stratofire.cfg".
    return folder.empty() ? "" : folder + "/stratofire/" + SETTINGS_NAME;
}

// Each file once: a player whose config home is the system's folder has one file, not two.
void Add_Place(std::vector<std::string>& files, const std::string& path)
{
    if (path.empty()) return;
    // The comparison is by spelling alone: "/etc/xdg/" + "/stratofire/..." and "/etc/xdg" +
    // "/stratofire/..." normalise alike, but a symlink to a listed file is not caught. The first
    // spelling stays in the list.
    const std::filesystem::path normal = std::filesystem::path(path).lexically_normal();
    for (const std::string& known : files)
        if (std::filesystem::path(known).lexically_normal() == normal) return;
    files.push_back(path);
}

} // namespace

SettingsPlacesTYPE Find_Settings_Places(const GamePlacesTYPE& places)
{
    SettingsPlacesTYPE settings;
    settings.first_found_only = !places.installed;
    // A relative path, so it is looked up in the working directory.
    if (!places.installed) Add_Place(settings.files, SETTINGS_NAME);
    Add_Place(settings.files, In_Config_Folder(Xdg_Config_Home()));
    if (places.installed)
        for (const std::string& folder : Xdg_Config_Dirs()) Add_Place(settings.files, In_Config_Folder(folder));
    return settings;
}

bool Settings_File_There(const std::string& path)
{
    // Only the kind counts: anything but missing, an unusable file included, is there, so its
    // reader can say what is wrong with it.
    FileKind kind;
    const int file = Open_Regular_File(path.c_str(), kind);
    // A negative result means nothing was opened; a descriptor that was opened is closed at once,
    // since only the kind is wanted.
    if (file >= 0) close(file);
    return kind != FileKind::missing;
}

std::vector<std::string> Settings_Files_To_Read(const SettingsPlacesTYPE& places)
{
    std::vector<std::string> read;
    for (const std::string& path : places.files) {
        if (!Settings_File_There(path)) continue;
        read.push_back(path);
        if (places.first_found_only) break;
    }
    return read;
}
