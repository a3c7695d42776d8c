/*
 * Turns the program's arguments into a CommandLineTYPE in one pass that stops at the first error,
 * then refuses options that cannot be used together. Any user text placed in an error goes through
 * Shown_Text first, so the message is ready to print. The usage line and the practice-level
 * refusal are built here too.
 */
#include "settings/command_line.h"

#include <cstring>

#include "core/constants.h"
#include "platform/process/shown_text.h"

namespace {

// A level of the game in one digit, else 0.
int Level_From_Text(const std::string& text)
{
    // Exactly one character from '1' to the digit NUM_LEVELS: were NUM_LEVELS 5, "3" would give 3,
    // while "0", "6" or "12" give 0.
    if (text.size() != 1 || text[0] < '1' || text[0] > '0' + NUM_LEVELS) return 0;
    return text[0] - '0';
}

} // namespace

CommandLineTYPE Read_Command_Line(int argc, const char* const* argv)
{
    CommandLineTYPE line;
    std::string screen_option;  // the first option about the screen, as given
    // The loop ends once an error is set, so a later option never replaces the first message.
    for (int i = 1; i < argc && line.error.empty(); ++i) {
        const std::string option = argv[i];
        // Only the first screen option given is kept, to be named in a refusal below; "--scale=3"
        // is caught by the prefix test too.
        if ((option == "--fullscreen" || option == "--window" || option.rfind("--scale", 0) == 0) &&
            screen_option.empty())
            screen_option = Shown_Text(option);
        if (option == "--fullscreen") {
            line.display.mode = ScreenMode::fullscreen;
        } else if (option == "--window") {
            line.display.mode = ScreenMode::window;
        } else if (option == "--help" || option == "-h") {
            line.help = true;
        } else if (option == "--version") {
            line.version = true;
        } else if (option == "--verbose") {
            line.verbose = true;
        } else if (option == "--replay") {
            // An empty next argument is refused just as a missing one is.
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                line.error = "--replay needs a replay file or the rank of a kept replay";
                break;
            }
            // The pre-increment consumes the value, so the loop does not read it again as an
            // option.
            line.replay = argv[++i];
        } else if (option == "--verify") {
            line.verify = true;
        } else if (option == "--replays") {
            line.list_replays = true;
        } else if (option == "--level") {
            const std::string needs = "--level needs a level from 1 to " + std::to_string(NUM_LEVELS);
            if (i + 1 >= argc) {
                line.error = needs;
                break;
            }
            const std::string value = argv[++i];
            line.practice_level = Level_From_Text(value);
            // A bad value leaves practice_level at 0 and sets the error, which ends the loop.
            if (line.practice_level == 0) line.error = needs + ", not \"" + Shown_Text(value) + "\"";
        } else if (option == "--scale" || option.rfind("--scale=", 0) == 0) {
            std::string value;
            if (option == "--scale") {
                if (i + 1 >= argc) {
                    line.error = "--scale needs a number";
                    break;
                }
                value = argv[++i];
            } else {
                // The value is what follows "--scale=", possibly empty, which Scale_From_Text then
                // judges.
                value = option.substr(std::strlen("--scale="));
            }
            if (!Scale_From_Text(value, line.display.scale))
                line.error = "--scale needs a whole number from 1 to " + std::to_string(MAX_SCALE) + ", not \"" +
                             Shown_Text(value) + "\"";
        } else {
            line.error = "unknown option \"" + Shown_Text(option) + "\"";
        }
    }
    // The combination checks run only on a line that parsed, and the first one that fails gives
    // the error: "--verify --replays" is told it needs --replay FILE, since that check comes
    // before the screen one.
    if (!line.error.empty()) return line;
    // What cannot be done together is refused, never half done.
    if (line.list_replays && !line.replay.empty()) line.error = "--replay and --replays cannot be used together";
    else if (line.verify && line.replay.empty()) line.error = "--verify needs --replay FILE";
    else if ((line.verify || line.list_replays) && !screen_option.empty())
        line.error = screen_option + " cannot be used with " + (line.verify ? "--verify" : "--replays") +
                     ", which shows no screen";
    else if (line.practice_level != 0 && (line.list_replays || !line.replay.empty()))
        line.error = std::string("--level cannot be used with ") + (line.list_replays ? "--replays" : "--replay") +
                     ", which plays no new game";
    return line;
}

const char* Usage_Line()
{
    return "usage: stratofire [--fullscreen | --window] [--scale N | --scale fit] [--level N] "
           "[--replay FILE|RANK [--verify]] [--replays] [--verbose] [--help] [--version]";
}

std::string Practice_Level_Refusal(int level, int reached)
{
    // Empty means no refusal: with reached 3, level 3 gives "" and level 5 a refusal naming levels
    // 1 to 3; reached 0 or 1 both name only level 1.
    if (level <= reached) return "";
    return "level " + std::to_string(level) + " has not been reached yet: practice can start at " +
           (reached <= 1 ? std::string("level 1") : "levels 1 to " + std::to_string(reached));
}
