/*
 * Pins down apstring's behaviour: storage sized to fit the text plus its terminating zero,
 * assignment that reuses a large enough buffer, appends that grow only when full and then exactly,
 * searches that report npos, a substr that clamps its range, comparison by unsigned byte value,
 * and word and line input from streams. The death tests check that a bad index or a null text
 * prints a message and aborts through an assertion in apstring.cpp. Each test builds its own
 * strings, so they run in any order.
 */
#include <climits>
#include <csignal>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "additional/apstring.h"

namespace {

TEST(ApstringTest, EmptyStringHasLengthZeroAndOneByteBuffer)
{
    // A default string owns one byte, the terminating zero, so its capacity is 1 while its length
    // is 0.
    apstring s;
    EXPECT_EQ(s.length(), 0);
    EXPECT_EQ(s.capacity(), 1);
    EXPECT_STREQ(s.c_str(), "");
}

TEST(ApstringTest, ConstructionAndCopyAllocateExactly)
{
    apstring s("hello");
    EXPECT_EQ(s.length(), 5);
    // Capacity is length plus one: "hello" has 5 characters and needs 6 bytes.
    EXPECT_EQ(s.capacity(), 6);
    apstring t(s);
    EXPECT_STREQ(t.c_str(), "hello");
    EXPECT_EQ(t.capacity(), 6);
    // Different addresses show the copy has its own buffer rather than sharing the source's.
    EXPECT_NE(t.c_str(), s.c_str());
}

TEST(ApstringTest, AssignmentReusesLargeEnoughBufferAndOtherwiseFitsExactly)
{
    // 19 characters give capacity 20; each shorter text assigned afterwards fits, so the buffer is
    // kept rather than shrunk.
    apstring s("0123456789abcdefghi"); // 19 characters
    s = "ten chars";                   // capacity stays 20
    s = "x";
    EXPECT_EQ(s.capacity(), 20);
    EXPECT_EQ(s.length(), 1);
    EXPECT_STREQ(s.c_str(), "x");

    // 9 characters, capacity 10: "x" fits and keeps it, but 20 characters do not, and the new
    // buffer is exactly 20 + 1 = 21.
    apstring ten("123456789"); // capacity 10
    ten = "x";
    EXPECT_EQ(ten.capacity(), 10);
    EXPECT_EQ(ten.length(), 1);
    ten = "abcdefghijklmnopqrst"; // 20 characters
    EXPECT_EQ(ten.capacity(), 21);
    EXPECT_STREQ(ten.c_str(), "abcdefghijklmnopqrst");

    apstring other("abc");
    ten = other; // fits: no shrink
    EXPECT_EQ(ten.capacity(), 21);
    EXPECT_STREQ(ten.c_str(), "abc");

    // Self-assignment must copy before it could release the buffer it reads from, or the text
    // would be lost.
    ten = ten; // self-assignment keeps the text
    EXPECT_STREQ(ten.c_str(), "abc");
}

TEST(ApstringTest, AssigningACharacter)
{
    apstring empty;
    empty = 'q';
    // The empty string's single byte cannot hold 'q' and the zero, so it grows to exactly 2;
    // "abcdef" already has 7 bytes and keeps them.
    EXPECT_EQ(empty.capacity(), 2);
    EXPECT_STREQ(empty.c_str(), "q");

    apstring big("abcdef");
    big = 'z';
    EXPECT_EQ(big.capacity(), 7);
    EXPECT_EQ(big.length(), 1);
    EXPECT_STREQ(big.c_str(), "z");
}

TEST(ApstringTest, AppendingGrowsOnlyWhenFullAndThenExactly)
{
    apstring s("ab");
    ASSERT_EQ(s.capacity(), 3);
    // "ab" has capacity 3; adding 'c' makes length 3, which leaves no room for the zero, so
    // capacity goes to 4, one more each time rather than doubling.
    s += 'c';
    EXPECT_EQ(s.capacity(), 4);
    s += 'd';
    EXPECT_EQ(s.capacity(), 5);
    EXPECT_STREQ(s.c_str(), "abcd");

    apstring roomy("0123456789");
    roomy = "ab";   // capacity 11, length 2
    roomy += "cd";  // fits without growing
    EXPECT_EQ(roomy.capacity(), 11);
    EXPECT_STREQ(roomy.c_str(), "abcd");
    // 4 + 7 = 11 characters equal the capacity of 11, leaving no byte for the zero, so it grows to
    // exactly 12.
    roomy += apstring("efghijk"); // new length 11 == capacity: grows to 12
    EXPECT_EQ(roomy.capacity(), 12);
    EXPECT_STREQ(roomy.c_str(), "abcdefghijk");
}

TEST(ApstringTest, AppendingAStringToItselfDoublesIt)
{
    apstring s("ab");
    // Appending a string to itself reads from the buffer being grown; "ab" must become "abab",
    // then "abababab".
    s += s;
    EXPECT_STREQ(s.c_str(), "abab");
    EXPECT_EQ(s.length(), 4);
    s += s;
    EXPECT_STREQ(s.c_str(), "abababab");
}

TEST(ApstringTest, ConcatenationOperators)
{
    apstring a("ab"), b("cd");
    EXPECT_STREQ((a + b).c_str(), "abcd");
    EXPECT_STREQ(('x' + a).c_str(), "xab");
    EXPECT_STREQ((a + 'y').c_str(), "aby");
    EXPECT_STREQ(a.c_str(), "ab");
}

TEST(ApstringTest, Find)
{
    apstring s("hello");
    EXPECT_EQ(s.find('l'), 2);
    // The expectations use both npos and -1 for a miss, so the two must be equal for this test to
    // pass.
    EXPECT_EQ(s.find('z'), npos);
    EXPECT_EQ(s.find(apstring("lo")), 3);
    // An empty pattern matches at position 0; a pattern longer than the text finds nothing.
    EXPECT_EQ(s.find(apstring("")), 0);
    EXPECT_EQ(s.find(apstring("hellos")), -1);
    EXPECT_EQ(s.find(apstring("hello")), 0);
    EXPECT_EQ(s.find(apstring("lol")), npos);
    EXPECT_EQ(apstring().find('\0'), npos); // the terminating zero is not part of the text
}

TEST(ApstringTest, SubstrClampsItsRange)
{
    struct Case { int pos, len; const char* expected; };
    // A negative pos is clamped to 0 without shortening len ({-3, 2} gives "he"); a pos at or past
    // the end, or a len of 0 or below, gives "". The INT_MAX lengths check that the end is clamped
    // to the text's end.
    const Case cases[] = {
        {2, 100, "llo"}, {-3, 2, "he"}, {5, 1, ""},   {1, 0, ""},    {0, 5, "hello"},
        {4, 1, "o"},     {1, -2, ""},   {9, 3, ""},   {0, INT_MAX, "hello"}, {3, INT_MAX, "lo"},
    };
    apstring s("hello");
    for (const Case& c : cases) {
        apstring sub = s.substr(c.pos, c.len);
        EXPECT_STREQ(sub.c_str(), c.expected) << "substr(" << c.pos << ", " << c.len << ")";
        // Every result, empty included, is allocated exactly: capacity is length plus one.
        EXPECT_EQ(sub.capacity(), sub.length() + 1);
    }
}

TEST(ApstringTest, IndexingReadsAndWrites)
{
    apstring s("hello");
    const apstring& cs = s;
    EXPECT_EQ(cs[0], 'h');
    EXPECT_EQ(cs[4], 'o');
    s[0] = 'j';
    EXPECT_STREQ(s.c_str(), "jello");
}

TEST(ApstringTest, ComparisonsUseUnsignedByteOrder)
{
    struct Case { const char* a; const char* b; int sign; };
    // "B" is below "a" because the comparison is by byte value, and "\x80" is above "z" only when
    // bytes are compared as unsigned.
    const Case cases[] = {
        {"abc", "abd", -1}, {"ab", "abc", -1}, {"", "a", -1},      {"B", "a", -1},
        {"abc", "abc", 0},  {"", "", 0},       {"b", "abc", 1},    {"\x80", "z", 1},
    };
    for (const Case& c : cases) {
        apstring a(c.a), b(c.b);
        SCOPED_TRACE(std::string("\"") + c.a + "\" vs \"" + c.b + "\"");
        EXPECT_EQ(a == b, c.sign == 0);
        EXPECT_EQ(a != b, c.sign != 0);
        EXPECT_EQ(a < b, c.sign < 0);
        EXPECT_EQ(a <= b, c.sign <= 0);
        EXPECT_EQ(a > b, c.sign > 0);
        EXPECT_EQ(a >= b, c.sign >= 0);
    }
}

TEST(ApstringTest, OutputWritesTheText)
{
    std::ostringstream out;
    // An empty apstring writes nothing, so only the separator follows "level1.dat".
    out << apstring("level1.dat") << '|' << apstring();
    EXPECT_EQ(out.str(), "level1.dat|");
}

TEST(ApstringTest, WordInputSkipsWhiteSpaceAndStopsAtIt)
{
    std::istringstream in("  first\tsecond\n\nthird");
    // d starts as "stale" so that the failed read at the end of input can be seen to empty it.
    apstring a, b, c, d("stale");
    in >> a >> b;
    EXPECT_STREQ(a.c_str(), "first");
    EXPECT_STREQ(b.c_str(), "second");
    in >> c;
    EXPECT_STREQ(c.c_str(), "third");
    // Reading "third" reaches the end of input, which sets eof; fail stays clear because a word
    // was read.
    EXPECT_TRUE(in.eof());
    EXPECT_FALSE(in.fail());
    in >> d;
    EXPECT_STREQ(d.c_str(), "");
    EXPECT_TRUE(in.fail());
}

TEST(ApstringTest, WordInputFromWhiteSpaceOnlyGivesEmptyAndFails)
{
    std::istringstream in(" \n\t ");
    // Only white space: the string is emptied and the stream's fail bit is set.
    apstring s("stale");
    in >> s;
    EXPECT_EQ(s.length(), 0);
    EXPECT_TRUE(in.fail());
}

// A hand-edited data file may hold a word longer than any buffer: it is read whole
// and the following word is still read correctly.
TEST(ApstringTest, WordInputReadsWordsOfAnyLength)
{
    // Lengths around MAX_LENGTH and far past it, where a fixed read buffer would split the word.
    for (int len : {MAX_LENGTH - 1, MAX_LENGTH, MAX_LENGTH + 1, 5000}) {
        const std::string word(len, 'w');
        std::istringstream in(word + " next");
        apstring s, t;
        in >> s >> t;
        EXPECT_EQ(s.length(), len);
        EXPECT_EQ(std::string(s.c_str()), word);
        EXPECT_STREQ(t.c_str(), "next");
        EXPECT_FALSE(in.fail());
    }
}

TEST(ApstringTest, LineInputDropsTheNewlineAndCutsLongLines)
{
    std::istringstream in("one line\n\nlast");
    apstring s("stale");
    getline(in, s);
    EXPECT_STREQ(s.c_str(), "one line");
    getline(in, s);
    EXPECT_STREQ(s.c_str(), "");
    EXPECT_FALSE(in.fail());
    getline(in, s);
    EXPECT_STREQ(s.c_str(), "last");
    getline(in, s);
    EXPECT_STREQ(s.c_str(), "");
    EXPECT_TRUE(in.fail());

    // A line longer than the buffer is cut to MAX_LENGTH - 1 characters and sets fail; the stream
    // must be cleared before the rest can be read.
    const std::string longLine(1500, 'x');
    std::istringstream longIn(longLine + "\nafter\n");
    getline(longIn, s);
    EXPECT_EQ(s.length(), MAX_LENGTH - 1);
    EXPECT_TRUE(longIn.fail());
    longIn.clear();
    getline(longIn, s); // the rest of the long line was left unread
    // The second read gets the remaining 1500 - (MAX_LENGTH - 1) characters of the long line,
    // ended by its newline.
    EXPECT_EQ(s.length(), 1500 - (MAX_LENGTH - 1));
}

// The checks stay in every build type, release included.
TEST(ApstringDeathTest, IndexOutOfRangeReportsAndAborts)
{
    apstring s("hello");
    const apstring& cs = s;
    // The message naming the index and the text is printed first, then the assertion in
    // apstring.cpp aborts with SIGABRT.
    EXPECT_EXIT(s[5] = 'x', testing::KilledBySignal(SIGABRT),
                "index out of range: 5 string: hello\n"
                ".*additional/apstring\\.cpp:[0-9]+: .*Assertion `0 <= k && k < mLength' failed\\.");
    EXPECT_EXIT(static_cast<void>(cs[-1]), testing::KilledBySignal(SIGABRT),
                "index out of range: -1 string: hello\n.*Assertion `0 <= k && k < mLength' failed");
    apstring empty;
    // In an empty string every index, 0 included, is out of range.
    EXPECT_EXIT(static_cast<void>(empty[0]), testing::KilledBySignal(SIGABRT),
                "index out of range: 0 string: \n.*Assertion `0 <= k && k < mLength' failed");
}

TEST(ApstringDeathTest, NullTextFailsTheAssertion)
{
    const char* none = nullptr;
    // A null text fails the same assertion both when constructing and when assigning.
    EXPECT_EXIT(apstring s(none), testing::KilledBySignal(SIGABRT),
                "additional/apstring\\.cpp:[0-9]+: .*Assertion `s != 0' failed\\.");
    apstring s("x");
    EXPECT_EXIT(s = none, testing::KilledBySignal(SIGABRT), "Assertion `s != 0' failed\\.");
}

} // namespace
