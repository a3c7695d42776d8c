// The main menu, played through its loop with stand-in data and a stand-in game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/main_menu.h"
#include "tests/support/front_end_data.h"

namespace {

constexpr int QUIT_X = 200, QUIT_Y = 260;

// Ends a script in the menu: click quit, then confirm with Enter.
void Quit(ScriptedPlayer& player)
{
    player.Click(QUIT_X, QUIT_Y).Idle(1).Press(KEY_ENTER);
}

class MainMenuTest : public FrontEndData
{
protected:
    void TearDown() override
    {
        Set_Menu_Game(nullptr);
        FrontEndData::TearDown();
    }
};

TEST_F(MainMenuTest, StartsWithItsPictureAndPaletteAndLoadsTheLevelList)
{
    ScriptedPlayer player;
    Quit(player);
    player.Start();
    Active_Menu();

    EXPECT_EQ(player.Passes(), player.Steps());
    EXPECT_EQ(getpixel(menu_buffer, 325, 335), MENU_COLOUR + 5);
    EXPECT_EQ(getpixel(menu_buffer, 0, 0), MENU_COLOUR + 6);  // the briefing
    for (int i : {0, 100, 105, 255}) {
        EXPECT_EQ(MenuPal[i].r, palette[i].r) << i;
        EXPECT_EQ(MenuPal[i].b, palette[i].b) << i;
    }
    ASSERT_EQ(level_names.length(), 6);
    EXPECT_STREQ(level_names[5].c_str(), "levels/l6.dat");
}

// The item picture under the pointer, bounds of each hot rectangle included.
TEST_F(MainMenuTest, ShowsThePictureOfTheItemUnderThePointer)
{
    struct Case {
        int x, y, item;
    };
    const std::vector<Case> cases = {
        {91, 63, 1},   {330, 63, 1},  {91, 88, 1},   {330, 88, 1},  {90, 70, 0},   {331, 70, 0},  {200, 62, 0},
        {200, 89, 0},  {200, 122, 0}, {200, 123, 2}, {200, 163, 2}, {200, 164, 0}, {200, 181, 0}, {200, 182, 3},
        {200, 230, 3}, {200, 231, 0}, {200, 249, 0}, {200, 250, 4}, {91, 278, 4},  {330, 278, 4}, {200, 279, 0},
    };
    std::vector<int> shown(cases.size(), -1);
    ScriptedPlayer player;
    for (size_t i = 0; i < cases.size(); ++i) {
        player.Point(cases[i].x, cases[i].y);
        player.Then([&shown, i] { shown[i] = getpixel(menu_buffer, 75, 5) - MENU_COLOUR; });
    }
    Quit(player);
    player.Start();
    Active_Menu();
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(shown[i], cases[i].item) << "pointer at " << cases[i].x << "," << cases[i].y;
}

TEST_F(MainMenuTest, QuitAnsweredNoGoesOnAndLeavesTheBoxCleared)
{
    int box_corner = -1;
    ScriptedPlayer player;
    player.Click(QUIT_X, QUIT_Y).Idle(1).Click(360, 264);  // "No"
    player.Idle(2).Then([&box_corner] { box_corner = getpixel(menu_buffer, 420, 290); });
    Quit(player);
    player.Start();
    Active_Menu();
    EXPECT_EQ(player.Passes(), player.Steps());  // the No did not end the menu
    EXPECT_EQ(box_corner, 0);
}

// Leave the high-score screen with a click at (150, 275): its leave button there lies over
// the menu's quit item, and the button is still down when the menu comes back.
TEST_F(MainMenuTest, AButtonStillHeldFromAScreenDoesNotClickTheMenu)
{
    bool quit_box_seen = false;
    auto look = [&quit_box_seen] { quit_box_seen = quit_box_seen || getpixel(screen, 220, 190) == 15; };
    ScriptedPlayer player;
    player.Click(200, 200);                            // high scores
    player.Idle(1).Point(150, 275).Button(true);       // leave, and keep holding
    for (int i = 0; i < 5; ++i) player.Then(look);
    player.Button(false).Then(look);
    Quit(player);
    player.Start();
    Active_Menu();
    EXPECT_FALSE(quit_box_seen);
    EXPECT_EQ(player.Passes(), player.Steps());
}

// Stand-in games: each call counts and ends the way the test asks.
int games_played = 0;
bool game_left_with_esc = false;
int game_score = 0;

void Stand_In_Game()
{
    ++games_played;
    GAME_STARTED = game_left_with_esc;
    plane_object.SetScore(game_score);
}

struct GameCase {
    const char* what;
    bool left_with_esc;
    int score;
    bool entry_expected;
};

TEST_F(MainMenuTest, RunsTheHighScoreEntryOnlyAfterAFinishedGameWithAPlaceInTheTable)
{
    const std::vector<GameCase> cases = {
        {"left with Esc", true, 500, false},
        {"finished below the table", false, 99, false},
        {"finished at the lowest score", false, 100, true},
    };
    for (const GameCase& c : cases) {
        const std::string table = Score_Lines(std::vector<std::pair<std::string, int>>(10, {"pilot", 100}));
        Write_File("scores.dat", table);
        games_played = 0;
        game_left_with_esc = c.left_with_esc;
        game_score = c.score;
        Set_Menu_Game(Stand_In_Game);
        ScriptedPlayer::Release_All();

        ScriptedPlayer player;
        player.Click(200, 70);  // play
        if (c.entry_expected) {
            player.Type(KEY_A, 'a').Type(KEY_C, 'c').Type(KEY_E, 'e').Press(KEY_ENTER);
            player.Release(KEY_ENTER).Click(100, 290);  // the high-score screen's leave button
        }
        player.Idle(2);
        Quit(player);
        player.Start();
        Active_Menu();

        EXPECT_EQ(games_played, 1) << c.what;
        EXPECT_EQ(player.Passes(), player.Steps()) << c.what;
        std::string stored = Read_File("scores.dat");
        if (c.entry_expected) EXPECT_EQ(stored.substr(0, 9), "ace 100\r\n") << c.what;
        else EXPECT_EQ(stored, table) << c.what;
    }
}

} // namespace
