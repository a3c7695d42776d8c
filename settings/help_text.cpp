/*
 * Builds the --help text as one string. A fixed part gives the usage, the options and the
 * controls. A files part follows, naming the folders actually in use, taken from the game's places
 * and the working directory. It lists each settings file with whether it is read, and nothing is
 * written.
 */
#include "settings/help_text.h"

#include <algorithm>
#include <filesystem>

#include "platform/process/shown_text.h"
#include "settings/command_line.h"

namespace {

// Each settings file on a line of its own, absolute, and whether it is read.
std::string Settings_Lines(const SettingsPlacesTYPE& settings)
{
    // The heading follows the rule in the settings places: only the first file found is read, or
    // every file is read and earlier ones win.
    std::string text = settings.first_found_only
                           ? "  reads its settings from the first of these that is there, and only from it:\n"
                           : "  reads its settings from each of these that is there, a setting in an earlier one winning:\n";
    const std::vector<std::string> read = Settings_Files_To_Read(settings);
    for (const std::string& path : settings.files) {
        std::error_code error;
        // absolute with an error code does not throw; if it fails, the path is shown as it was
        // given.
        const std::filesystem::path shown = std::filesystem::absolute(path, error);
        // Whether a file is read comes from Settings_Files_To_Read, matched by exact string, so
        // both lists must spell a path the same way. A file that is not read is then told apart as
        // there or not there.
        const bool is_read = std::find(read.begin(), read.end(), path) != read.end();
        text += "    " + Shown_Text(error ? path : shown.string()) +
                (is_read ? " (read)\n" : Settings_File_There(path) ? " (there, not read)\n" : " (not there)\n");
    }
    // A fixed summary of every section the settings files take closes the settings lines.
    return text + "    ([display] mode = window|fullscreen, scale = N|fit, renderer = auto|gpu|software; [keys];\n"
                  "     [joystick] by SDL's names: a, b, leftshoulder, start, dpup, -leftx ...; [pad] rumble = 0-100;\n"
                  "     [menu] demo_after = seconds; the command line wins)\n"
                  "  and the pad mappings in SDL's format in gamecontrollerdb.txt beside each of them\n";
}

} // namespace

std::string Help_Text(const GamePlacesTYPE& places, const SettingsPlacesTYPE& settings)
{
    std::error_code error;
    // The working directory is the data folder when the game is not installed; if it cannot be
    // had, `here` is empty.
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
            "  --level N      a practice game from level N, one the player has reached: full health,\n"
            "                 three lives, no high score (the menu offers it too, under Quit)\n"
            "  --replay FILE  watch a recorded game again (Right held: 4x, Space pauses, Esc ends)\n"
            "  --replay N     the kept replay of the high score of rank N (1 to 10)\n"
            "  --verify       with --replay: check it without a screen; prints whether it matches\n"
            "  --replays      list the kept replays with rank, name, score, level and date\n"
            "  --verbose      say how the picture is drawn: by the graphics card or by the processor\n"
            "  --help         this text\n"
            "  --version      the version\n\n"
            "Controls:\n"
            "  arrow keys move, Ctrl or Space fires, 1 2 3 4 pick laser, minigun, plasma, torpedo,\n"
            "  Esc leaves a game for the menu (Play resumes it); Alt+Enter switches between full\n"
            "  screen and a window.\n"
            "  A pad: left stick or direction pad moves, A fires, LB and RB (or X and Y) step the\n"
            "  weapon, Start or B leaves for the menu; any pad, plugged in at any time, and several at\n"
            "  once; one unplugged in play leaves for the menu.\n"
            "  The menus take the mouse, or Up, Down or Tab and Enter (Esc goes back, and asks to\n"
            "  quit at the menu), or a pad's stick with A (or Start) to choose and B to go back; Left\n"
            "  and Right step a lit volume by 16; the name and volume prompts take letters, digits,\n"
            "  Backspace and Enter, and the pad's stick picks a name's letters (A saves);\n"
            "  a Yes/No box takes Left (yes) and Right (no), Enter or Esc (no).\n\n"
            "Files:\n";
    text += "  reads its pictures, sounds and levels from " + data + "/\n";
    text += Settings_Lines(settings);
    // An uninstalled game keeps its scores beside its data, in the working directory. An installed
    // one keeps them in its scores folder.
    const std::string player_folder = places.installed ? Shown_Text(places.scores_folder) : data;
    // An installed game with no scores folder names no file, matching Enter_Game_Places, which
    // clears the scores and options file names in that case.
    if (places.installed && places.scores_folder.empty()) {
        text += "  keeps no high scores, options or replays: there is no folder for them\n";
    } else {
        text += "  reads and writes the high scores in " + player_folder + "/scores.dat\n";
        text += "  and the volumes of the options screen and the level reached in " + player_folder + "/options.dat\n";
        text += "  records every game in " + player_folder +
                "/replays/last.sfr;\n    a high score's game is kept there as <rank>-<name>.sfr\n";
    }
    return text;
}

std::string Version_Text()
{
    // One line ending in a newline, like each line of the help.
    return std::string("stratofire ") + STRATOFIRE_VERSION + "\n";
}
