#include "platform/screen/start_refusal.h"

#include <cstdio>

#include "platform/screen/message_window.h"

void Refuse_Start(const std::string& message, std::chrono::milliseconds close_after)
{
    std::fputs(message.c_str(), stderr);
    std::fflush(stderr);
    Show_Message_Window(message, close_after);
}
