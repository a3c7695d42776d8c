// What --help prints about the game's files, with paths that come from outside.
#include <gtest/gtest.h>

#include <string>

#include "settings/help_text.h"

namespace {

// Each control byte, and each multi-byte character used here, is shown as one '?': \033 and \007
// in the data folder each become '?', and the three bytes after /home/p/ in the scores folder
// become a single one.
TEST(HelpText, PathsFromOutsideAreShownSafely)
{
    GamePlacesTYPE places;
    places.installed = true;
    places.data_folder = "/opt/\033]0;X\007game";
    places.scores_folder = "/home/p/\xe2\x80\xae" "data/stratofire";
    SettingsPlacesTYPE settings;
    settings.files = {"/home/p/\033[2J\xc2\x9b" "config/stratofire/stratofire.cfg"};
    const std::string text = Help_Text(places, settings);
    EXPECT_NE(text.find("reads its pictures, sounds and levels from /opt/?]0;X?game/\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    /home/p/?[2J?config/stratofire/stratofire.cfg (not there)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("high scores in /home/p/?data/stratofire/scores.dat\n"), std::string::npos) << text;
    // No byte below 0x20 except the newline is left anywhere in the text.
    for (char c : text) EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << static_cast<int>(c);
}

} // namespace
