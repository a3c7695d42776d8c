#ifndef STRATOFIRE_PLATFORM_SCREEN_DISPLAY_NAME_H
#define STRATOFIRE_PLATFORM_SCREEN_DISPLAY_NAME_H

// An X display name, "[protocol/][host]:display[.screen]", by the server it reaches: the
// same server may be written ":0", ":0.1", "unix:0" or "unix/:0". An empty host, or
// "unix", is the local socket; any other host is reached over the network, which is
// another way in even when it names this machine ("localhost:0" reaches a server only if
// it listens on TCP), so it is told apart. The screen does not change the server.

#include <string>

struct DisplayServerTYPE
{
    bool local = true;  // the local socket, else the network
    std::string host;   // for the network, lowered
    int number = 0;     // the display number
};

// False for a name that is not one of those forms.
bool Read_Display_Name(const std::string& name, DisplayServerTYPE& server);

// Both names read, and they reach the same server.
bool Same_Display_Server(const std::string& one, const std::string& other);

#endif
