#include "platform/screen/display_name.h"

#include <algorithm>
#include <cctype>

namespace {

// One to nine digits, nothing else.
bool Number_From(const std::string& text, int& number)
{
    if (text.empty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    number = std::stoi(text);
    return true;
}

} // namespace

bool Read_Display_Name(const std::string& name, DisplayServerTYPE& server)
{
    const std::size_t colon = name.rfind(':');
    if (colon == std::string::npos) return false;
    std::string where = name.substr(0, colon);
    const std::string display = name.substr(colon + 1);

    // "341" or "341.0": the screen must be a number too, and is not kept.
    const std::size_t dot = display.find('.');
    int screen = 0;
    if (!Number_From(display.substr(0, dot), server.number)) return false;
    if (dot != std::string::npos && !Number_From(display.substr(dot + 1), screen)) return false;

    // The protocol before a slash: the local socket's own, or the network's.
    std::string protocol;
    if (const std::size_t slash = where.find('/'); slash != std::string::npos) {
        protocol = where.substr(0, slash);
        where = where.substr(slash + 1);
    }
    const bool local_protocol = protocol == "unix" || protocol == "local";
    const bool network_protocol = protocol == "tcp" || protocol == "inet" || protocol == "inet6";
    if (!protocol.empty() && !local_protocol && !network_protocol) return false;
    if (where.empty() || where == "unix") {
        // "tcp/:0" leaves the host to the library: not a name to compare.
        if (network_protocol) return false;
        server.local = true;
        server.host.clear();
        return true;
    }
    if (local_protocol) return false;
    server.local = false;
    server.host = where;
    std::transform(server.host.begin(), server.host.end(), server.host.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return true;
}

bool Same_Display_Server(const std::string& one, const std::string& other)
{
    DisplayServerTYPE first, second;
    return Read_Display_Name(one, first) && Read_Display_Name(other, second) && first.local == second.local &&
           first.host == second.host && first.number == second.number;
}
