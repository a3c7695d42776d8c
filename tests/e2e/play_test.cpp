// Playing: the count-down, the info bar, the plane under the arrow keys, fire, the
// weapon keys, the music; leaving with Esc and resuming.

#include <thread>

#include "tests/e2e/harness.h"

using namespace layout;

namespace {

const int LEVEL_IMAGE = 2;                // level flight among the five plane images

struct Field {
    const char* label;
    int label_x, value_x;
};
const Rect INFO_BAR{0, INFO_Y, 640, 8};
const Field SCORE{"Score:", 45, 101}, LIVES{"Lives:", 200, 256}, HEALTH{"Health:", 330, 394},
    WEAPON{"Weapon:", 485, 549};

class Play : public PlayedGame {
protected:
    void SetUp() override
    {
        PlayedGame::SetUp();
        plane_bank_ = Load_Bank(Game_Folder(), "images/plane.dat");
        shot_bank_ = Load_Bank(Game_Folder(), "images/bullets.dat");
    }

    const Palette& Game_Palette() const { return plane_bank_.palette; }   // the plane's, as the game sets it

    // A game over six levels of destroyers, started from the menu, with `table` as the scores.
    // `exit_checked` as for Start_Game.
    void Start_Deadly_Game(const ScoreTable& table, bool exit_checked = false)
    {
        Use_Deadly_Levels();
        Write_File(Scores_File(), Scores_Text(table));
        Start_Game("", exit_checked);
        ASSERT_TRUE(Wait_For_Window(20000ms)) << Game_Output();
        ASSERT_TRUE(Wait_For_Menu(1)) << Describe_Menu(Last(), 1);
        ASSERT_NO_FATAL_FAILURE(Choose_Menu_Item(1));
    }

    static std::string Info_Bar_Read(const Screenshot& shot)
    {
        std::string text;
        for (const Field* field : {&SCORE, &LIVES, &HEALTH, &WEAPON})
            text += Read_Bright_Text(shot, field->label_x, INFO_Y, 15) + " | ";
        return text;
    }

    bool Info_Bar_Shows(const Screenshot& shot, const Field& field, const std::string& value)
    {
        return Shows_Text(shot, field.label_x, INFO_Y, field.label) && Shows_Text(shot, field.value_x, INFO_Y, value);
    }

    bool Plane_Shown_At(const Screenshot& shot, int x, int y)
    {
        SpriteMatch match = Match_Sprite(shot, plane_bank_.images.at(LEVEL_IMAGE), Game_Palette(), x, y);
        return match.compared > 0 && match.matching == match.compared;
    }
    // The level-flight plane within an area of corner positions. Low enough, its last rows
    // pass under the info bar, which is drawn after it.
    Found Find_Plane(const Screenshot& shot, const Rect& corners)
    {
        return Find_Exact(shot, plane_bank_.images.at(LEVEL_IMAGE), Game_Palette(), corners, INFO_BAR);
    }
    // The plane in any of its banking images: while an arrow key is held it banks.
    bool Plane_Within(const Screenshot& shot, const Rect& corners)
    {
        for (const Sprite& image : plane_bank_.images)
            if (Find_Exact(shot, image, Game_Palette(), corners, INFO_BAR).fraction == 1.0) return true;
        return false;
    }

    // Pixels in the stars' colour with no neighbour of that colour: single stars, not text.
    std::vector<int> Stars(const Screenshot& shot, Rgb star)
    {
        std::vector<int> stars;
        for (int y = 0; y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width(); ++x) {
                if (shot.At(x, y) != star) continue;
                bool alone = true;
                for (int dy = -1; dy <= 1 && alone; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if ((dx || dy) && shot.Inside(x + dx, y + dy) && shot.At(x + dx, y + dy) == star) alone = false;
                if (alone) stars.push_back(y * shot.Width() + x);
            }
        return stars;
    }

    ImageBank plane_bank_, shot_bank_;
};

} // namespace

// 3. A new game: count-down, then play with the info bar, music, movement, fire, weapons.
TEST_F(Play, NewGameCountsDownThenPlaysWithInfoBarMusicMovementFireAndWeapons)
{
    Use_Quiet_Levels();
    Start_Game();
    ASSERT_TRUE(Wait_For_Window(20000ms)) << Game_Output();
    ASSERT_TRUE(Wait_For_Menu(1)) << Describe_Menu(Last(), 1);
    ASSERT_NO_FATAL_FAILURE(Choose_Menu_Item(1));

    // The count-down: "Level 1" over falling stars, the plane at its start, no info bar yet.
    ASSERT_TRUE(Wait_For([&](const Screenshot& shot) { return Shows_Text(shot, 300, 250, "Level 1"); }, 15000ms))
        << "no \"Level 1\" at (300, 250) after play";
    Screenshot countdown = Last();
    Rgb ink = 0;
    ASSERT_TRUE(Ink_Of(countdown, 300, 250, "Level 1", ink));
    EXPECT_TRUE(Plane_Shown_At(countdown, PLANE_X, PLANE_Y)) << "no plane at (287, 380) during the count-down";
    EXPECT_FALSE(Shows_Text(countdown, SCORE.label_x, INFO_Y, SCORE.label)) << "the info bar shows in the count-down";
    std::vector<int> stars = Stars(countdown, ink);
    EXPECT_GT(stars.size(), 100u) << "too few stars in the count-down";
    EXPECT_TRUE(Wait_For(
        [&](const Screenshot& shot) { return Shows_Text(shot, 300, 250, "Level 1") && Stars(shot, ink) != stars; },
        5000ms))
        << "the stars do not move during the count-down";

    // Play: the info bar along the bottom with a new game's values.
    ASSERT_TRUE(Wait_For(
        [&](const Screenshot& shot) {
            return Info_Bar_Shows(shot, SCORE, "0") && Info_Bar_Shows(shot, LIVES, "3") &&
                   Info_Bar_Shows(shot, HEALTH, "100") && Info_Bar_Shows(shot, WEAPON, "laser");
        },
        15000ms))
        << "info bar after the count-down: \"" << Info_Bar_Read(Last()) << "\"";
    EXPECT_FALSE(Shows_Text(Last(), 300, 250, "Level 1")) << "\"Level 1\" stays in play";
    EXPECT_TRUE(Plane_Shown_At(Last(), PLANE_X, PLANE_Y)) << "no plane at (287, 380) when play begins";
    long play_mark = sound_->Mark();

    // Keys 1 to 4 choose the weapon, named in the info bar.
    const std::pair<const char*, const char*> weapons[] = {
        {"2", "minigun"}, {"3", "plasma"}, {"4", "torpedo"}, {"1", "laser"}};
    for (const auto& [key, name] : weapons)
        EXPECT_TRUE(Hold_Key(key, [&](const Screenshot& shot) { return Info_Bar_Shows(shot, WEAPON, name); }))
            << "key " << key << ": the info bar reads \"" << Read_Text(Last(), WEAPON.value_x, INFO_Y, 7, ink)
            << "\", not \"" << name << "\"";

    // Ctrl fires: a laser shot flies up from the plane's nose column.
    const Sprite& laser_shot = shot_bank_.images.at(0);
    Found shot_found;
    EXPECT_TRUE(Hold_Key("Control_L",
                         [&](const Screenshot& shot) {
                             shot_found = Find_Exact(shot, laser_shot, Game_Palette(),
                                                     Rect{PLANE_X + SHOT_DX, 0, 1, PLANE_Y + SHOT_DY});
                             return shot_found.fraction == 1.0;
                         }))
        << "no laser shot above the plane while Ctrl is held";

    // The arrow keys move the plane (banking while it moves sideways): left, right, down.
    auto seen_within = [&](const Rect& corners) {
        return [&, corners](const Screenshot& shot) { return Plane_Within(shot, corners); };
    };
    ASSERT_TRUE(Hold_Key("Left", seen_within(Rect{-1, PLANE_Y, PLANE_X + 1, 1}))) << "the plane did not move on Left";
    Found plane;
    ASSERT_TRUE(Wait_For(
        [&](const Screenshot& shot) {
            plane = Find_Plane(shot, Rect{-1, PLANE_Y, PLANE_X, 1});
            return plane.fraction == 1.0;
        },
        5000ms))
        << "after Left the plane is not in level flight left of its start";
    int left_x = plane.x;
    EXPECT_EQ((PLANE_X - left_x) % 9, 0) << "the plane moves 9 pixels a step";

    ASSERT_TRUE(Hold_Key("Right", seen_within(Rect{left_x + 1, PLANE_Y, 640 - 64 - left_x, 1})))
        << "the plane did not move on Right";
    ASSERT_TRUE(Wait_For(
        [&](const Screenshot& shot) {
            plane = Find_Plane(shot, Rect{left_x + 1, PLANE_Y, 640 - 64 - left_x, 1});
            return plane.fraction == 1.0;
        },
        5000ms))
        << "after Right the plane is not right of where it was";
    int right_x = plane.x;

    ASSERT_TRUE(Hold_Key("Down", seen_within(Rect{right_x, PLANE_Y + 1, 1, 30}))) << "the plane did not move on Down";
    EXPECT_TRUE(Wait_For(
        [&](const Screenshot& shot) {
            plane = Find_Plane(shot, Rect{right_x, PLANE_Y + 1, 1, 30});
            return plane.fraction == 1.0;
        },
        5000ms))
        << "after Down the plane is not below where it was";

    // The music plays under the game: sound without a break in the capture.
    int rate = sound_->Rate();
    long music_end = play_mark + 3L * rate;
    ASSERT_TRUE(Wait_For([&](const Screenshot&) { return sound_->Mark() >= music_end; }, 20000ms));
    EXPECT_GT(sound_->Active_Fraction(play_mark, music_end), 0.95) << "no continuous music in play";
}

// 4. Esc leaves for the menu; Play resumes the same game at once, without count-down or music.
// The sound effects are set to 0 first, so that the music is all the capture can hold in play.
TEST_F(Play, EscLeavesForTheMenuAndPlayResumesTheSameGameWithoutCountDownOrMusic)
{
    Use_Quiet_Levels();
    Start_Game();
    ASSERT_TRUE(Wait_For_Window(20000ms)) << Game_Output();
    ASSERT_TRUE(Wait_For_Menu(1)) << Describe_Menu(Last(), 1);
    ASSERT_NO_FATAL_FAILURE(Set_Volume_From_The_Menu(false, "0"));

    ASSERT_NO_FATAL_FAILURE(Choose_Menu_Item(1));
    ASSERT_TRUE(Wait_For([&](const Screenshot& shot) { return Info_Bar_Shows(shot, WEAPON, "laser"); }, 20000ms))
        << "no play after the count-down";
    long play_mark = sound_->Mark();

    // Make the game recognisable: plasma, and the plane moved left.
    ASSERT_TRUE(Hold_Key("3", [&](const Screenshot& shot) { return Info_Bar_Shows(shot, WEAPON, "plasma"); }));
    ASSERT_TRUE(Hold_Key("Left", [&](const Screenshot& shot) { return Plane_Within(shot, Rect{-1, PLANE_Y, PLANE_X, 1}); }));
    Found plane;
    ASSERT_TRUE(Wait_For(
        [&](const Screenshot& shot) {
            plane = Find_Plane(shot, Rect{-1, PLANE_Y, PLANE_X, 1});
            return plane.fraction == 1.0;
        },
        5000ms));

    // Music in this new game, even with the effects silent.
    int rate = sound_->Rate();
    ASSERT_TRUE(Wait_For([&](const Screenshot&) { return sound_->Mark() >= play_mark + 2L * rate; }, 20000ms));
    EXPECT_GT(sound_->Active_Fraction(play_mark, play_mark + 2L * rate), 0.95) << "no music in the new game";

    ASSERT_TRUE(Hold_Key("Escape", [&](const Screenshot& shot) { return !Info_Bar_Shows(shot, WEAPON, "plasma"); }))
        << "Esc did not leave the game";
    ASSERT_TRUE(Wait_For_Menu(1)) << "not back at the menu after Esc: " << Describe_Menu(Last(), 1);

    // Play again: the same game at once. No capture on the way may show the count-down.
    ASSERT_NO_FATAL_FAILURE(Choose_Menu_Item(1));
    bool counted_down = false;
    ASSERT_TRUE(Wait_For(
        [&](const Screenshot& shot) {
            if (Shows_Text(shot, 300, 250, "Level 1")) counted_down = true;
            return Info_Bar_Shows(shot, WEAPON, "plasma");
        },
        20000ms))
        << "the resumed game does not show plasma as its weapon";
    long resume_mark = sound_->Mark();
    EXPECT_FALSE(counted_down) << "the resumed game counted down again";
    EXPECT_TRUE(Info_Bar_Shows(Last(), LIVES, "3"));
    Found resumed = Find_Plane(Last(), Rect{plane.x, PLANE_Y, 1, 1});
    EXPECT_EQ(resumed.fraction, 1.0) << "the plane is not where it was left, at x " << plane.x;

    // What the driver had mixed before the mark may still follow it: skip a quarter second.
    long quiet_from = resume_mark + rate / 4, quiet_to = quiet_from + 2L * rate;
    ASSERT_TRUE(Wait_For([&](const Screenshot&) { return sound_->Mark() >= quiet_to; }, 20000ms));
    EXPECT_EQ(sound_->Active_Fraction(quiet_from, quiet_to), 0.0) << "sound in the resumed game";
    EXPECT_TRUE(Game().Running());
}

namespace {

// Every line of a banner over the last frame, centred on x 320 from `first_y` down, and the
// black band round them, a line higher and lower and two characters wider each side than
// the longest: no ship or shot touches the words.
::testing::AssertionResult Banner_Shows(const Screenshot& shot, const std::vector<std::string>& lines, int first_y)
{
    size_t widest = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        widest = std::max(widest, lines[i].size());
        if (!lines[i].empty())
            if (auto shown = Shows_Text(shot, Centred_Left(320, lines[i]), first_y + 8 * static_cast<int>(i), lines[i]); !shown)
                return shown;
    }
    const Rect band{Centred_Left(320, std::string(widest + 4, ' ')), first_y - CELL, static_cast<int>(widest + 4) * CELL,
                    static_cast<int>(lines.size() + 2) * CELL};
    for (int y = band.y; y < band.y + band.h; ++y)
        for (int x = band.x; x < band.x + band.w; ++x) {
            const int line = (y - first_y) / CELL;
            const bool in_line = y >= first_y && line < static_cast<int>(lines.size()) &&
                                 x >= Centred_Left(320, lines[line]) &&
                                 x < Centred_Left(320, lines[line]) + Text_Width(lines[line]);
            if (!in_line && shot.At(x, y) != 0)
                return ::testing::AssertionFailure() << "the band round the banner is not black at (" << x << ", " << y << ")";
        }
    return ::testing::AssertionSuccess();
}

} // namespace

// 7. A lost game: "Game Over" with no life left in the info bar, held for 1.5 s through the
// keys of play (fire held, a weapon key pressed again and again through the last death),
// then a key, the name prompt, and the name typed, whole, in its place on the high-score
// screen and in "scores.dat". The level shows at the top right all through play, over the
// destroyers that pass there, and "Game Over" says the level reached.
TEST_F(Play, LostGameAsksForTheNameAndStoresItInItsPlace)
{
    ScoreTable table = {
        {"ace", 90000}, {"bob", 70000}, {"cy", 50000}, {"dee", 30000}, {"ed", 10000},
        {"flo", 0},     {"gil", 0},     {"hal", 0},    {"ian", 0},     {"jo", 0}};
    ASSERT_NO_FATAL_FAILURE(Start_Deadly_Game(table));
    ASSERT_TRUE(Wait_For([&](const Screenshot& shot) { return Info_Bar_Shows(shot, LIVES, "3"); }, 20000ms));

    Rgb ink = 0;
    ASSERT_TRUE(Ink_Of(Last(), LIVES.label_x, INFO_Y, LIVES.label, ink));

    // Enemies fly over the info bar, so the score is read wherever it can be.
    const std::string game_over = "Game Over";
    auto game_over_shown = [&](const Screenshot& shot) {
        return Shows_Text(shot, Centred_Left(320, game_over), 240, game_over);
    };
    bool weapon_down = false;
    auto press_weapon_key = [&] {
        weapon_down = !weapon_down;
        display_->Key("2", weapon_down);
    };
    long seen_score = 0;
    int pictures = 0, level_marked = 0;
    const std::string level_mark = "LEVEL 1";
    display_->Key("Control_L", true);
    ASSERT_TRUE(Wait_For(
        [&](const Screenshot& shot) {
            press_weapon_key();
            seen_score = std::max(seen_score, Read_Number(shot, SCORE.value_x, INFO_Y, ink));
            ++pictures;
            level_marked += Shows_Text(shot, 632 - Text_Width(level_mark), 8, level_mark);
            return game_over_shown(shot);
        },
        90000ms))
        << "no \"Game Over\"; the info bar reads \"" << Info_Bar_Read(Last()) << "\"";
    const auto shown_at = std::chrono::steady_clock::now();
    EXPECT_EQ(level_marked, pictures) << "pictures of play without the level mark whole at the top right";
    // The message lies over the last frame drawn: its score is the final one, its lives none.
    long final_score = Read_Number(Last(), SCORE.value_x, INFO_Y, ink);
    EXPECT_TRUE(Shows_Text(Last(), LIVES.value_x, INFO_Y, "0")) << "the info bar reads \"" << Info_Bar_Read(Last()) << "\"";
    EXPECT_TRUE(Banner_Shows(Last(), {game_over, "Level reached: 1"}, 240));
    Save_Screenshot(Last(), "game-over.png");

    // The keys of play go on, and the message stays for 1.5 s (less the moment it took to see it).
    const std::string prompt = "High Score!";
    EXPECT_TRUE(Wait_For(
        [&](const Screenshot& shot) {
            press_weapon_key();
            return !game_over_shown(shot) || Box_Shows(shot, prompt) ||
                   std::chrono::steady_clock::now() - shown_at >= 1400ms;
        },
        5000ms));
    EXPECT_TRUE(game_over_shown(Last()) && !Box_Shows(Last(), prompt))
        << "\"Game Over\" went before 1.5 s had passed";
    display_->Key("Control_L", false);
    if (weapon_down) press_weapon_key();

    // A key ends the message; the name prompt follows, empty.
    const int name_x = BOX_X + 8 + Text_Width("Enter name: ");
    ASSERT_TRUE(End_Game_Over("space", [&](const Screenshot& shot) {
        return Box_Shows(shot, prompt) && Shows_Text(shot, BOX_X + 8, BOX_LINE_Y, "Enter name: ");
    })) << "no \"High Score!\" prompt after a key";
    EXPECT_EQ(Read_Text(Last(), name_x, BOX_LINE_Y, 1, ink), " ") << "the prompt does not start empty";
    ASSERT_TRUE(Type_And_Enter("abc", name_x, BOX_LINE_Y, [&](const Screenshot& shot) {
        return !Box_Shows(shot, prompt);
    }));

    // The high-score screen shows the name with the game's score, in its place: above every
    // entry with a score not above it, the last entry dropped.
    int row = 0;
    long score = -1;
    ASSERT_TRUE(Wait_For(
        [&](const Screenshot& shot) {
            for (row = 1; row <= 10; ++row)
                if (Shows_Alone(shot, NAME_X, Score_Row_Y(row), "abc")) {
                    Rgb table_ink = 0;
                    Ink_Of(shot, NAME_X, Score_Row_Y(row), "abc", table_ink);
                    score = Read_Number(shot, SCORE_X, Score_Row_Y(row), table_ink);
                    return score >= 0;
                }
            return false;
        },
        15000ms))
        << "no row of the high-score screen shows abc";
    if (final_score >= 0)
        EXPECT_EQ(score, final_score) << "the table's score differs from the info bar's at game over";
    else
        EXPECT_GE(score, seen_score) << "the table's score is below one the info bar showed";

    size_t place = 0;
    while (place < table.size() && table[place].second > score) ++place;
    ASSERT_LT(place, table.size());
    table.insert(table.begin() + static_cast<long>(place), {"abc", static_cast<int>(score)});
    table.pop_back();
    EXPECT_EQ(row, static_cast<int>(place) + 1);
    EXPECT_TRUE(Table_Shows(Last(), table));
    EXPECT_EQ(Read_File(Scores_File()), Scores_Text(table));
    // The row just added is marked, and only that one.
    for (int rank = 1; rank <= 10; ++rank)
        EXPECT_EQ(Shows_Text(Last(), 528, Score_Row_Y(rank), "<- NEW"), rank == row) << "rank " << rank;
    Save_Screenshot(Last(), "new-entry.png");
}

// Closing the window while a high score's name is typed keeps the score under the name so
// far, and ends the program with status 0.
TEST_F(Play, CloseButtonWhileTheNameIsTypedKeepsTheScore)
{
    ASSERT_NO_FATAL_FAILURE(Start_Deadly_Game({{"ace", 90000}, {"bob", 70000}, {"cy", 50000}, {"dee", 30000},
                                               {"ed", 10000}, {"flo", 0}, {"gil", 0}, {"hal", 0}, {"ian", 0},
                                               {"jo", 0}},
                                              true));
    const std::string game_over = "Game Over";
    ASSERT_TRUE(Wait_For([&](const Screenshot& shot) { return Shows_Text(shot, Centred_Left(320, game_over), 240, game_over); },
                         90000ms));
    ASSERT_TRUE(End_Game_Over("space", [&](const Screenshot& shot) { return Box_Shows(shot, "High Score!"); }));
    const int name_x = BOX_X + 8 + Text_Width("Enter name: ");
    const std::string name = "zed";
    for (size_t i = 0; i < name.size(); ++i) {
        display_->Key(name.substr(i, 1), true);
        display_->Key(name.substr(i, 1), false);
        ASSERT_TRUE(Wait_For([&](const Screenshot& shot) { return Shows_Text(shot, name_x, BOX_LINE_Y, name.substr(0, i + 1)); },
                             5000ms));
    }

    display_->Close_Game_Window();
    const auto status = Game().WaitForExit(Scaled(10000ms));
    ASSERT_TRUE(status.has_value()) << "the program still runs 10 s after the close button";
    EXPECT_TRUE(status->exited && status->code == 0) << status->Describe() << "\n" << Game_Output();
    const std::string saved = Read_File(Scores_File());
    EXPECT_NE(saved.find("\nzed "), std::string::npos) << saved;
    EXPECT_EQ(saved.find("jo 0"), std::string::npos) << "the last entry should have made room:\n" << saved;
}

// Under a file-size limit of 512 bytes (`ulimit -f 1` counts 512- or 1,024-byte blocks)
// the game's replay, of a few hundred frames, cannot be written, while the table of ten
// short lines can: the player is told which file and why, as for a full disk, and the
// high score is saved all the same; no temporary file is left, and the game ends as usual.
TEST_F(Play, UnderAFileSizeLimitTheReplayIsLostButTheScoreIsSaved)
{
    Limit_File_Size_At_Start(512);
    // The sound's capture is a file the game writes too: no capture here.
    Capture_No_Sound();
    ScoreTable table = {{"ace", 90000}, {"bob", 70000}, {"cy", 50000}, {"dee", 30000}, {"ed", 10000},
                        {"flo", 0},     {"gil", 0},     {"hal", 0},    {"ian", 0},     {"jo", 0}};
    ASSERT_NO_FATAL_FAILURE(Start_Deadly_Game(table, true));
    const std::string game_over = "Game Over";
    ASSERT_TRUE(Wait_For([&](const Screenshot& shot) { return Shows_Text(shot, Centred_Left(320, game_over), 240, game_over); },
                         90000ms))
        << Game_Output();
    ASSERT_TRUE(End_Game_Over("space", [&](const Screenshot& shot) { return Box_Shows(shot, "High Score!"); }))
        << Game_Output();
    const int name_x = BOX_X + 8 + Text_Width("Enter name: ");
    ASSERT_TRUE(Type_And_Enter("abc", name_x, BOX_LINE_Y, [&](const Screenshot& shot) { return !Box_Shows(shot, "High Score!"); }));
    const std::string lost = "Replay not saved!";
    ASSERT_TRUE(Wait_For([&](const Screenshot& shot) { return Shows_Text(shot, RANK_X, Score_Row_Y(10) + 30, lost); }, 15000ms))
        << "the table does not say the replay was lost\n" << Game_Output();

    const std::string saved = Read_File(Scores_File());
    EXPECT_NE(saved.find("\nabc "), std::string::npos) << saved;
    const std::string told = Game_Output();
    // The game runs from its own folder, and names its files from there.
    EXPECT_NE(told.find("stratofire: cannot save the replay replays/last.sfr (File too large)\n"), std::string::npos)
        << told;
    for (const std::string& file : Files_Under(Game_Folder()))
        EXPECT_FALSE(file.size() > 4 && file.compare(file.size() - 4, 4, ".tmp") == 0) << file;

    display_->Close_Game_Window();
    const auto status = Game().WaitForExit(Scaled(10000ms));
    ASSERT_TRUE(status.has_value()) << "the program still runs 10 s after the close button";
    EXPECT_TRUE(status->exited && status->code == 0) << status->Describe() << "\n" << Game_Output();
}

// The first level as shipped: torpedoes fired straight up from the middle bring enemies
// down, and each one destroyed adds to the score. (The README's picture of play is taken here.)
TEST_F(Play, TorpedoesThatHitEnemiesRaiseTheScore)
{
    Start_Game();
    ASSERT_TRUE(Wait_For_Window(20000ms)) << Game_Output();
    ASSERT_TRUE(Wait_For_Menu(1)) << Describe_Menu(Last(), 1);
    ASSERT_NO_FATAL_FAILURE(Choose_Menu_Item(1));
    ASSERT_TRUE(Wait_For([&](const Screenshot& shot) { return Info_Bar_Shows(shot, SCORE, "0"); }, 20000ms));
    Rgb ink = 0;
    ASSERT_TRUE(Ink_Of(Last(), SCORE.label_x, INFO_Y, SCORE.label, ink));
    ASSERT_TRUE(Hold_Key("4", [&](const Screenshot& shot) { return Info_Bar_Shows(shot, WEAPON, "torpedo"); }));

    // A score that rises while health stays above 0 comes from shots, not from a ram
    // (a ram sets health to 0 in the same frame).
    long score = 0;
    auto number = [&](const Screenshot& shot, int x) { return Read_Number(shot, x, INFO_Y, ink); };
    bool scored = Hold_Key(
        "Control_L",
        [&](const Screenshot& shot) {
            long now = number(shot, SCORE.value_x);
            if (now <= score) return false;
            score = now;
            return number(shot, HEALTH.value_x) > 0;
        },
        90000ms);
    EXPECT_TRUE(scored) << "no enemy destroyed by fire in 90 s; score " << score;
    if (scored) {
        // The picture a moment later, when the explosion has grown.
        auto later = std::chrono::steady_clock::now() + 100ms;
        Wait_For([&](const Screenshot&) { return std::chrono::steady_clock::now() >= later; }, 5000ms);
        Save_Screenshot(Last(), "screenshot-play.png");
    }
}

// A game played with real keys (held and let go, a weapon change, a lost life, Esc and
// Play again) is recorded: its replay, checked without a screen, ends as the game did,
// and is kept as the new high score's. Files that are no replay of this game are refused.
TEST_F(Play, AGameOfRealKeysIsRecordedAndItsReplayVerifies)
{
    const ScoreTable table = {{"ace", 90000}, {"bob", 70000}, {"cy", 50000}, {"dee", 0}, {"ed", 0},
                              {"flo", 0},     {"gil", 0},     {"hal", 0},    {"ian", 0}, {"jo", 0}};
    ASSERT_NO_FATAL_FAILURE(Start_Deadly_Game(table));
    ASSERT_TRUE(Wait_For([&](const Screenshot& shot) { return Info_Bar_Shows(shot, LIVES, "3"); }, 20000ms));
    ASSERT_TRUE(Hold_Key("2", [&](const Screenshot& shot) { return Info_Bar_Shows(shot, WEAPON, "minigun"); }));
    display_->Key("Right", true);
    display_->Key("Control_L", true);
    std::this_thread::sleep_for(400ms);
    display_->Key("Right", false);
    ASSERT_TRUE(Wait_For([&](const Screenshot& shot) { return Info_Bar_Shows(shot, LIVES, "2"); }, 60000ms))
        << "no life lost; the info bar reads \"" << Info_Bar_Read(Last()) << "\"";
    display_->Key("Control_L", false);

    // Held until the menu shows: a picture caught while the info bar is redrawn must not
    // pass for the game left.
    ASSERT_TRUE(Hold_Key("Escape", [&](const Screenshot& shot) { return Menu_Shows(shot, 1); }))
        << Describe_Menu(Last(), 1);
    ASSERT_NO_FATAL_FAILURE(Choose_Menu_Item(1));
    ASSERT_TRUE(Wait_For([&](const Screenshot& shot) { return Info_Bar_Shows(shot, LIVES, "2"); }, 20000ms));
    display_->Key("Left", true);
    display_->Key("Control_L", true);
    const std::string game_over = "Game Over";
    ASSERT_TRUE(Wait_For([&](const Screenshot& shot) { return Shows_Text(shot, Centred_Left(320, game_over), 240, game_over); },
                         90000ms));
    display_->Key("Control_L", false);
    display_->Key("Left", false);
    ASSERT_TRUE(End_Game_Over("space", [&](const Screenshot& shot) { return Box_Shows(shot, "High Score!"); }));
    ASSERT_TRUE(Type_And_Enter("rec1", BOX_X + 8 + Text_Width("Enter name: "), BOX_LINE_Y,
                               [&](const Screenshot& shot) { return !Box_Shows(shot, "High Score!"); }));
    ASSERT_TRUE(Wait_For([&](const Screenshot& shot) { return Shows_Alone(shot, NAME_X, Score_Row_Y(4), "rec1"); },
                         15000ms));

    int run = 0;
    auto run_game = [&](std::vector<std::string> arguments, std::string& output) {
        GameLaunch launch;
        launch.arguments = std::move(arguments);
        launch.exit_checked = true;
        ProcessOptions options = Launch_Options(launch, "replay-" + std::to_string(++run) + ".log");
        const ExitStatus status = Run_To_End(options, Scaled(60000ms));
        output = Read_File(options.output_file);
        return status.exited ? status.code : -1;
    };
    const std::string replays = Game_Folder() + "/replays";
    std::string said;
    EXPECT_EQ(run_game({"--replay", replays + "/last.sfr", "--verify"}, said), 0) << said;
    EXPECT_NE(said.find(", lives 0, frames "), std::string::npos) << said;
    EXPECT_NE(said.find(": matches\n"), std::string::npos) << said;
    EXPECT_EQ(said.rfind("replay: score ", 0), 0u) << said;
    const std::string verdict = said;
    EXPECT_EQ(run_game({"--replay", "4", "--verify"}, said), 0) << said;
    EXPECT_EQ(said, verdict);
    EXPECT_EQ(run_game({"--replays"}, said), 0) << said;
    EXPECT_NE(said.find("   4  rec1"), std::string::npos) << said;

    // Watched on the screen: the recorded game, its weapon change and all, until Esc.
    GameLaunch watch;
    watch.arguments = {"--replay", "4"};
    watch.exit_checked = true;
    Start_Game(watch);
    ASSERT_TRUE(Wait_For_Window(20000ms)) << Game_Output();
    // Marked as a replay, with its keys, over its first seconds and whenever paused.
    auto marked = [](const Screenshot& shot) {
        return Shows_Text(shot, 8, 8, "REPLAY") && Shows_Text(shot, 8, 20, "Space pause  Right 4x  Esc ends");
    };
    ASSERT_TRUE(Wait_For([&](const Screenshot& shot) { return Shows_Text(shot, 300, 250, "Level 1"); }, 20000ms));
    EXPECT_TRUE(Wait_For(marked, 5000ms)) << "no REPLAY mark in the count-down";
    Save_Screenshot(Last(), "replay-count-down.png");
    ASSERT_TRUE(Wait_For([&](const Screenshot& shot) { return Info_Bar_Shows(shot, WEAPON, "minigun"); }, 20000ms))
        << "the replay does not change the weapon as the game did";
    ASSERT_TRUE(Wait_For([&](const Screenshot& shot) { return !Shows_Text(shot, 8, 8, "REPLAY"); }, 15000ms))
        << "the mark stays after the replay's first seconds";
    // Tapped, not held: each press in the keyboard's buffer pauses or goes on.
    display_->Key("space", true);
    display_->Key("space", false);
    const std::string paused = "Paused: Space goes on, Esc ends the replay";
    EXPECT_TRUE(Wait_For([&](const Screenshot& shot) { return marked(shot) && Shows_Text(shot, Centred_Left(320, paused), 240, paused); },
                         5000ms))
        << "no mark while paused";
    Save_Screenshot(Last(), "replay-paused.png");
    ASSERT_TRUE(Hold_Key("Escape", [&](const Screenshot&) { return !Game().Running(); }));
    const std::optional<ExitStatus> watched = Game().WaitForExit(Scaled(10000ms));
    ASSERT_TRUE(watched && watched->exited) << Game_Output();
    EXPECT_EQ(watched->code, 0);
    EXPECT_NE(Game_Output().find("replay: stopped at frame "), std::string::npos) << Game_Output();

    // Refused: cut short, another format version, random bytes, other levels.
    const std::string recorded = Read_File(replays + "/04-rec1.sfr");
    std::string other_version = recorded;
    other_version[8] = 9;
    std::string noise(5000, '\0');
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 2654435761u) >> 13);
    const std::pair<std::string, std::string> refused[] = {
        {recorded.substr(0, recorded.size() / 2), "is damaged: its checksum does not match: it is cut short or changed"},
        {other_version, "is a replay of format version 9; this game plays versions 1 and 2"},
        {noise, "is not a Stratofire replay"},
    };
    for (const auto& [bytes, message] : refused) {
        Write_File(Scratch_Folder() + "/bad.sfr", bytes);
        EXPECT_EQ(run_game({"--replay", Scratch_Folder() + "/bad.sfr", "--verify"}, said), 2) << said;
        EXPECT_EQ(said, "stratofire: " + Scratch_Folder() + "/bad.sfr " + message + "\n");
    }
    Write_File(Game_Folder() + "/levels/deadly6.dat", "1\n0 0\n");
    EXPECT_EQ(run_game({"--replay", replays + "/last.sfr", "--verify"}, said), 2) << said;
    EXPECT_NE(said.find("was recorded with other levels or pictures"), std::string::npos) << said;
}

// A replay watched to its end says how long the game played in minutes and seconds, where
// --verify, which is for checking, counts its frames. (The shipped demo of level 1, watched
// four times as fast with Right held.)
TEST_F(Play, AWatchedReplayEndsWithItsLengthInMinutesAndSeconds)
{
    const std::string demo = std::string(STRATOFIRE_GAME_DIR) + "/demos/level1.sfr";
    GameLaunch verify;
    verify.arguments = {"--replay", demo, "--verify"};
    verify.exit_checked = true;
    ProcessOptions options = Launch_Options(verify, "verify.log");
    ASSERT_TRUE(Run_To_End(options, Scaled(60000ms)).exited);
    const std::string verdict = Read_File(options.output_file);
    // "replay: score S, level L, lives N, frames F: matches"
    const size_t frames_at = verdict.find(", frames ");
    ASSERT_NE(frames_at, std::string::npos) << verdict;
    const long frames = std::stol(verdict.substr(frames_at + 9));
    const long seconds = (frames * 16 + 500) / 1000;
    const std::string length = seconds < 60 ? std::to_string(seconds) + " s"
                                            : std::to_string(seconds / 60) + " min " + std::to_string(seconds % 60) + " s";
    const std::string end_line = "Replay over: " + verdict.substr(8, frames_at - 8) + ", " + length;

    GameLaunch watch;
    watch.arguments = {"--replay", demo};
    watch.exit_checked = true;
    Start_Game(watch);
    ASSERT_TRUE(Wait_For_Window(20000ms)) << Game_Output();
    display_->Key("Right", true);
    const bool ended = Wait_For(
        [&](const Screenshot& shot) { return Shows_Text(shot, Centred_Left(320, end_line), 264, end_line); }, 60000ms);
    display_->Key("Right", false);
    ASSERT_TRUE(ended) << "no \"" << end_line << "\" at the end of the replay; read \""
                       << Read_Bright_Text(Last(), Centred_Left(320, end_line), 264, static_cast<int>(end_line.size()))
                       << "\"";
    EXPECT_TRUE(Banner_Shows(Last(), {end_line, "", "matches the recording", "", "", "Press a key"}, 264));
    Save_Screenshot(Last(), "replay-end.png");
    ASSERT_TRUE(Hold_Key("space", [&](const Screenshot&) { return !Game().Running(); }));
    const std::optional<ExitStatus> watched = Game().WaitForExit(Scaled(10000ms));
    ASSERT_TRUE(watched && watched->exited) << Game_Output();
    EXPECT_EQ(watched->code, 0);
    EXPECT_NE(Game_Output().find(verdict), std::string::npos) << Game_Output();
}
