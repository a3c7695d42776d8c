/*
 * Builds the --help and --version texts. Help_Text starts with the command-line reader's usage
 * line, then fixed option and control text, then the file paths. Every outside path goes through
 * Shown_Text, so terminal controls become '?'. The data folder is the install's when installed,
 * else the current directory.
 */
#include "platform/process/help_text.h"

#include <filesystem>

#include "platform/process/command_line.h"
#include "platform/process/shown_text.h"

std::string Help_Text(const GamePlacesTYPE& places, const std::string& player_settings)
{
    // On failure current_path sets `error` and returns an empty path, so the data lines would then
    // read "from /...".
    std::error_code error;
    const std::string here = std::filesystem::current_path(error).string();
    // Every path here comes from outside: the environment, the working directory, the executable's place.
    const std::string data = Shown_Text(places.installed ? places.data_folder : here);
    std::string text = std::string(Usage_Line()) + "\n\n";
    text += "A vertical-scrolling shoot-'em-up; the 640x480 picture is scaled by whole numbers, or to fit.\n\n"
            "Options:\n"
            "  --fullscreen   full screen at the desktop's resolution, the picture as large as fits (the default)\n"
            "  --window       a window as large as fits the desktop comfortably\n"
            "  --scale N      the picture N times its size (1 to what fits the screen)\n"
            "  --scale fit    the picture as large as fits, not by a whole number, without blur (the\n"
            "                 default where 2x does not fit on a screen of at least 800x600, as 1366x768)\n"
            "  --help         this text\n"
            "  --version      the version\n\n"
            "Controls:\n"
            "  arrow keys move, Ctrl or Space fires, 1 2 3 4 pick laser, minigun, plasma, torpedo,\n"
            "  Esc leaves a game for the menu (Play resumes it); a gamepad plays too.\n"
            "  The menus are worked with the mouse; the name and volume prompts take letters, digits,\n"
            "  Backspace and Enter; a Yes/No box takes Enter (yes) or Esc (no).\n\n"
            "Files:\n";
    text += "  reads its pictures, sounds and levels from " + data + "/\n";
    text += "  reads its settings from " + data + "/stratofire.cfg";
    // With an empty player path, no fallback clause is added.
    if (!player_settings.empty()) text += ", else from " + Shown_Text(player_settings);
    text += "\n    ([display] mode = window|fullscreen, scale = N|fit; [keys], [joystick]; the command line wins)\n";
    // A game that is not installed keeps its scores beside its data. An installed one uses
    // scores_folder, and says no scores are kept when it has none.
    if (!places.installed)
        text += "  reads and writes the high scores in " + data + "/scores.dat\n";
    else if (places.scores_folder.empty())
        text += "  keeps no high scores: there is no folder for them\n";
    else
        text += "  reads and writes the high scores in " + Shown_Text(places.scores_folder) + "/scores.dat\n";
    return text;
}

std::string Version_Text()
{
    // Ends with a newline, as Help_Text does.
    return std::string("stratofire ") + STRATOFIRE_VERSION + "\n";
}
