/*
 * Ends the program over an unusable data file, letting a registered handler leave another way
 * first.
 */
#include "platform/files/bad_data.h"

#include <cstdlib>

namespace {

BadDataHandler bad_data_handler = nullptr;

} // namespace

void End_Over_Bad_Data(BadDataEnd how)
{
    if (bad_data_handler) bad_data_handler(how);
    if (how == BadDataEnd::abort) std::abort();
    std::exit(1);
}

void Set_Bad_Data_Handler(BadDataHandler handler)
{
    bad_data_handler = handler;
}
