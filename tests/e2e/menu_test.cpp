// The main menu as a player meets it: start, hover, quit; and a start without the data.

#include "tests/e2e/harness.h"

#include <algorithm>
#include <filesystem>

using namespace layout;

namespace {

// The hot rectangles of the items, bounds included: x 91 to 330, y from 63 (item 1) to 278 (item 4).
const int ITEM_LEFT = 91, ITEM_RIGHT = 330, FIRST_TOP = 63, FIRST_BOTTOM = 88, LAST_BOTTOM = 278;

} // namespace

// 1. The menu appears, faded in from black, and its looped sound is heard.
TEST_F(PlayedGame, StartShowsTheMenuFadedInWithItsLoopedSound)
{
    Start_Game();
    ASSERT_TRUE(Wait_For_Window(20000ms)) << Game_Output();

    // Faded in: before the picture shows whole, some capture shows it lit but darker.
    const Sprite& picture = menu_bank_.images.at(0);
    Rect area{MENU_PICTURE_X, MENU_PICTURE_Y, picture.width, picture.height};
    std::vector<double> levels;
    ASSERT_TRUE(Wait_For(
        [&](const Screenshot& shot) {
            Nudge_Pointer();
            levels.push_back(shot.Brightness(area));
            return Menu_Shows(shot, 1);
        },
        20000ms))
        << Describe_Menu(Last(), 1);
    Save_Screenshot(Last(), "screenshot-menu.png");
    double whole = levels.back();
    EXPECT_TRUE(std::any_of(levels.begin(), levels.end(), [&](double level) { return level > 1.0 && level < 0.9 * whole; }))
        << "no fade: none of " << levels.size() << " captures before the whole picture showed it darker";

    // "sound/flight.wav" loops: after its own length has passed in the capture, it still sounds.
    double loop_seconds = Wav_Seconds(Game_Folder() + "/sound/flight.wav");
    ASSERT_GT(loop_seconds, 0.0) << "sound/flight.wav is unreadable";
    long start = -1;
    ASSERT_TRUE(Wait_For([&](const Screenshot&) { return (start = sound_->First_Sound(0)) >= 0; }, 15000ms))
        << "no sound at all in the capture while the menu is shown";
    int rate = sound_->Rate();
    // The first sound found is at or after the true start, so one play alone would be over here.
    long second_round = start + static_cast<long>(loop_seconds * 1.05 * rate);
    long second_round_end = start + static_cast<long>(loop_seconds * 1.3 * rate);
    ASSERT_TRUE(Wait_For([&](const Screenshot&) { return sound_->Mark() >= second_round_end; }, 30000ms))
        << "the capture stopped growing";
    EXPECT_GT(sound_->Active_Fraction(second_round, second_round_end), 0.5)
        << "the menu sound did not go on past the length of sound/flight.wav (" << loop_seconds << " s)";
    EXPECT_TRUE(Game().Running());
}

// 2. The item under the pointer shows its own picture; off the items, picture 0.
TEST_F(PlayedGame, HoveringShowsThePictureOfTheItemUnderThePointer)
{
    // Each picture must differ from picture 0 somewhere, or the check below proves nothing.
    for (int item = 1; item <= 4; ++item) {
        const Sprite& a = menu_bank_.images.at(0);
        const Sprite& b = menu_bank_.images.at(item);
        ASSERT_TRUE(a.width != b.width || a.height != b.height || a.index != b.index)
            << "menu pictures 0 and " << item << " are the same";
    }
    Start_Game();
    ASSERT_TRUE(Wait_For_Window(20000ms)) << Game_Output();
    ASSERT_TRUE(Wait_For_Menu(1)) << Describe_Menu(Last(), 1);

    // In turn on an item and off all of them, so that every step is a change; the edges
    // of the hot rectangles are inclusive.
    struct Step {
        int x, y, item;
    };
    const Step steps[] = {
        {210, 75, 1},  {210, 105, 0}, {210, 143, 2},   {90, 143, 0},  {210, 206, 3},  {331, 206, 0},
        {210, 264, 4}, {210, 249, 0}, {ITEM_LEFT, FIRST_TOP, 1},    {200, 62, 0},
        {ITEM_RIGHT, FIRST_BOTTOM, 1}, {200, 89, 0}, {ITEM_LEFT, LAST_BOTTOM, 4}, {500, 420, 0},
    };
    for (const Step& step : steps) {
        Move_Mouse(step.x, step.y);
        EXPECT_TRUE(Wait_For_Menu(step.item, 10000ms))
            << "pointer at (" << step.x << ", " << step.y << "): " << Describe_Menu(Last(), step.item);
    }
}

// 8. Quit asks first: no keeps the menu running, yes ends the program with status 0.
TEST_F(PlayedGame, QuitAsksAndEndsTheProgramOnlyOnYes)
{
    Start_Game("", true);
    ASSERT_TRUE(Wait_For_Window(20000ms)) << Game_Output();
    ASSERT_TRUE(Wait_For_Menu(1)) << Describe_Menu(Last(), 1);

    auto asks = [](const Screenshot& shot) { return Confirm_Shows(shot, "Quit?"); };
    auto gone = [](const Screenshot& shot) { return !Box_Shows(shot, "Quit?"); };
    Move_Mouse(ITEM_X, ITEM_Y[4]);
    ASSERT_TRUE(Wait_For_Menu(4)) << "the menu does not follow the pointer: " << Describe_Menu(Last(), 4);
    ASSERT_TRUE(Click(ITEM_X, ITEM_Y[4], asks)) << "no \"Quit?\" box after a click on quit";
    ASSERT_TRUE(Click(NO_X + 8, BOX_LINE_Y + 4, gone)) << "the box stayed after a click on \"No\"";
    EXPECT_TRUE(Wait_For_Menu(0, 10000ms)) << Describe_Menu(Last(), 0);
    EXPECT_TRUE(Game().Running()) << "the program ended after \"No\"";
    // Still the live menu: it follows the pointer.
    Move_Mouse(210, 143);
    EXPECT_TRUE(Wait_For_Menu(2, 10000ms)) << Describe_Menu(Last(), 2);

    ASSERT_TRUE(Click(ITEM_X, ITEM_Y[4], asks)) << "no \"Quit?\" box at the second click on quit";
    Click(YES_X + 12, BOX_LINE_Y + 4, gone);
    auto status = Game().WaitForExit(Scaled(5000ms));
    ASSERT_TRUE(status.has_value()) << "the program still runs 5 s after \"Yes\"";
    EXPECT_TRUE(status->exited && status->code == 0) << status->Describe() << "\n" << Game_Output();
}

// 9. Without its data the program says what is missing, on the terminal and in a message
// window, and fails cleanly once the window is closed.
TEST_F(PlayedGame, StartedWithoutItsDataSaysSoAndFails)
{
    std::string empty = Game_Folder() + "/elsewhere";
    std::filesystem::create_directories(empty);
    Start_Game(empty, true);
    // Said in a message window too, which waits for the player before the program ends.
    ASSERT_NE(Wait_For_Message_Window(Game(), 20000ms), 0UL) << Game_Output();
    EXPECT_EQ(display_->FindGameWindow(), 0UL) << "a game window was opened although the data is missing";
    display_->Key("Escape", true);
    display_->Key("Escape", false);
    auto status = Game().WaitForExit(Scaled(10000ms));
    ASSERT_TRUE(status.has_value()) << "the program still runs without its data";
    std::string output = Game_Output();
    EXPECT_TRUE(status->exited) << status->Describe() << "\n" << output;
    EXPECT_NE(status->code, 0) << output;
    for (const char* folder : {"images", "sound", "levels"})
        EXPECT_NE(output.find(folder), std::string::npos) << "the message does not name " << folder << ":\n" << output;
    EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
    EXPECT_EQ(display_->FindGameWindow(), 0UL) << "a window was opened although the data is missing";
}
