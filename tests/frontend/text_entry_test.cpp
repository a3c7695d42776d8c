// The line of a prompt as the keyboard types it and the pad picks its letters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/text_entry.h"

namespace {

// Moves written as characters: U and D step the pad's letter up and down, R and L are right
// and left, < is Backspace; anything else is typed.
void Play(TextEntryTYPE& entry, const std::string& moves)
{
    for (char move : moves) {
        switch (move) {
        case 'U': entry.Step(1); break;
        case 'D': entry.Step(-1); break;
        case 'R': entry.Next(); break;
        case 'L': entry.Back(); break;
        case '<': entry.Erase(); break;
        default: entry.Type(move); break;
        }
    }
}

TEST(TextEntry, ThePadPicksLettersBesideTheKeyboard)
{
    struct Case {
        const char* moves;
        const char* shown;  // what the pad's button saves
        const char* typed;  // what Enter saves
    };
    const std::vector<Case> cases = {
        {"", "A", ""},
        {"U", "B", ""},
        {"URUR", "BBA", "BB"},
        {"D", "9", ""},                           // down from A goes round to the last digit
        {"DDDDDDDDDDD", "Z", ""},                 // ... and on down through the digits to Z
        {"UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU", "A", ""},  // 36 steps: round to A
        {"URURUL", "BB", "B"},                    // left: back onto the letter before, the last removed
        {"UL", "A", ""},                          // at the first place, left leaves A
        {"RRRRRRRRRRR", "AAAAAAAAAA", "AAAAAAAAA"},  // right stops with the name full
        {"ab", "ab", "ab"},                       // typed letters hide the pad's
        {"abU", "abA", "ab"},                     // until the pad moves: it shows A first
        {"abUU", "abB", "ab"},
        {"abR", "abA", "ab"},
        {"abL", "ab", "a"},                       // left goes back onto the typed b
        {"abLU", "aC", "a"},                      // ... a capital's place among the pad's letters
        {"URx", "Bx", "Bx"},                      // typed at the cursor, in the pad letter's place
        {"UR<", "A", ""},                         // Backspace takes the last letter kept
        {"abcdefghij", "abcdefghij", "abcdefghij"},
        {"abcdefghijU", "abcdefghij", "abcdefghij"},  // full: no room for the pad's letter
        {"abcdefghijk", "abcdefghij", "abcdefghij"},
        {"abcdefghijL", "abcdefghij", "abcdefghi"},
    };
    for (const Case& c : cases) {
        TextEntryTYPE entry(10, true);
        Play(entry, c.moves);
        EXPECT_EQ(std::string(entry.Shown().c_str()), c.shown) << c.moves;
        EXPECT_EQ(std::string(entry.Typed().c_str()), c.typed) << c.moves;
    }
}

TEST(TextEntry, WithoutAPadOnlyTheKeyboardTypes)
{
    TextEntryTYPE entry(3, false);
    EXPECT_EQ(entry.Pad_Letter(), 0);
    Play(entry, "ab<cde");
    EXPECT_EQ(std::string(entry.Shown().c_str()), "acd");
    EXPECT_EQ(std::string(entry.Typed().c_str()), "acd");
}

} // namespace
