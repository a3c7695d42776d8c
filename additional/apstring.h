#ifndef STRATOFIRE_ADDITIONAL_APSTRING_H
#define STRATOFIRE_ADDITIONAL_APSTRING_H

#include <iosfwd>

// Result of a search that finds nothing.
constexpr int npos = -1;

// Size of the buffer of line input; a longer line is cut at MAX_LENGTH - 1 characters.
constexpr int MAX_LENGTH = 1024;

// Growable, zero-terminated byte string with its own exact-fit heap buffer.
// Every index is checked; a bad one reports itself and ends the program.
class apstring
{
public:
    apstring();
    apstring(const char* s);
    apstring(const apstring& str);
    ~apstring();

    const apstring& operator=(const apstring& str);
    const apstring& operator=(const char* s);
    const apstring& operator=(char ch);

    char operator[](int k) const;
    char& operator[](int k);

    const apstring& operator+=(const apstring& str);
    const apstring& operator+=(char ch);

    int length() const;
    // Buffer size in bytes, the terminating zero included.
    int capacity() const;

    int find(const apstring& str) const;
    int find(char ch) const;
    apstring substr(int pos, int len) const;

    const char* c_str() const;

private:
    int mLength;
    int mCapacity;
    char* mCstring;
};

std::ostream& operator<<(std::ostream& os, const apstring& str);
std::istream& operator>>(std::istream& is, apstring& str);
std::istream& getline(std::istream& is, apstring& str);

apstring operator+(const apstring& str1, const apstring& str2);
apstring operator+(char ch, const apstring& str);
apstring operator+(const apstring& str, char ch);

bool operator==(const apstring& str1, const apstring& str2);
bool operator!=(const apstring& str1, const apstring& str2);
bool operator<(const apstring& str1, const apstring& str2);
bool operator<=(const apstring& str1, const apstring& str2);
bool operator>(const apstring& str1, const apstring& str2);
bool operator>=(const apstring& str1, const apstring& str2);

#endif
