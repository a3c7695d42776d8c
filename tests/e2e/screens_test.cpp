// The options and high-score screens, worked with the mouse and the keyboard.

#include "tests/e2e/harness.h"

using namespace layout;

namespace {

// Top-left corner of the title picture on both screens, used by Screen_Shows for matching and by
// Leave for the fade.
const int PICTURE_X = 22, PICTURE_Y = 100;   // their title picture

class Screens : public PlayedGame {
protected:
    void SetUp() override
    {
        PlayedGame::SetUp();
        // Loaded after the base SetUp has run, since Game_Folder is read here.
        options_bank_ = Load_Bank(Game_Folder(), "images/oimages.dat");
        scores_bank_ = Load_Bank(Game_Folder(), "images/hsimages.dat");
    }

    // Its ASSERTs only return from this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void Start_At_Menu()
    {
        Start_Game();
        ASSERT_TRUE(Wait_For_Window(20000ms)) << Game_Output();
        ASSERT_TRUE(Wait_For_Menu(1)) << Describe_Menu(Last(), 1);
    }

    // A screen of the front end: its column image and its title picture, in the menu's palette.
    bool Screen_Shows(const Screenshot& shot, const ImageBank& bank, int column_image, int picture_image)
    {
        // The pointer's area is left out of both matches because the mouse pointer may lie over
        // the column or the picture.
        Rect pointer = Pointer_Area();
        SpriteMatch column = Match_Sprite(shot, bank.images.at(column_image), menu_bank_.palette, COLUMN_X, COLUMN_Y,
                                          pointer);
        SpriteMatch picture = Match_Sprite(shot, bank.images.at(picture_image), menu_bank_.palette, PICTURE_X,
                                           PICTURE_Y, pointer);
        // The column must have some pixels compared and all of them matching; the picture only
        // needs every compared pixel to match, so one wholly covered still passes.
        return column.compared > 0 && column.matching == column.compared && picture.matching == picture.compared;
    }

    bool Values_Shown(const Screenshot& shot, const std::string& sound, const std::string& music)
    {
        return Shows_Alone(shot, VALUE_X, SOUND_VALUE_Y, sound) && Shows_Alone(shot, VALUE_X, MUSIC_VALUE_Y, music);
    }

    static std::string Values_Read(const Screenshot& shot)
    {
        // Four cells hold three digits and the cell after them; the result only feeds failure
        // messages.
        return "sound \"" + Read_Bright_Text(shot, VALUE_X, SOUND_VALUE_Y, 4) + "\", music \"" +
               Read_Bright_Text(shot, VALUE_X, MUSIC_VALUE_Y, 4) + "\"";
    }

    // Clicks a screen's leave button: taken when the screen fades out.
    bool Leave(int button_y)
    {
        Rect title{PICTURE_X, PICTURE_Y, 596, 62};
        // The title's brightness before the click is the reference the fade is measured against.
        double lit = Last().Brightness(title);
        // Taken once the title area falls below 80% of its lit brightness: lit 300 means below
        // 240.
        return Click(BUTTON_X, button_y, [&](const Screenshot& shot) { return shot.Brightness(title) < 0.8 * lit; });
    }

    ImageBank options_bank_, scores_bank_;
};

} // namespace

// 5. Options: a volume is typed in and shown, out-of-range answers are asked again,
// "Set defaults?" restores 200 and 255.
TEST_F(Screens, OptionsTakeVolumesAskAgainAboveTheRangeAndRestoreDefaults)
{
    ASSERT_NO_FATAL_FAILURE(Start_At_Menu());
    ASSERT_NO_FATAL_FAILURE(Choose_Menu_Item(2));
    ASSERT_TRUE(Wait_For([&](const Screenshot& shot) {
        // Images 0 and 5 of oimages.dat are the options column and title; 200 and 255 are the
        // starting volumes.
        return Screen_Shows(shot, options_bank_, 0, 5) && Values_Shown(shot, "200", "255");
    }, 15000ms)) << "options screen: " << Values_Read(Last());

    ASSERT_NO_FATAL_FAILURE(Enter_Volume(SOUND_BUTTON_Y, "Sound Effects Volume", "123"));
    EXPECT_TRUE(Wait_For([&](const Screenshot& shot) { return Values_Shown(shot, "123", "255"); }, 5000ms))
        << Values_Read(Last());

    // 300 is refused: the prompt comes back empty and takes 42.
    ASSERT_TRUE(Click(BUTTON_X, SOUND_BUTTON_Y, [&](const Screenshot& shot) {
        return Box_Shows(shot, "Sound Effects Volume");
    }));
    ASSERT_TRUE(Type_And_Enter("300", NUMBER_X, BOX_LINE_Y, [&](const Screenshot& shot) {
        Rgb ink = 0;
        // The ink of the box's own "E" is used so that the three number cells read as empty, not
        // just unreadable.
        return Ink_Of(shot, BOX_X + 8, BOX_LINE_Y, "E", ink) && Box_Shows(shot, "Sound Effects Volume") &&
               Read_Text(shot, NUMBER_X, BOX_LINE_Y, 3, ink) == "   ";
    })) << "after 300 and Enter the prompt did not ask again";
    ASSERT_TRUE(Type_And_Enter("42", NUMBER_X, BOX_LINE_Y, [&](const Screenshot& shot) {
        // 42 counts as taken once the box is gone.
        return !Box_Shows(shot, "Sound Effects Volume");
    })) << "the prompt did not take 42";
    EXPECT_TRUE(Wait_For([&](const Screenshot& shot) { return Values_Shown(shot, "42", "255"); }, 5000ms))
        << Values_Read(Last());

    ASSERT_NO_FATAL_FAILURE(Enter_Volume(MUSIC_BUTTON_Y, "Music Volume", "7"));
    EXPECT_TRUE(Wait_For([&](const Screenshot& shot) { return Values_Shown(shot, "42", "7"); }, 5000ms))
        << Values_Read(Last());

    ASSERT_NO_FATAL_FAILURE(Click_And_Answer_Yes(BUTTON_X, DEFAULTS_BUTTON_Y, "Set defaults?"));
    EXPECT_TRUE(Wait_For([&](const Screenshot& shot) { return Values_Shown(shot, "200", "255"); }, 5000ms))
        << Values_Read(Last());

    ASSERT_TRUE(Leave(OPTIONS_LEAVE_Y)) << "the leave button did not leave";
    EXPECT_TRUE(Wait_For_Menu(0)) << Describe_Menu(Last(), 0);
}

// 6. High scores: the table from "scores.dat", reset after "Reset scores?", written on leaving.
TEST_F(Screens, HighScoresShowTheTableAndResetItWhenLeft)
{
    // Ten entries in falling order, written before the game starts so it reads them.
    const ScoreTable table = {
        {"ace", 9000}, {"bob", 7000}, {"cy", 5000}, {"dee", 3000}, {"ed", 1000},
        {"flo", 800},  {"gil", 600},  {"hal", 400}, {"ian", 200},  {"jo", 100}};
    Write_File(Scores_File(), Scores_Text(table));

    ASSERT_NO_FATAL_FAILURE(Start_At_Menu());
    ASSERT_NO_FATAL_FAILURE(Choose_Menu_Item(3));
    ASSERT_TRUE(Wait_For([&](const Screenshot& shot) {
        // Images 0 and 3 of hsimages.dat are the high-score column and title.
        return Screen_Shows(shot, scores_bank_, 0, 3) && Table_Shows(shot, table);
    }, 15000ms)) << Table_Shows(Last(), table).message();

    ASSERT_NO_FATAL_FAILURE(Click_And_Answer_Yes(BUTTON_X, RESET_BUTTON_Y, "Reset scores?"));
    // Reset leaves ten entries of "anonymous" with 0.
    const ScoreTable reset(10, {"anonymous", 0});
    EXPECT_TRUE(Wait_For([&](const Screenshot& shot) { return Table_Shows(shot, reset); }, 5000ms))
        << Table_Shows(Last(), reset).message();
    // Resetting changes only what is shown; the file keeps the old table until the screen is left.
    EXPECT_EQ(Read_File(Scores_File()), Scores_Text(table)) << "the file changed before the screen was left";

    ASSERT_TRUE(Leave(SCORES_LEAVE_Y)) << "the leave button did not leave";
    EXPECT_TRUE(Wait_For_Menu(0)) << Describe_Menu(Last(), 0);
    // Leaving writes the reset table to the file.
    EXPECT_EQ(Read_File(Scores_File()), Scores_Text(reset));
}
