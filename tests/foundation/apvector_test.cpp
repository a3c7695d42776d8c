/*
 * Checks apvector: a vector sized at construction or by resize, new elements value-initialised
 * (null pointers, empty strings), resize keeping the leading elements, deep copies by construction
 * and assignment, and Swap on strings and ints. The death tests check that any index outside 0 to
 * length - 1 prints a message with the maximum index and aborts in every build type.
 */
#include <csignal>

#include <gtest/gtest.h>

#include "additional/apstring.h"
#include "additional/apvector.h"

namespace {

TEST(ApvectorTest, SizedVectorHoldsItsElements)
{
    apvector<int> v(4);
    EXPECT_EQ(v.length(), 4);
    for (int k = 0; k < 4; ++k) v[k] = 10 * k;
    const apvector<int>& cv = v;
    EXPECT_EQ(cv[3], 30);
    EXPECT_EQ(apvector<int>().length(), 0);
    // A default vector and one sized 0 both have length 0.
    EXPECT_EQ(apvector<int>(0).length(), 0);
}

TEST(ApvectorTest, NewPointerElementsAreNull)
{
    apvector<int*> v(2);
    EXPECT_EQ(v[0], nullptr);
    // Growing value-initialises the added elements, so the new pointer at index 4 is null too.
    v.resize(5);
    EXPECT_EQ(v[4], nullptr);
}

TEST(ApvectorTest, ResizeKeepsTheLeadingElements)
{
    apvector<int> v(3);
    for (int k = 0; k < 3; ++k) v[k] = k + 1;
    v.resize(5);
    ASSERT_EQ(v.length(), 5);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 2);
    EXPECT_EQ(v[2], 3);
    v[3] = 4;
    v[4] = 5;
    // Shrinking keeps the first elements; resizing to 0 leaves an empty vector.
    v.resize(2);
    ASSERT_EQ(v.length(), 2);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 2);
    v.resize(0);
    EXPECT_EQ(v.length(), 0);
}

TEST(ApvectorTest, GrowingAStringVectorAddsEmptyStrings)
{
    apvector<apstring> names;
    names.resize(2);
    names[0] = "level1.dat";
    names[1] = "level2.dat";
    names.resize(4);
    EXPECT_STREQ(names[1].c_str(), "level2.dat");
    // Elements added by growing are default-constructed apstrings, of length 0.
    EXPECT_EQ(names[2].length(), 0);
    EXPECT_EQ(names[3].length(), 0);
}

TEST(ApvectorTest, CopiesAreIndependent)
{
    apvector<apstring> a(2);
    a[0] = "one";
    // Copy construction and assignment each copy the strings, so changing a[0] afterwards leaves b
    // and c as they were.
    apvector<apstring> b(a);
    apvector<apstring> c;
    c = a;
    a[0] = "changed";
    EXPECT_STREQ(b[0].c_str(), "one");
    EXPECT_STREQ(c[0].c_str(), "one");
    EXPECT_EQ(c.length(), 2);
}

TEST(ApvectorTest, SwapExchangesValues)
{
    apstring left("a"), right("longer text");
    // Swap exchanges whole values, lengths included, for apstring and for int alike.
    Swap(left, right);
    EXPECT_STREQ(left.c_str(), "longer text");
    EXPECT_EQ(left.length(), 11);
    EXPECT_STREQ(right.c_str(), "a");
    EXPECT_EQ(right.length(), 1);

    int x = 3, y = -7;
    Swap(x, y);
    EXPECT_EQ(x, -7);
    EXPECT_EQ(y, 3);
}

// The check holds in every build type, release included.
TEST(ApvectorDeathTest, BadIndexReportsAndAborts)
{
    struct Case { int size; int index; const char* message; };
    const Case cases[] = {
        {0, 0, "^Illegal vector index: 0 max index = -1\n$"},
        {4, 4, "^Illegal vector index: 4 max index = 3\n$"},
        {4, -1, "^Illegal vector index: -1 max index = 3\n$"},
        {4, 1000000, "^Illegal vector index: 1000000 max index = 3\n$"},
    };
    for (const Case& c : cases) {
        apvector<int> v(c.size);
        const apvector<int>& cv = v;
        // Both the non-const and the const operator[] are checked, each in its own child process.
        EXPECT_EXIT(v[c.index] = 1, testing::KilledBySignal(SIGABRT), c.message);
        EXPECT_EXIT(static_cast<void>(cv[c.index]), testing::KilledBySignal(SIGABRT), c.message);
    }
}

TEST(ApvectorDeathTest, DefaultAndShrunkVectorsRejectEveryIndex)
{
    apvector<apstring> none;
    EXPECT_EXIT(static_cast<void>(none[0]), testing::KilledBySignal(SIGABRT),
                "Illegal vector index: 0 max index = -1\n");
    apvector<int> v(5);
    v.resize(2);
    EXPECT_EXIT(v[2] = 0, testing::KilledBySignal(SIGABRT), "Illegal vector index: 2 max index = 1\n");
    v.resize(0);
    EXPECT_EXIT(v[0] = 0, testing::KilledBySignal(SIGABRT), "Illegal vector index: 0 max index = -1\n");
}

} // namespace
