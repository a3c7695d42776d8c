#include "gameplay/data_check.h"

#include <climits>
#include <cstdio>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "assets/animation.h"
#include "assets/bmp_check.h"
#include "core/constants.h"
#include "frontend/string_list.h"

namespace {

const char* const DATA_FOLDERS[] = {"images", "sound", "levels"};

const char* const IMAGE_LISTS[] = {
    "images/menu.dat",  "images/oimages.dat", "images/hsimages.dat",     "images/plane.dat",
    "images/bullets.dat", "images/explode.dat", "images/enemy.dat", "images/enemy_bullets.dat",
};

const char* const LEVEL_LIST = "levels/level_names.dat";

bool Is_Folder(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Is_Readable_File(const std::string& path)
{
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    std::ifstream in(path);
    return in.good();
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// The list files start with a count read by stream extraction, as the loaders read it.
bool Read_Count(std::ifstream& in, int& count)
{
    return static_cast<bool>(in >> count) && count >= 0;
}

void Check_List_File(const std::string& name, std::string& problems)
{
    if (!Is_Readable_File(name)) {
        problems += "  missing file " + Quoted(name) + "\n";
        return;
    }
    std::ifstream in(name);
    int count = 0;
    if (!Read_Count(in, count)) {
        problems += "  " + Quoted(name) + " does not start with a count of 0 or more\n";
        return;
    }
    // The image loader ends the game on an image it cannot load: check them all now,
    // with the loader's own tests of the names and of each file's header.
    std::string image;
    int named = 0;
    while (named < count && in >> image) {
        ++named;
        if (const char* problem = Image_Name_Problem(image.c_str()))
            problems += "  an image name in " + Quoted(name) + " " + problem + ": " + Quoted(image.substr(0, 40)) + "\n";
        else if (!Is_Readable_File(image))
            problems += "  missing image " + Quoted(image) + " (named in " + Quoted(name) + ")\n";
        else if (const char* problem = Bmp_Problem(image.c_str()))
            problems += "  the image " + Quoted(image) + " (named in " + Quoted(name) + ") " + problem + "\n";
    }
    if (named < count)
        problems += "  " + Quoted(name) + " names " + std::to_string(named) + " of the " +
                    std::to_string(count) + " images it announces\n";
}

// Only the six levels a game plays are needed; entries past them are never read.
void Check_Level_List(std::string& problems)
{
    if (!Is_Readable_File(LEVEL_LIST)) {
        problems += "  missing file " + Quoted(LEVEL_LIST) + "\n";
        return;
    }
    std::ifstream in(LEVEL_LIST);
    int count = 0;
    if (!Read_Count(in, count)) {
        problems += "  " + Quoted(LEVEL_LIST) + " does not start with a count of 0 or more\n";
        return;
    }
    if (count > MAX_STRING_LIST_ENTRIES) {
        problems += "  " + Quoted(LEVEL_LIST) + " announces " + std::to_string(count) +
                    " level files, more than a list can hold (" + std::to_string(MAX_STRING_LIST_ENTRIES) + ")\n";
        return;
    }
    int named = 0;
    std::string level;
    while (named < count && named < NUM_LEVELS && in >> level) {
        ++named;
        if (!Is_Readable_File(level))
            problems += "  missing level file " + Quoted(level) + " (named in " + Quoted(LEVEL_LIST) + ")\n";
    }
    if (named < NUM_LEVELS)
        problems += "  " + Quoted(LEVEL_LIST) + " names " + std::to_string(named) + " level file" +
                    (named == 1 ? "" : "s") + "; the game needs " + std::to_string(NUM_LEVELS) + "\n";
}

std::string Current_Folder()
{
    char path[PATH_MAX];
    return getcwd(path, sizeof path) ? std::string(path) : std::string("(unknown)");
}

// The build puts the executable beside its data, so its own folder is the place to run from.
std::string Program_Folder()
{
    char path[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return std::string();
    std::string exe(path, static_cast<size_t>(length));
    size_t slash = exe.rfind('/');
    return slash == std::string::npos ? std::string() : exe.substr(0, slash == 0 ? 1 : slash);
}

} // namespace

std::string Check_Game_Data()
{
    std::string problems;
    bool images = true;
    bool levels = true;
    for (const char* folder : DATA_FOLDERS) {
        if (Is_Folder(folder)) continue;
        problems += "  missing folder " + Quoted(std::string(folder) + "/") + "\n";
        if (std::string(folder) == "images") images = false;
        if (std::string(folder) == "levels") levels = false;
    }
    if (images)
        for (const char* list : IMAGE_LISTS) Check_List_File(list, problems);
    if (levels) Check_Level_List(problems);
    if (problems.empty()) return problems;

    std::string message = "stratofire: the game's data is missing or incomplete:\n" + problems;
    message += "Run stratofire from the folder that holds images/, sound/ and levels/";
    std::string program_folder = Program_Folder();
    if (!program_folder.empty()) message += " (" + program_folder + ")";
    message += "; the current folder is " + Current_Folder() + ".\n";
    return message;
}

bool Game_Data_Present()
{
    std::string message = Check_Game_Data();
    if (message.empty()) return true;
    std::fputs(message.c_str(), stderr);
    return false;
}
