#include "frontend/string_list.h"

#include "platform/files/regular_file.h"

void LoadStrings(apvector<apstring>& strings, const char* file_name)
{
    RegularFileInTYPE in(file_name);
    int count = 0;
    if (!(in >> count) || count < 0 || count > MAX_STRING_LIST_ENTRIES) {
        // An empty list lets the start-up check name the missing or broken file.
        strings.resize(0);
        return;
    }
    strings.resize(count);
    for (int i = 0; i < count; ++i) {
        apstring word;
        if (in) in >> word;
        strings[i] = word;
    }
}
