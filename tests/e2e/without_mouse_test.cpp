// The front end without a mouse, on the real game: a round worked with the keyboard alone,
// a round and play with a pad alone (through SDL's own pad driver, the pad standing in as a
// FIFO for its event device), and the volumes remembered from one run to the next.

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <thread>

#include "tests/e2e/event_pad.h"
#include "tests/e2e/without_mouse.h"

using namespace layout;
using without_mouse::WithoutMouse;

namespace {

const ScoreTable TABLE = {{"ace", 9000}, {"bob", 7000}, {"cy", 5000}, {"dee", 3000}, {"ed", 1000},
                          {"flo", 0},    {"gil", 0},    {"hal", 0},   {"ian", 0},    {"jo", 0}};


// Keys alone from start-up to Quit: the first Enter plays, Esc, Down to Options and Enter, a
// volume typed, Esc, High Scores, Quit, Enter on Yes.
TEST_F(WithoutMouse, KeyboardRoundEndsWithStatusZeroAndTheScoresIntact)
{
    Write_File(Scores_File(), Scores_Text(TABLE));
    GameLaunch launch;
    launch.exit_checked = true;
    ASSERT_NO_FATAL_FAILURE(Start_At_Menu(launch));

    ASSERT_TRUE(Hold_Key("Return", Menu_Gone())) << "the first Enter did not leave the menu";
    ASSERT_TRUE(Wait_For([&](const Screenshot& shot) { return Playing(shot, "laser"); }, 20000ms)) << "no play";
    ASSERT_TRUE(Hold_Key("Escape", Menu_Lit(1))) << "Esc did not come back to the menu with Play lit";

    ASSERT_TRUE(Hold_Key("Down", Menu_Lit(2))) << Describe_Menu(Last(), 2);
    ASSERT_TRUE(Hold_Key("Return", [&](const Screenshot& shot) { return Options_Show(shot, 0, "255"); }))
        << "Enter on Options did not open the options screen";
    ASSERT_TRUE(Hold_Key("Down", [&](const Screenshot& shot) { return Options_Show(shot, 1, "255"); }))
        << "Down did not light the sound effects button";
    ASSERT_TRUE(Hold_Key("Down", [&](const Screenshot& shot) { return Options_Show(shot, 2, "255"); }));
    ASSERT_TRUE(Hold_Key("Return", [](const Screenshot& shot) { return Box_Shows(shot, "Music Volume"); }));
    ASSERT_TRUE(Type_And_Enter("123", NUMBER_X, BOX_LINE_Y,
                               [&](const Screenshot& shot) { return Options_Show(shot, 2, "123"); }));
    ASSERT_TRUE(Hold_Key("Escape", Menu_Lit(2))) << "Esc did not leave the options screen";

    ASSERT_TRUE(Hold_Key("Down", Menu_Lit(3))) << Describe_Menu(Last(), 3);
    ASSERT_TRUE(Hold_Key("Return", [&](const Screenshot& shot) { return Table_Shows(shot, TABLE); }))
        << "Enter on High Scores did not show the table";
    ASSERT_TRUE(Hold_Key("Escape", Menu_Lit(3))) << "Esc did not leave the high-score screen";

    ASSERT_TRUE(Hold_Key("Down", Menu_Lit(4))) << Describe_Menu(Last(), 4);
    ASSERT_TRUE(Hold_Key("Return", [](const Screenshot& shot) { return Confirm_Shows(shot, "Quit?"); }));
    ASSERT_TRUE(Hold_Key("Return", [](const Screenshot& shot) { return !Confirm_Shows(shot, "Quit?"); }));
    ASSERT_NO_FATAL_FAILURE(Expect_Ends_With_Status_0("Enter on Yes"));

    EXPECT_EQ(Read_File(Scores_File()), Scores_Text(TABLE));
    EXPECT_EQ(Read_File(Game_Folder() + "/options.dat"), "sound_effects_volume 200\nmusic_volume 123\n");
}

// A pad alone through a whole game: Play at the first press, "Game Over", the name picked
// with the direction pad and the stick and saved with A, the high scores and Quit, through
// SDL's pad driver.
TEST_F(WithoutMouse, PadRoundThroughAGameTheNameAndTheScoresEndsWithStatusZero)
{
    Use_Deadly_Levels();
    Write_File(Scores_File(), Scores_Text(TABLE));

    GameLaunch launch;
    launch.exit_checked = true;
    const PadFolder pads(Scratch_Folder() + "/input", launch);
    EventPad pad(pads, 0);
    ASSERT_NO_FATAL_FAILURE(Start_At_Menu(launch));

    ASSERT_TRUE(Press_Pad(pad, BTN_A, Menu_Gone())) << "the first A did not leave the menu";
    const std::string game_over = "Game Over";
    ASSERT_TRUE(Wait_For([&](const Screenshot& shot) { return Shows_Text(shot, Centred_Left(320, game_over), 240, game_over); },
                         90000ms))
        << "no \"Game Over\"";
    EXPECT_TRUE(Shows_Text(Last(), 256, INFO_Y, "0")) << "the info bar's lives under \"Game Over\"";
    // "Game Over" takes no press for its first 1.5 s: short presses until one ends it.
    ASSERT_TRUE(Press_Until([&](bool down) { pad.Button(BTN_X, down); },
                            [](const Screenshot& shot) { return Box_Shows(shot, "High Score!"); }, 10000ms, 200ms))
        << "a pad button did not end \"Game Over\"";

    // The letter at the cursor starts at A: up steps it to B, right keeps it and goes on to A.
    // It shows at twice the font's size, centred on the line, in a frame of its own.
    const int name_x = BOX_X + 8 + Text_Width("Enter name: ");
    auto name_shows = [&](const std::string& kept, char letter) {
        return [&, kept, letter](const Screenshot& shot) {
            return (kept.empty() || Shows_Text(shot, name_x, BOX_LINE_Y, kept)) &&
                   Shows_Scaled_Letter(shot, name_x + Text_Width(kept) + 2, BOX_LINE_Y - 4, letter, 2);
        };
    };
    ASSERT_TRUE(Wait_For(name_shows("", 'A'), 5000ms)) << "the prompt does not show the pad's letter A";
    ASSERT_TRUE(Lean_Pad(pad, ABS_HAT0Y, -1, name_shows("", 'B'))) << "up did not step A to B";
    ASSERT_TRUE(Lean_Pad(pad, ABS_X, 1, name_shows("B", 'A'))) << "right did not go on";
    Save_Screenshot(Last(), "name-from-the-pad.png");
    ASSERT_TRUE(Press_Pad(pad, BTN_A, [](const Screenshot& shot) {
        for (int row = 1; row <= 10; ++row)
            if (Shows_Alone(shot, NAME_X, Score_Row_Y(row), "BA")) return true;
        return false;
    })) << "A did not save the name shown, with the table shown after it";

    // The new entry in its place, everything else as it was.
    const std::string stored = Read_File(Scores_File());
    const size_t at = stored.find("\nBA ");
    ASSERT_NE(at, std::string::npos) << stored;
    const int score = std::stoi(stored.substr(at + 4));
    ScoreTable expected = TABLE;
    expected.insert(std::find_if(expected.begin(), expected.end(), [&](const auto& entry) { return entry.second <= score; }),
                    {"BA", score});
    expected.pop_back();
    EXPECT_EQ(stored, Scores_Text(expected));
    EXPECT_TRUE(Table_Shows(Last(), expected));

    ASSERT_TRUE(Press_Pad(pad, BTN_B, Menu_Lit(1))) << "B did not leave the high-score screen";
    ASSERT_TRUE(Lean_Pad(pad, ABS_Y, -1, Menu_Lit(4))) << "the stick did not go round to Quit";
    ASSERT_TRUE(Press_Pad(pad, BTN_A, [](const Screenshot& shot) { return Confirm_Shows(shot, "Quit?"); }));
    ASSERT_TRUE(Press_Pad(pad, BTN_A, [](const Screenshot& shot) { return !Confirm_Shows(shot, "Quit?"); }));
    ASSERT_NO_FATAL_FAILURE(Expect_Ends_With_Status_0("A on Yes"));
    EXPECT_EQ(Read_File(Scores_File()), Scores_Text(expected));
}

// Play with the pad through SDL's driver: the stick and the direction pad steer, A fires,
// RB steps the weapon, Start leaves for the menu.
TEST_F(WithoutMouse, PadPlaysThroughSdlsPadDriver)
{
    Use_Quiet_Levels();
    const ImageBank plane_bank = Load_Bank(Game_Folder(), "images/plane.dat");
    const Sprite laser_shot = Load_Bank(Game_Folder(), "images/bullets.dat").images.at(0);
    const Rect info_bar{0, INFO_Y, 640, 8};
    // Where the plane is, in any of its banking pictures; x -1 when it is not found. It only
    // moves across, so one row is searched.
    auto plane_x = [&](const Screenshot& shot) {
        for (const Sprite& image : plane_bank.images) {
            Found found = Find_Exact(shot, image, plane_bank.palette, Rect{0, PLANE_Y, 640 - 64, 1}, info_bar);
            if (found.fraction == 1.0) return found.x;
        }
        return -1;
    };

    GameLaunch launch;
    const PadFolder pads(Scratch_Folder() + "/input", launch);
    EventPad pad(pads, 0);
    ASSERT_NO_FATAL_FAILURE(Start_At_Menu(launch));
    ASSERT_TRUE(Press_Pad(pad, BTN_A, Menu_Gone()));
    ASSERT_TRUE(Wait_For([&](const Screenshot& shot) { return Playing(shot, "laser") && plane_x(shot) == PLANE_X; },
                         20000ms))
        << "no play";
    // After each check Start leaves for the menu and A resumes: the quiet levels are each won
    // 2.4 s into their banner, which starts again at every resume, so a slow machine cannot
    // reach the end of the game between two checks.
    auto leave_and_resume = [&](const std::string& weapon) {
        ASSERT_TRUE(Press_Pad(pad, BTN_START, Menu_Lit(1))) << "Start did not leave for the menu";
        ASSERT_TRUE(Press_Pad(pad, BTN_A, Menu_Gone())) << "A did not resume the game";
        ASSERT_TRUE(Wait_For([&](const Screenshot& shot) { return Playing(shot, weapon); }, 20000ms));
    };

    int x = -1;
    ASSERT_TRUE(Lean_Pad(pad, ABS_X, -1, [&](const Screenshot& shot) {
        x = plane_x(shot);
        return x >= 0 && x < PLANE_X - 40;
    })) << "the left stick did not move the plane left";
    ASSERT_NO_FATAL_FAILURE(leave_and_resume("laser"));
    ASSERT_TRUE(Wait_For([&](const Screenshot& shot) { return (x = plane_x(shot)) >= 0; }, 5000ms));
    const int left_x = x;
    ASSERT_TRUE(Lean_Pad(pad, ABS_HAT0X, 1, [&](const Screenshot& shot) {
        return plane_x(shot) > left_x + 40;
    })) << "the direction pad did not move the plane right";
    ASSERT_NO_FATAL_FAILURE(leave_and_resume("laser"));
    ASSERT_TRUE(Wait_For([&](const Screenshot& shot) { return (x = plane_x(shot)) >= 0; }, 5000ms));

    EXPECT_TRUE(Press_Pad(pad, BTN_A, [&](const Screenshot& shot) {
        return Find_Exact(shot, laser_shot, plane_bank.palette, Rect{x + SHOT_DX, 0, 1, PLANE_Y + SHOT_DY}).fraction == 1.0;
    })) << "A did not fire a laser shot from the plane";
    ASSERT_NO_FATAL_FAILURE(leave_and_resume("laser"));
    EXPECT_TRUE(Press_Pad(pad, BTN_TR, [&](const Screenshot& shot) { return Playing(shot, "minigun"); }))
        << "RB did not step to the minigun";
    EXPECT_TRUE(Press_Pad(pad, BTN_START, Menu_Lit(1))) << "Start did not leave for the menu";
    EXPECT_TRUE(Game().Running());
}

// The volumes outlive the run. A broken options file is named on the terminal, the defaults
// are used, and leaving the options screen replaces it; a volume set there is there after a
// restart.
TEST_F(WithoutMouse, ABrokenOptionsFileIsNamedAndReplacedAndAVolumeSetOutlivesARestart)
{
    const std::string options_file = Game_Folder() + "/options.dat";
    Write_File(options_file, "sound_effects_volume loud\n");
    GameLaunch launch;
    launch.exit_checked = true;
    ASSERT_NO_FATAL_FAILURE(Start_At_Menu(launch));
    EXPECT_NE(Game_Output().find("stratofire: options.dat is not the game's options file: line 1"), std::string::npos)
        << Game_Output();

    ASSERT_TRUE(Hold_Key("Tab", Menu_Lit(2)));
    ASSERT_TRUE(Hold_Key("Return", [&](const Screenshot& shot) { return Options_Show(shot, 0, "255"); }));
    ASSERT_TRUE(Hold_Key("Down", [&](const Screenshot& shot) { return Options_Show(shot, 1, "255"); }));
    ASSERT_TRUE(Hold_Key("Down", [&](const Screenshot& shot) { return Options_Show(shot, 2, "255"); }));
    ASSERT_TRUE(Hold_Key("Return", [](const Screenshot& shot) { return Box_Shows(shot, "Music Volume"); }));
    ASSERT_TRUE(Type_And_Enter("150", NUMBER_X, BOX_LINE_Y,
                               [&](const Screenshot& shot) { return Options_Show(shot, 2, "150"); }));
    ASSERT_TRUE(Hold_Key("Escape", Menu_Lit(2)));
    EXPECT_EQ(Read_File(options_file), "sound_effects_volume 200\nmusic_volume 150\n");
    ASSERT_TRUE(Hold_Key("Up", Menu_Lit(1)));
    ASSERT_TRUE(Hold_Key("Up", Menu_Lit(4)));
    ASSERT_TRUE(Hold_Key("Return", [](const Screenshot& shot) { return Confirm_Shows(shot, "Quit?"); }));
    ASSERT_TRUE(Hold_Key("Return", [](const Screenshot& shot) { return !Confirm_Shows(shot, "Quit?"); }));
    ASSERT_NO_FATAL_FAILURE(Expect_Ends_With_Status_0("Enter on Yes"));

    ASSERT_NO_FATAL_FAILURE(Start_At_Menu(launch));
    EXPECT_EQ(Game_Output().find("options.dat"), std::string::npos) << Game_Output();
    ASSERT_TRUE(Hold_Key("Down", Menu_Lit(2)));
    EXPECT_TRUE(Hold_Key("Return", [&](const Screenshot& shot) { return Options_Show(shot, 0, "150"); }))
        << "after a restart the options screen shows the music volume \""
        << Read_Bright_Text(Last(), VALUE_X, MUSIC_VALUE_Y, 4) << "\"";
}

} // namespace

namespace {

// Esc at the menu asks the quit question the Quit item asks; the Esc that left a game for
// the menu, and the one that answered No, ask nothing while they are held.
TEST_F(WithoutMouse, EscAtTheMenuAsksToQuitButNotTheEscThatLeftAGame)
{
    Use_Quiet_Levels();
    GameLaunch launch;
    launch.exit_checked = true;
    ASSERT_NO_FATAL_FAILURE(Start_At_Menu(launch));
    auto asked = [](const Screenshot& shot) { return Confirm_Shows(shot, "Quit?"); };

    ASSERT_TRUE(Hold_Key("Return", Menu_Gone()));
    ASSERT_TRUE(Wait_For([&](const Screenshot& shot) { return Playing(shot, "laser"); }, 20000ms)) << "no play";
    display_->Key("Escape", true);
    ASSERT_TRUE(Wait_For(Menu_Lit(1), 10000ms)) << "Esc did not leave the game for the menu";
    EXPECT_FALSE(Wait_For(asked, 1500ms)) << "the Esc that left the game asked to quit";
    display_->Key("Escape", false);
    EXPECT_FALSE(Wait_For(asked, 1000ms)) << "letting Esc go asked to quit";

    ASSERT_TRUE(Hold_Key("Escape", asked)) << "Esc at the menu did not ask \"Quit?\"";
    Save_Screenshot(Last(), "quit-on-esc.png");
    ASSERT_TRUE(Hold_Key("Escape", [&](const Screenshot& shot) { return !asked(shot) && Menu_Shows(shot, 1); }))
        << "Esc in the box did not answer No";
    EXPECT_FALSE(Wait_For(asked, 1000ms)) << "the Esc that answered No asked again";
    ASSERT_TRUE(Hold_Key("Escape", asked));
    ASSERT_TRUE(Hold_Key("Return", [&](const Screenshot& shot) { return !asked(shot); }));
    ASSERT_NO_FATAL_FAILURE(Expect_Ends_With_Status_0("Esc, then Enter on Yes"));
}

// With a volume's button lit, Left and Right step it by 16 and the click is heard at the new
// volume: not at all at 0. (The menu's loop is taken away, so that the clicks are all there
// is to hear.) The volume is kept when the screen is left.
TEST_F(WithoutMouse, ArrowsStepALitVolumeBy16AndItsClickIsHeardAtThatVolume)
{
    std::filesystem::remove(Game_Folder() + "/sound/flight.wav");
    GameLaunch launch;
    ASSERT_NO_FATAL_FAILURE(Start_At_Menu(launch));
    ASSERT_TRUE(Hold_Key("Tab", Menu_Lit(2)));
    ASSERT_TRUE(Hold_Key("Return", [&](const Screenshot& shot) { return Options_Show(shot, 0, "255"); }));
    ASSERT_TRUE(Hold_Key("Down", [&](const Screenshot& shot) { return Options_Show(shot, 1, "255"); }));
    ASSERT_TRUE(Hold_Key("Down", [&](const Screenshot& shot) { return Options_Show(shot, 2, "255"); }));

    // Whether the audio from a quiet mark on holds a sound, once half a second more of it
    // than there is now has been written (the press is on the screen by then).
    auto heard_after = [&](long mark) {
        const long written = sound_->Mark() + sound_->Rate() / 2;
        EXPECT_TRUE(Wait_For([&](const Screenshot&) { return sound_->Mark() >= written; }, 10000ms));
        return sound_->First_Sound(mark) >= 0;
    };

    long mark = Wait_For_Quiet();
    ASSERT_GE(mark, 0) << "the options screen is never quiet";
    ASSERT_TRUE(Hold_Key("Left", [&](const Screenshot& shot) { return Options_Show(shot, 2, "239"); }));
    EXPECT_TRUE(heard_after(mark)) << "no click at volume 239";
    Save_Screenshot(Last(), "options-stepped.png");
    for (int volume = 223; volume >= 15; volume -= 16)
        ASSERT_TRUE(Hold_Key("Left", [&](const Screenshot& shot) { return Options_Show(shot, 2, std::to_string(volume)); }));
    ASSERT_TRUE(Hold_Key("Left", [&](const Screenshot& shot) { return Options_Show(shot, 2, "0"); }));
    mark = Wait_For_Quiet();
    ASSERT_GE(mark, 0) << "the options screen is never quiet";
    display_->Key("Left", true);
    display_->Key("Left", false);
    std::this_thread::sleep_for(200ms);  // a few passes of the screen: the press is taken
    EXPECT_FALSE(heard_after(mark)) << "a click at volume 0 was heard";
    ASSERT_TRUE(Hold_Key("Right", [&](const Screenshot& shot) { return Options_Show(shot, 2, "16"); }));
    ASSERT_TRUE(Hold_Key("Escape", Menu_Lit(2)));
    EXPECT_EQ(Read_File(Game_Folder() + "/options.dat"), "sound_effects_volume 200\nmusic_volume 16\n");
}

} // namespace
