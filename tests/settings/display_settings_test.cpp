// The settings file's [display] section.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "settings/display_settings.h"
#include "tests/support/scratch_dir.h"

namespace {

// Writes the text to a scratch display.cfg, reads it back, returns the request and puts whatever
// the reader reported into messages. The temporary ofstream is closed at the end of its statement,
// so the file is complete before it is read.
DisplayRequestTYPE Read(const std::string& text, std::string& messages)
{
    const std::string path = Scratch_Path("display.cfg");
    std::ofstream(path, std::ios::binary) << text;
    std::ostringstream told;
    const DisplayRequestTYPE request = Read_Display_Settings(SettingsFileTYPE(path), told);
    messages = told.str();
    return request;
}

TEST(DisplaySettings, ReadsModeAndScale)
{
    std::string messages;
    // The [keys] section before [display] is passed over.
    DisplayRequestTYPE request = Read("[keys]\nfire = SPACE\n[display]\nmode = window\nscale = 2\n", messages);
    EXPECT_EQ(request.mode, ScreenMode::window);
    EXPECT_EQ(request.scale, 2);
    EXPECT_EQ(messages, "");

    request = Read("[display]\nmode = fullscreen\n", messages);
    EXPECT_EQ(request.mode, ScreenMode::fullscreen);
    // A missing scale reads as 0.
    EXPECT_EQ(request.scale, 0);

    request = Read("# nothing for the display\n", messages);
    EXPECT_EQ(request.mode, ScreenMode::unset);
    EXPECT_EQ(request.scale, 0);
    EXPECT_EQ(request.way, PictureWayEnum::best);
    EXPECT_EQ(messages, "");

    // Each call overwrites messages, so the final check covers only the last read.
    EXPECT_EQ(Read("[display]\nrenderer = gpu\n", messages).way, PictureWayEnum::graphics_card);
    EXPECT_EQ(Read("[display]\nrenderer = software\n", messages).way, PictureWayEnum::processor);
    EXPECT_EQ(Read("[display]\nrenderer = auto\n", messages).way, PictureWayEnum::best);
    EXPECT_EQ(messages, "");
}

TEST(DisplaySettings, SectionAndNamesAreReadWhateverTheirCase)
{
    std::string messages;
    const DisplayRequestTYPE request = Read("[Display]\nMODE = window\nScale = 2\nmode = fullscreen\n", messages);
    EXPECT_EQ(request.mode, ScreenMode::window);  // the first line of a name counts, as the library reads it
    EXPECT_EQ(request.scale, 2);
    EXPECT_EQ(messages, "stratofire: " + Scratch_Path("display.cfg") +
                            ":4: mode is given twice in [display], on lines 2 and 4; line 2 counts, as a name's first "
                            "line does in the library's reading\n");
    Read("[DISPLAY]\nScale = 0\n", messages);
    // Only part of the message is checked, enough to show that [DISPLAY] was read and the line was
    // counted.
    EXPECT_NE(messages.find("display.cfg:2: scale = \"0\""), std::string::npos) << messages;
}

TEST(DisplaySettings, NamesBadLinesWithTheirLineAndLeavesThemOut)
{
    std::string messages;
    const DisplayRequestTYPE request =
        Read("[display]\nmode = big\nscale = 0\nzoom = 2\nrenderer = opengl\n", messages);
    EXPECT_EQ(request.mode, ScreenMode::unset);
    EXPECT_EQ(request.scale, 0);
    const std::string path = Scratch_Path("display.cfg");
    EXPECT_NE(messages.find(path + ":2: mode = \"big\" in [display] is neither window nor fullscreen"), std::string::npos)
        << messages;
    EXPECT_NE(messages.find(path + ":3: scale = \"0\" in [display] is not a whole number"), std::string::npos)
        << messages;
    EXPECT_NE(messages.find(path + ":4: \"zoom\" in [display] is not a display setting"), std::string::npos)
        << messages;
    EXPECT_NE(messages.find(path + ":5: renderer = \"opengl\" in [display] is not auto, gpu or software"),
              std::string::npos)
        << messages;
}

} // namespace
