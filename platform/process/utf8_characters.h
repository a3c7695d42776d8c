#ifndef STRATOFIRE_PLATFORM_PROCESS_UTF8_CHARACTERS_H
#define STRATOFIRE_PLATFORM_PROCESS_UTF8_CHARACTERS_H

// Reading outside text one UTF-8 character at a time: the settings file's check and its
// lines, and the guards that decide how outside text is shown.

#include <cstddef>
#include <string>

// The code point of the character that starts at byte `at` of `text`, with its length in
// bytes in `length`. A byte that does not start a valid character (a stray continuation,
// an overlong form, a surrogate, a sequence cut short) gives -1 and a length of 1.
long Utf8_Code_Point(const std::string& text, std::size_t at, std::size_t& length);

#endif
