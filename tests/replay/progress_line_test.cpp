// The progress line of a long job: on a terminal at least once a second, redrawn in place
// and wiped at the end; nothing at all on anything else.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "replay/commands/progress_line.h"

namespace {

std::string Written(std::FILE* file)
{
    std::fflush(file);
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    return text;
}

} // namespace

TEST(ProgressLine, IsRedrawnEveryHalfSecondOnATerminalAndWipedAtTheEnd)
{
    for (bool terminal : {true, false}) {
        SCOPED_TRACE(terminal ? "a terminal" : "a file");
        std::FILE* out = std::tmpfile();
        ASSERT_NE(out, nullptr);
        ProgressLineTYPE::Clock::time_point now{};
        {
            ProgressLineTYPE progress(out, terminal, [&now] { return now; });
            std::string shown;
            // A job of 2.4 s, a step every 100 ms.
            for (int step = 1; step <= 24; ++step) {
                now += std::chrono::milliseconds(100);
                if (progress.Due()) {
                    shown += std::to_string(step) + " ";
                    progress.Show(step < 10 ? "frame 1000" : "frame 5");
                }
            }
            EXPECT_EQ(shown, terminal ? "5 10 15 20 " : "");
        }
        EXPECT_EQ(Written(out), terminal ? "\rframe 1000\rframe 5   \rframe 5\rframe 5\r       \r" : "");
        std::fclose(out);
    }
}
