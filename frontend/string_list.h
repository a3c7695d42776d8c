#ifndef STRATOFIRE_FRONTEND_STRING_LIST_H
#define STRATOFIRE_FRONTEND_STRING_LIST_H

#include "additional/apstring.h"
#include "additional/apvector.h"

// Replaces `strings` with the entries of a string list file: a count N, then N
// whitespace-separated words. Missing words give empty entries; words after the N-th
// are not read. A file that cannot be opened, or whose count is unreadable or negative,
// gives an empty list.
void LoadStrings(apvector<apstring>& strings, const char* file_name);

#endif
