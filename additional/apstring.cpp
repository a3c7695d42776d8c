/*
 * Implements a checked, heap-backed byte string whose buffer holds mLength characters and a
 * terminating zero within mCapacity bytes. Constructors size the buffer to fit exactly. Assignment
 * reuses the buffer when it is large enough and replaces it otherwise, and appending grows it to
 * the exact new size. A bad index prints the index and the string, then aborts through
 * APSTRING_CHECK, in release builds as well. The free operators are built from copy, +=, and
 * c_str; they compare with strcmp and read through a std::string or a MAX_LENGTH line buffer.
 */
#include "additional/apstring.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace {

// Our own assertion: it reports like the C library's assert but stays in release
// builds, where a bad index would otherwise read or write outside the buffer.
[[noreturn]] void Assertion_Failed(const char* expression, int line, const char* function)
{
    // stdout is flushed first so that output already printed appears before the failure report.
    std::fflush(stdout);
    std::fprintf(stderr, "%s: additional/apstring.cpp:%d: %s: Assertion `%s' failed.\n",
                 program_invocation_short_name, line, function, expression);
    std::fflush(stderr);
    std::abort();
}

} // namespace

// The check costs one test when the expression holds; otherwise it passes the expression text, the
// line and the full function signature to the reporter.
#define APSTRING_CHECK(expression) \
    ((expression) ? static_cast<void>(0) : Assertion_Failed(#expression, __LINE__, __PRETTY_FUNCTION__))

// Even the empty string owns a one-byte buffer, so c_str never returns null and delete[] always
// has a block to free.
apstring::apstring()
    : mLength(0), mCapacity(1), mCstring(new char[1])
{
    mCstring[0] = '\0';
}

apstring::apstring(const char* s)
{
    APSTRING_CHECK(s != 0);
    mLength = static_cast<int>(std::strlen(s));
    mCapacity = mLength + 1;
    mCstring = new char[mCapacity];
    // Copies mCapacity bytes, which are the characters plus the zero: "ab" gives length 2 and
    // capacity 3.
    std::memcpy(mCstring, s, mCapacity);
}

apstring::apstring(const apstring& str)
    : mLength(str.mLength), mCapacity(str.mLength + 1), mCstring(new char[str.mLength + 1])
{
    std::memcpy(mCstring, str.mCstring, mCapacity);
}

apstring::~apstring()
{
    delete[] mCstring;
}

const apstring& apstring::operator=(const apstring& str)
{
    // Skipping self-assignment matters: after a reallocation, the memcpy would otherwise read from
    // the freed block.
    if (this != &str) {
        // The buffer never shrinks: a string with capacity 100 assigned "ab" keeps capacity 100
        // and length 2.
        if (mCapacity < str.mLength + 1) {
            delete[] mCstring;
            mCapacity = str.mLength + 1;
            mCstring = new char[mCapacity];
        }
        mLength = str.mLength;
        std::memcpy(mCstring, str.mCstring, mLength + 1);
    }
    return *this;
}

const apstring& apstring::operator=(const char* s)
{
    APSTRING_CHECK(s != 0);
    int len = static_cast<int>(std::strlen(s));
    if (mCapacity < len + 1) {
        // s may point into our own buffer only when it fits, so releasing first is safe here.
        delete[] mCstring;
        mCapacity = len + 1;
        mCstring = new char[mCapacity];
    }
    mLength = len;
    // memmove is used because s may lie inside this buffer when it fits, for example part of this
    // string's own c_str.
    std::memmove(mCstring, s, len + 1);
    return *this;
}

const apstring& apstring::operator=(char ch)
{
    // One character needs two bytes: the character and the zero.
    if (mCapacity < 2) {
        delete[] mCstring;
        mCapacity = 2;
        mCstring = new char[mCapacity];
    }
    mLength = 1;
    mCstring[0] = ch;
    mCstring[1] = '\0';
    return *this;
}

char apstring::operator[](int k) const
{
    // The message is printed before the check so that the report shows the offending string, not
    // only the expression.
    if (k < 0 || mLength <= k) {
        std::cerr << "index out of range: " << k << " string: " << mCstring << std::endl;
        APSTRING_CHECK(0 <= k && k < mLength);
    }
    return mCstring[k];
}

char& apstring::operator[](int k)
{
    if (k < 0 || mLength <= k) {
        std::cerr << "index out of range: " << k << " string: " << mCstring << std::endl;
        APSTRING_CHECK(0 <= k && k < mLength);
    }
    return mCstring[k];
}

const apstring& apstring::operator+=(const apstring& str)
{
    apstring copy(str); // str may be this string
    int newLength = mLength + copy.mLength;
    int lastLocation = mLength;
    // Grows only when the sum leaves no room for the zero: length 3, capacity 4, appending one
    // character gives newLength 4 >= 4, so a 5-byte buffer is made.
    if (newLength >= mCapacity) {
        mCapacity = newLength + 1;
        char* newBuffer = new char[mCapacity];
        std::memcpy(newBuffer, mCstring, mLength + 1);
        delete[] mCstring;
        mCstring = newBuffer;
    }
    std::memcpy(mCstring + lastLocation, copy.mCstring, copy.mLength + 1);
    mLength = newLength;
    return *this;
}

const apstring& apstring::operator+=(char ch)
{
    // A character is appended as a one-character string, so it shares the string append's growth
    // logic.
    apstring temp;
    temp = ch;
    *this += temp;
    return *this;
}

int apstring::length() const
{
    return mLength;
}

int apstring::capacity() const
{
    return mCapacity;
}

int apstring::find(const apstring& str) const
{
    int len = str.length();
    // Only starting positions where str fits are tried. An empty str matches at 0, and an str
    // longer than this string skips the loop and returns npos.
    for (int k = 0; k <= mLength - len; ++k) {
        if (std::memcmp(mCstring + k, str.mCstring, len) == 0) return k;
    }
    return npos;
}

int apstring::find(char ch) const
{
    for (int k = 0; k < mLength; ++k) {
        if (mCstring[k] == ch) return k;
    }
    return npos;
}

apstring apstring::substr(int pos, int len) const
{
    // A negative pos counts as 0. A pos at or past the end, or a len of zero or less, yields the
    // empty string.
    if (pos < 0) pos = 0;
    apstring result;
    if (pos >= mLength || len <= 0) return result;
    // Clamp before adding, so a huge len cannot overflow.
    int lastIndex = len > mLength - pos ? mLength - 1 : pos + len - 1;
    // For "hello", substr(1, 10) has len 10 > 4, so lastIndex is 4, count is 4, and the result is
    // "ello".
    int count = lastIndex - pos + 1;
    // The result's default one-byte buffer is swapped for one that fits exactly.
    delete[] result.mCstring;
    result.mCapacity = count + 1;
    result.mCstring = new char[count + 1];
    std::memcpy(result.mCstring, mCstring + pos, count);
    result.mCstring[count] = '\0';
    result.mLength = count;
    return result;
}

const char* apstring::c_str() const
{
    return mCstring;
}

std::ostream& operator<<(std::ostream& os, const apstring& str)
{
    return os << str.c_str();
}

std::istream& operator>>(std::istream& is, apstring& str)
{
    // Words of any length are read whole: a hand-edited data file must not be able
    // to overrun a fixed buffer. Skipping, word end and failure behave as for a char array.
    std::string word;
    is >> word;
    str = word.c_str();
    return is;
}

std::istream& getline(std::istream& is, apstring& str)
{
    char buffer[MAX_LENGTH];
    buffer[0] = '\0';
    // istream::getline stops at a newline, which it discards, or after MAX_LENGTH - 1 characters,
    // setting failbit in that case. The buffer starts as "" so str still gets a terminated string.
    is.getline(buffer, MAX_LENGTH);
    str = buffer;
    return is;
}

apstring operator+(const apstring& str1, const apstring& str2)
{
    apstring result(str1);
    result += str2;
    return result;
}

apstring operator+(char ch, const apstring& str)
{
    // The character string is built first and str is appended, so the character leads.
    apstring result;
    result = ch;
    result += str;
    return result;
}

apstring operator+(const apstring& str, char ch)
{
    apstring result(str);
    result += ch;
    return result;
}

bool operator==(const apstring& str1, const apstring& str2)
{
    // All six comparisons work byte by byte through strcmp on c_str, stopping at the first zero
    // byte.
    return std::strcmp(str1.c_str(), str2.c_str()) == 0;
}

bool operator!=(const apstring& str1, const apstring& str2)
{
    return !(str1 == str2);
}

bool operator<(const apstring& str1, const apstring& str2)
{
    return std::strcmp(str1.c_str(), str2.c_str()) < 0;
}

bool operator<=(const apstring& str1, const apstring& str2)
{
    return std::strcmp(str1.c_str(), str2.c_str()) <= 0;
}

bool operator>(const apstring& str1, const apstring& str2)
{
    return std::strcmp(str1.c_str(), str2.c_str()) > 0;
}

bool operator>=(const apstring& str1, const apstring& str2)
{
    return std::strcmp(str1.c_str(), str2.c_str()) >= 0;
}
