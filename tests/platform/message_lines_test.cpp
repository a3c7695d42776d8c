// The lines a message window shows for a message written for the terminal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/screen/message_lines.h"

namespace {

using Lines = std::vector<std::string>;

// One case for Message_Lines: a label for failures, the input text, the width and line cap it
// gets, and the exact lines it must return.
struct LinesCase
{
    const char* what;
    std::string message;
    // max_lines caps the whole result, its summary line included: with 6 lines and a cap of 3, two
    // lines are shown and the third reports the other 4.
    std::size_t columns, max_lines;
    Lines expected;
};

TEST(MessageLines, DropThePrefixBreakLongLinesAndShowOnlyWhatTheFontHas)
{
    const LinesCase cases[] = {
        {"the terminal's prefix goes, indented lines stay",
         "stratofire: the game's data is missing or incomplete:\n  missing folder \"sound/\"\n", 80, 40,
         {"the game's data is missing or incomplete:", "  missing folder \"sound/\""}},
        {"only a prefix at the start of a line goes", "a stratofire: b\n", 80, 40, {"a stratofire: b"}},
        {"broken at the last space that fits, the spaces dropped", "one two  three four", 9, 40,
         {"one two", "three", "four"}},
        {"pieces keep the line's indentation", "    aaa bbb ccc ddd", 12, 40, {"    aaa bbb", "    ccc ddd"}},
        {"a word longer than the width is cut", "abcdefghij kl", 4, 40, {"abcd", "efgh", "ij", "kl"}},
        {"a line of exactly the width stays whole", "abcd efgh", 9, 40, {"abcd efgh"}},
        {"Latin-1 letters become single bytes", "caf\xc3\xa9 \xc3\x9f", 80, 40, {"caf\xe9 \xdf"}},
        {"what the font lacks is a '?'", "\xe2\x82\xac \xe4\xb8\xad", 80, 40, {"? ?"}},
        {"controls, C1 and broken UTF-8 are a '?'", "a\tb\x1b[2Jc\xc2\x9b\x7f\xff\xc3", 80, 40, {"a?b?[2Jc????"}},
        {"a carriage return does not end the line", "a\rb\n", 80, 40, {"a?b"}},
        {"empty lines inside stay, at the end they go", "a\n\nb\n\n\n", 80, 40, {"a", "", "b"}},
        {"too many lines: the last says how many more", "1\n2\n3\n4\n5\n6\n", 80, 3, {"1", "2", "... and 4 more lines"}},
        {"exactly as many as fit: all shown", "1\n2\n3\n", 80, 3, {"1", "2", "3"}},
    };
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The whole vector is compared, so the number and order of lines count, not only their
        // text.
        EXPECT_EQ(Message_Lines(c.message, c.columns, c.max_lines), c.expected);
    }
}

TEST(MessageLines, EveryLineFitsTheWidthWhateverTheIndentation)
{
    // The 30-space indentation is wider than every width tried, and the 25-letter word is wider
    // than all of them too, so both indentation and word cutting are forced.
    const std::string message = std::string(30, ' ') + "word another " + std::string(25, 'x') + " end";
    for (std::size_t columns : {1u, 2u, 7u, 10u, 24u}) {
        SCOPED_TRACE(columns);
        // At width 1 the 39 non-space characters need 39 lines, under the cap of 100; a summary
        // line would also spoil the comparison below.
        const std::vector<std::string> lines = Message_Lines(message, columns, 100);
        ASSERT_FALSE(lines.empty());
        std::string words;
        for (const std::string& line : lines) {
            EXPECT_LE(line.size(), columns) << "\"" << line << "\"";
            for (char c : line)
                if (c != ' ') words += c;
        }
        // With the spaces dropped, the characters must match the words in order, so no character
        // is lost or repeated by breaking.
        EXPECT_EQ(words, "wordanother" + std::string(25, 'x') + "end");
    }
}

} // namespace
