// Bad music files as the stream meets them: a cut or impossible header, a stated length that
// does not match the data. The game plays on, silent or with the data that is there.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "music/music_stream.h"
#include "tests/support/headless_allegro.h"
#include "tests/support/music_file.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/text_files.h"

namespace {

namespace fs = std::filesystem;

class MusicFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Start_Headless_Allegro();
        install_stream();
    }
    void TearDown() override { stream_stop(); }
};

TEST_F(MusicFile, MissingOrCorruptFileLeavesTheGameSilent)
{
    const std::string data(3000, '\x40');
    struct Case
    {
        const char* what;
        std::string content;  // none: no file at all
        bool exists;
    };
    const std::vector<Case> cases = {
        {"missing", "", false},
        {"empty", "", true},
        {"cut in the signature", "QWF", true},
        {"cut in the header", Music_Header(3000, 8, 0, 22050).substr(0, 15), true},
        {"12 bits", Music_Header(3000, 12, 0, 22050) + data, true},
        {"0 bits", Music_Header(3000, 0, 0, 22050) + data, true},
        {"32 bits", Music_Header(3000, 32, 1, 22050) + data, true},
        {"no rate", Music_Header(3000, 8, 0, 0) + data, true},
        {"negative rate", Music_Header(3000, 16, 0, -22050) + data, true},
        {"absurd rate", Music_Header(3000, 8, 0, 2000000000) + data, true},
        {"text", "this is not music at all, just some words\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = Scratch_Path("music.wfx");
        fs::remove(path);
        if (c.exists) Write_File(path, c.content);
        stream_select_mfx(path.c_str());
        EXPECT_EQ(stream, nullptr);
        EXPECT_EQ(stream_file, nullptr);
        stream_callback();  // the refill finds nothing to do
        EXPECT_EQ(Stream_Last_Refill(), nullptr);
        stream_stop();
        stream_stop();
    }

    // A folder in the file's place opens, but reads nothing.
    std::string folder = Scratch_Path("music_folder.wfx");
    fs::create_directories(folder);
    stream_select_mfx(folder.c_str());
    EXPECT_EQ(stream, nullptr);
    EXPECT_EQ(stream_file, nullptr);
}

TEST_F(MusicFile, LengthThatDoesNotMatchTheDataPlaysWhatIsThere)
{
    const std::string data(1000, '\x40');
    for (int len : {-7, 0, 999999999, INT_MAX}) {
        SCOPED_TRACE(len);
        std::string path = Scratch_Path("music.wfx");
        Write_File(path, Music_Header(len, 8, 0, 22050) + data);
        stream_select_mfx(path.c_str());
        ASSERT_NE(stream, nullptr);
        for (int refill = 0; refill < 4; ++refill) {
            Hear_Whole_Stream();
            stream_callback();
            const unsigned char* filled = Stream_Last_Refill();
            ASSERT_NE(filled, nullptr);
            EXPECT_EQ(filled[0], 0x40);   // the data again at every refill: it is shorter than a buffer
            EXPECT_EQ(filled[999], 0x40);
            EXPECT_GE(wfx.played, 0);
        }
        stream_stop();
    }
}

} // namespace
