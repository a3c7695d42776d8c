// Outside text as the game shows it: what a terminal would act on becomes '?', the rest
// of the text (accents, symbols, emoji) is kept.
#include <gtest/gtest.h>

#include <string>

#include "platform/process/shown_text.h"

namespace {

// Each row gives the exact text expected, so it also checks lengths: a kept character keeps all
// its bytes, a replaced whole character becomes one '?', and in the broken utf-8 row each bad byte
// becomes its own '?' (two, three, four, two and one).
TEST(ShownText, ControlsAndBrokenBytesBecomeQuestionMarksAndTheRestIsKept)
{
    struct Case {
        const char* name;
        std::string text, shown;
    };
    // The c0 row is built with an explicit length of 13 so its NUL byte stays in the string; built
    // from the literal alone it would end at the NUL.
    const Case cases[] = {
        {"plain", "stratofire.cfg:4 KEY_SPACE", "stratofire.cfg:4 KEY_SPACE"},
        {"c0 and del", std::string("a\0b\tc\nd\033[2Je\x7f", 13), "a?b?c?d?[2Je?"},
        {"osc title", "--x\033]0;X\007\033[2J", "--x?]0;X??[2J"},
        {"c1 csi osc st", "\xc2\x9b" "2J \xc2\x9d" "0;X\xc2\x9c \xc2\x80 \xc2\x9f", "?2J ?0;X? ? ?"},
        {"not c1", "\xc2\xa0\xc2\xa9 \xc3\xa9", "\xc2\xa0\xc2\xa9 \xc3\xa9"},
        {"bidi", "\xd8\x9c \xe2\x80\x8e\xe2\x80\x8f \xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad\xe2\x80\xae "
                 "\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9",
         "? ?? ????? ????"},
        {"bidi neighbours kept", "\xe2\x80\x8d\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa", "\xe2\x80\x8d\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa"},
        {"four bytes", "\xf0\x9f\x8e\xae!", "\xf0\x9f\x8e\xae!"},
        {"raw 8-bit csi", "a\x9b" "2Jb", "a?2Jb"},
        {"broken utf-8", "\xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80 \xe2\x82 \xff", "?? ??? ???? ?? ?"},
    };
    // The row's name is streamed with each failure, so a broken row can be told apart from the
    // others in one run.
    for (const Case& c : cases) EXPECT_EQ(Shown_Text(c.text), c.shown) << c.name;
}

} // namespace
