// Data that is missing or broken where the game meets it only in play or in a screen:
// sounds, the music, the options and high-score screens' title pictures, and a scores
// file that cannot be written. The game goes on, silently or with the menu palette, and
// says so when the scores could not be saved.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/high_score_screens.h"
#include "frontend/main_menu.h"
#include "frontend/options_screen.h"
#include "gameplay/game_loop.h"
#include "music/music_stream.h"
#include "tests/support/front_end_data.h"
#include "tests/support/game_fixture.h"
#include "tests/support/scores_not_saved.h"
#include "tests/support/screen_text.h"

namespace {

namespace fs = std::filesystem;

void Remove_Sounds(const fs::path& sound_folder)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(sound_folder)) files.push_back(entry.path());
    for (const fs::path& file : files) fs::remove(file);
}

class GameWithoutSound : public HeadlessGame
{
protected:
    void TearDown() override
    {
        HeadlessGame::TearDown();
        destroy_bitmap(buffer);
        buffer = nullptr;
    }
};

// Every sample and the music missing, or the music broken: a whole game still runs, from the
// count-down through shots and lost lives to "Game Over", and every sound it starts is silence.
TEST_F(GameWithoutSound, PlaysOnInSilence)
{
    for (const char* music : {"", "QWFX01\x10"}) {
        SCOPED_TRACE(music[0] ? "broken music" : "no music");
        Remove_Sounds("sound");
        if (music[0]) folder_->Write_Text("sound/quellon.wfx", music);
        folder_->Write_Levels({"4 0 0 1 0 2 0 3 0", "0", "0", "0", "0", "0"});
        Load_Level_List();
        Reset_Game_State();
        sounds_.clear();
        Set_Input_Script([](long) {
            if (!GAME_STARTED) Input_Queue_Key((KEY_SPACE << 8) | ' ');  // answers "Game Over"
        });

        GameLoopTYPE loop;
        Game_Loop_Enter(loop);
        EXPECT_EQ(stream, nullptr);
        key[KEY_LCONTROL] = 1;
        FrameOutcome outcome = FrameOutcome::play_on;
        for (int frame = 0; frame < 400 && outcome == FrameOutcome::play_on; ++frame) {
            key[KEY_LEFT] = (frame / 20) % 2;
            key[KEY_RIGHT] = 1 - key[KEY_LEFT];
            if (frame >= 150) plane_object.SetHealth(0);  // three lives lost in three frames
            outcome = Game_Frame(loop);
        }
        Game_Loop_Leave(loop);
        Clear_Input_Script();
        key[KEY_LCONTROL] = key[KEY_LEFT] = key[KEY_RIGHT] = 0;

        EXPECT_EQ(outcome, FrameOutcome::lost);
        EXPECT_GE(sounds_.size(), 4u + 3u);  // count-down, shots, lost lives, game over
        for (const SoundEvent& event : sounds_) EXPECT_EQ(event.name, "(null)") << event;
    }
}

class FrontEndWithBadData : public FrontEndData
{
};

// The menu, the options screen and the high-score screen without their sounds, and with
// their title pictures missing or broken.
TEST_F(FrontEndWithBadData, ScreensWorkWithoutSoundsOrTitlePictures)
{
    Remove_Sounds("sound");
    const std::vector<std::string> titles = {"", "BM", "not a picture"};
    for (const std::string& title : titles) {
        SCOPED_TRACE(title.empty() ? "no title pictures" : title);
        for (const char* path : {"images/otitle.bmp", "images/hstitle.bmp"}) {
            fs::remove(path);
            if (!title.empty()) Write_File(path, title);
        }
        ScriptedPlayer::Release_All();
        ScriptedPlayer player;
        player.Click(200, 140).Idle(2).Press(KEY_ESC).Release(KEY_ESC).Idle(2);  // options, left with Esc
        player.Click(200, 200).Idle(2).Press(KEY_ESC).Release(KEY_ESC).Idle(2);  // high scores
        player.Click(200, 260).Idle(1).Press(KEY_ENTER);                         // quit
        player.Start();
        Active_Menu();
        EXPECT_EQ(player.Passes(), player.Steps());
        for (int i : {0, 100, 255}) EXPECT_EQ(MenuPal[i].g, palette[i].g) << i;
    }
}

// The high-score entry over a scores file that cannot be written: the old table stays,
// and the player is told.
TEST_F(FrontEndWithBadData, UnwritableScoresFileIsReportedToThePlayer)
{
    const std::string old_table = Default_Scores();
    Write_File("scores.dat", old_table);
    fs::create_directory("scores.dat.tmp");  // where the new table would be written first
    EXPECT_TRUE(Entry_Says_Scores_Not_Saved());
    EXPECT_EQ(Read_File("scores.dat"), old_table);
}

} // namespace
