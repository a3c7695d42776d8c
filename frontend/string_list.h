#ifndef STRATOFIRE_FRONTEND_STRING_LIST_H
#define STRATOFIRE_FRONTEND_STRING_LIST_H

#include "additional/apstring.h"
#include "additional/apvector.h"

// The most entries a string list may announce. Entries the file does not name are made
// empty, so an absurd count would otherwise take all memory, or end the program.
constexpr int MAX_STRING_LIST_ENTRIES = 1000000;

// Replaces `strings` with the entries of a string list file: a count N, then N
// whitespace-separated words. Missing words give empty entries; words after the N-th
// are not read. A file that cannot be opened, or whose count is unreadable, negative or
// above MAX_STRING_LIST_ENTRIES, gives an empty list.
void LoadStrings(apvector<apstring>& strings, const char* file_name);

#endif
