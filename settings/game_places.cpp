#include "settings/game_places.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "core/data_files.h"
#include "platform/files/running_window.h"
#include "platform/files/scores_lock.h"
#include "settings/xdg_folders.h"
#include "platform/process/shown_text.h"
#include "platform/screen/start_refusal.h"
#include "platform/screen/window_front.h"

namespace fs = std::filesystem;

namespace {

std::string scores_file = "scores.dat";
GamePlacesTYPE places;  // this process's, once entered
std::string options_file = "options.dat";
std::string locked_folder;  // whose scores lock this process holds

// The refusal's window goes by itself, should it be shown where the running copy holds the
// keyboard and the pointer.
const std::chrono::seconds REFUSAL_SHOWN(15);

bool Is_Folder(const fs::path& path)
{
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::string Player_Data_Folder()
{
    const std::string data_home = Xdg_Data_Home();
    return data_home.empty() ? "" : data_home + "/stratofire";
}

// Like create_directories, but every folder it makes is the player's alone (0700), as the
// XDG rules ask of the folders under the player's data home.
void Make_Private_Folders(const fs::path& folder, std::error_code& error)
{
    error.clear();
    if (Is_Folder(folder)) return;
    if (folder.has_parent_path() && folder.parent_path() != folder) {
        Make_Private_Folders(folder.parent_path(), error);
        if (error) return;
    }
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        error.assign(errno, std::generic_category());
        return;
    }
    // Something is there: what stat makes of it (a loop of links is no folder that is missing).
    struct stat info;
    if (stat(folder.c_str(), &info) != 0) error.assign(errno, std::generic_category());
    else if (!S_ISDIR(info.st_mode)) error = std::make_error_code(std::errc::not_a_directory);
}

} // namespace

GamePlacesTYPE Find_Game_Places(const std::string& executable)
{
    GamePlacesTYPE places;
    // Any one of the data folders makes the working directory a game folder, so that a
    // broken copy is reported as broken rather than quietly replaced by the installed data.
    for (const char* folder : DATA_FOLDERS)
        if (Is_Folder(folder)) return places;
    fs::path installed = fs::path(executable).parent_path() / STRATOFIRE_DATA_FROM_EXECUTABLE;
    if (executable.empty() || !Is_Folder(installed / "images")) return places;
    places.installed = true;
    places.data_folder = installed.lexically_normal().string();
    places.scores_folder = Player_Data_Folder();
    return places;
}

std::string Executable_Path()
{
    std::error_code error;
    fs::path path = fs::read_symlink("/proc/self/exe", error);
    return error ? "" : path.string();
}

const GamePlacesTYPE& Game_Places()
{
    return places;
}

const std::string& Scores_File()
{
    return scores_file;
}

const std::string& Options_File()
{
    return options_file;
}

const std::string& Locked_Scores_Folder()
{
    return locked_folder;
}

void Enter_Game_Places()
{
    places = Find_Game_Places(Executable_Path());
    if (!places.installed) return;
    if (chdir(places.data_folder.c_str()) != 0) {
        std::fprintf(stderr, "stratofire: cannot enter the game's data folder %s: %s\n",
                     Shown_Text(places.data_folder).c_str(), std::strerror(errno));
        return;  // the start-up check names what is missing, and the game ends there
    }
    if (places.scores_folder.empty()) {
        // No file name at all: nothing can be read or written, and the player is told
        // "Scores not saved!" as for any other failed save.
        std::fprintf(stderr, "stratofire: the player has no home folder: the high scores will not be saved\n");
        scores_file.clear();
        options_file.clear();
        return;
    }
    scores_file = places.scores_folder + "/scores.dat";
    options_file = places.scores_folder + "/options.dat";
}

bool Claim_Scores_Folder()
{
    if (places.installed) {
        if (places.scores_folder.empty()) return true;
        std::error_code error;
        Make_Private_Folders(places.scores_folder, error);
        if (error) {
            std::fprintf(stderr, "stratofire: cannot make the folder %s for the high scores (%s): they will not be saved\n",
                         Shown_Text(places.scores_folder).c_str(), error.message().c_str());
            return true;
        }
    }
    const std::string lock_folder = places.installed ? places.scores_folder : ".";
    const std::string where = places.installed ? Shown_Text(places.scores_folder) : "this folder";
    std::string why;
    const ScoresLock lock = Lock_Scores_Folder(lock_folder, why);
    if (lock == ScoresLock::held_elsewhere) {
        // The folder in full: in a window, "this folder" would say nothing.
        std::error_code error;
        const std::string folder = places.installed ? places.scores_folder : fs::current_path(error).string();
        const std::string refusal = "stratofire: Stratofire is already running with the high scores in " +
                                    (folder.empty() ? where : Shown_Text(folder)) + "; only one copy can play at a time\n";
        // The player who started the game again sees the one that runs, without a window to close.
        RunningWindowTYPE running;
        if (Read_Running_Window(lock_folder, running) && Bring_To_Front(running)) {
            std::fputs(refusal.c_str(), stderr);
            return false;
        }
        Refuse_Start(refusal, REFUSAL_SHOWN);
        return false;
    }
    if (lock == ScoresLock::taken) {
        locked_folder = lock_folder;
        Forget_Running_Window(locked_folder);  // a copy that ran before may have left its own
    }
    if (lock == ScoresLock::unavailable)
        std::fprintf(stderr, "stratofire: cannot lock the high scores in %s (%s): a second copy of the game "
                             "would not be stopped\n",
                     where.c_str(), why.c_str());
    return true;
}
