// Scripted games, played headless frame by frame on the test's clock with the test's
// keys: the count-down, attacker release, level advance with its banner, losing a life,
// game over, Esc and resume, winning. The random sequence starts unseeded, as in a run
// of the program, so every game here is the same on every run: exact frames, ticks,
// positions and scores are part of the rules these tests hold the game to.

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/game_loop.h"
#include "objects/plane_hit_flash.h"
#include "tests/support/game_fixture.h"
#include "tests/support/heap_in_use.h"

namespace {

class ScriptedGame : public HeadlessGame
{
protected:
    void Start_New_Game()
    {
        Load_Level_List();
        Game_Loop_Enter(loop_);
    }

    // Plays n frames that must all go on.
    void Play(int n)
    {
        for (int i = 0; i < n; ++i) ASSERT_EQ(Game_Frame(loop_), FrameOutcome::play_on) << "frame " << i + 1;
    }

    // Plays until the game loop is left; returns how and after how many frames.
    FrameOutcome Play_Until_Left(int limit, int& frames)
    {
        for (frames = 1; frames <= limit; ++frames) {
            FrameOutcome outcome = Game_Frame(loop_);
            if (outcome != FrameOutcome::play_on) return outcome;
        }
        return FrameOutcome::play_on;
    }

    int Attackers() const { return enemies->GetNumAttackers(); }

    GameLoopTYPE loop_;
};

// Each test leaves through Game_Loop_Leave, as Run_Game does.
struct LeaveGame
{
    GameLoopTYPE& loop;
    ~LeaveGame() { Game_Loop_Leave(loop); }
};

// The sounds of a count-down that starts at `tick`. Its first frame waits for tick 16
// only in the first game of a run; later ones start with the counter far ahead.
std::vector<SoundEvent> Count_Down_Sounds_From(int tick, bool first_game = true)
{
    int head = first_game ? 0 : -16;
    return {{"three", tick}, {"two", tick + 560 + head}, {"one", tick + 1120 + head}, {"go", tick + 1680 + head}};
}

// The number of the level banner in a frame shown, or 0 when it is not there. Stars
// may fall through the banner, so a digit counts as shown when all its glyph pixels
// are and its cell differs least from it.
int Banner_Number(BITMAP* shown)
{
    if (!Text_Glyphs_Shown(shown, "Level ", 300, 250)) return 0;
    int best = 0, best_mismatch = 65;
    for (int n = 0; n <= 9; ++n) {
        std::string digit = std::to_string(n);
        if (!Text_Glyphs_Shown(shown, digit, 348, 250)) continue;
        BITMAP* expected = create_bitmap(8, 8);
        textout_ex(expected, font, digit.c_str(), 0, 0, 15, 0);
        int mismatch = 0;
        for (int j = 0; j < 8; ++j)
            for (int i = 0; i < 8; ++i) mismatch += getpixel(shown, 348 + i, 250 + j) != getpixel(expected, i, j);
        destroy_bitmap(expected);
        if (mismatch < best_mismatch) {
            best = n;
            best_mismatch = mismatch;
        }
    }
    return best;
}

} // namespace

TEST_F(ScriptedGame, CountDownShowsLevel1For107FramesWithThreeTwoOneGo)
{
    int frames = 0, frames_with_text = 0, frames_with_bar = 0;
    int plane_colour = -1;
    On_Frame_Shown([&] {
        ++frames;
        if (Text_Drawn_Exactly(screen, "Level 1", 300, 250)) ++frames_with_text;
        if (Text_Glyphs_Shown(screen, "Score:", 45, 462)) ++frames_with_bar;
        plane_colour = getpixel(screen, 287 + 32, 380 + 24);
    });
    Start_New_Game();
    LeaveGame leave{loop_};

    EXPECT_EQ(frames, COUNT_DOWN_FRAMES);
    EXPECT_EQ(frames_with_text, COUNT_DOWN_FRAMES);
    EXPECT_EQ(frames_with_bar, 0);
    EXPECT_EQ(plane_colour, F_PLANE_COLOUR + 2);  // level flight, at the start position
    EXPECT_EQ(timer.load(), PLAY_START_TICK);      // the first frame waited for tick 16
    EXPECT_EQ(sounds_, Count_Down_Sounds_From(0));

    // The game it opens: level 1, a fresh plane with the game palette, the squadron loaded.
    EXPECT_TRUE(GAME_STARTED);
    EXPECT_EQ(level_index, 0);
    EXPECT_EQ(plane_object.GetNumLives(), 3);
    EXPECT_EQ(plane_object.GetScore(), 0);
    EXPECT_EQ(plane_object.GetWeapon(), laser);
    EXPECT_EQ(plane_object.GetXPos(), 287);
    EXPECT_EQ(plane_object.GetYPos(), 380);
    EXPECT_EQ(GamePal[1].r, 5 * 63 / 63);  // palette of the plane bank's last image
    ASSERT_NE(enemies, nullptr);
    EXPECT_EQ(enemies->GetTotalNumEnemies(), 0);

    // Stars: placed first from the unseeded sequence, drawn and moved once a frame.
    std::srand(1);
    for (int i = 0; i < NUM_STARS; ++i) {
        int x = std::rand() % 640, y = std::rand() % 480, vel = std::rand() % 16 + 1;
        ASSERT_EQ(stars[i].x, x);
        ASSERT_EQ(stars[i].y, (y + COUNT_DOWN_FRAMES * vel) % 480) << i;
    }
}

TEST_F(ScriptedGame, CountDownSamplesAreReleasedOnceHeard)
{
    Start_New_Game();
    LeaveGame leave{loop_};
    // three, two and one have played out (each about 0.1 s); go is still sounding.
    EXPECT_EQ(Count_Down_Sounds_Held(), 1);
    // go: 1000 ms from tick 1680, plus the driver's latency of 250: released at the
    // first frame that starts at tick 2930 or later, the 78th (tick 2944).
    Play(77);
    EXPECT_EQ(Count_Down_Sounds_Held(), 1);
    Play(1);
    EXPECT_EQ(Count_Down_Sounds_Held(), 0);
}

TEST_F(ScriptedGame, AttackersLeaveInGroupsOnTheTickRules)
{
    folder_->Write_Levels({"12 0 0 1 0 2 0 3 0 0 0 1 0 2 0 3 0 0 0 1 0 2 0 3 0", "0", "0", "0", "0", "0"});
    Start_New_Game();
    LeaveGame leave{loop_};

    // Releases, as the ticks of the frames that made them: each release notes its tick.
    std::vector<int> releases;
    std::map<int, int> attackers_before;  // by the tick of the frame
    for (int frame = 1; frame <= 600; ++frame) {
        int before = loop_.add_enemy_timer;
        attackers_before[timer.load()] = Attackers();
        ASSERT_EQ(Game_Frame(loop_), FrameOutcome::play_on);
        ASSERT_LE(Attackers(), 5);
        if (loop_.add_enemy_timer != before) releases.push_back(loop_.add_enemy_timer);
    }
    // The first group waits until the tick passes 1999: the 19th frame of play, tick 2000.
    ASSERT_FALSE(releases.empty());
    EXPECT_EQ(releases.front(), 2000);
    for (size_t i = 1; i < releases.size(); ++i) EXPECT_GT(releases[i] - releases[i - 1], 100);
    // Groups of 2, 1, 3, 2 and 2 (sizes drawn from rand): within a group 112 ticks apart
    // (the first frame past 100), unless five are in the air: the second attacker of the
    // fourth and fifth groups waits for one to leave (9008, 11088). The next group starts
    // 2000 ticks after the group timer was last armed: at the group's last-but-one
    // release or, for a group of one, at its start.
    const std::vector<int> expected = {2000, 2112, 4000, 6000, 6112, 6224, 8112, 9008, 10112, 11088};
    EXPECT_EQ(releases, expected);
    EXPECT_EQ(attackers_before[8224], 5);
    EXPECT_EQ(attackers_before[9008], 4);
}

TEST_F(ScriptedGame, ClearedLevelShowsTheBannerThenLoadsTheNextSquadron)
{
    folder_->Write_Levels({"0", "2 1 0 3 0", "0", "0", "0", "0"});
    Start_New_Game();
    LeaveGame leave{loop_};

    int banner_frames = 0;
    On_Frame_Shown([&] { banner_frames += Banner_Number(screen) == 2; });
    // Play goes on under the banner: the plane moves.
    key[KEY_RIGHT] = 1;
    Play(3);
    key[KEY_RIGHT] = 0;
    EXPECT_EQ(plane_object.GetXPos(), 287 + 3 * 9);
    Play(147);
    EXPECT_EQ(banner_frames, 150);
    EXPECT_EQ(level_index, 0);

    // The 151st frame loads level 2 and shows no banner.
    Play(1);
    EXPECT_EQ(banner_frames, 150);
    EXPECT_EQ(level_index, 1);
    EXPECT_EQ(enemies->GetTotalNumEnemies(), 2);
    EXPECT_EQ(enemies->GetNumEnemiesLeft(), 2);
    EXPECT_EQ(Attackers(), 0);
    // The next frame, long past tick 1999, starts a group and releases its first attacker.
    Play(1);
    EXPECT_EQ(Attackers(), 1);
    EXPECT_EQ(banner_frames, 150);
}

TEST_F(ScriptedGame, KeysMoveBankChooseTheWeaponAndItsSound)
{
    Start_New_Game();
    LeaveGame leave{loop_};
    // Left banks one image a frame; Left and Right together neither move nor bank, the
    // plane levels out.
    key[KEY_LEFT] = 1;
    Play(2);
    EXPECT_EQ(plane_object.GetXPos(), 287 - 18);
    EXPECT_EQ(plane_object.GetImageIndex(), 0);
    key[KEY_RIGHT] = 1;
    key[KEY_UP] = 1;
    key[KEY_DOWN] = 1;
    Play(1);
    EXPECT_EQ(plane_object.GetXPos(), 287 - 18);
    EXPECT_EQ(plane_object.GetYPos(), 380);
    EXPECT_EQ(plane_object.GetImageIndex(), 1);
    Play(1);
    EXPECT_EQ(plane_object.GetImageIndex(), 2);
    for (int k : {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN}) key[k] = 0;

    // Several weapon keys at once: the highest wins. Every shot sounds like its weapon.
    struct Case { std::vector<int> keys; WeaponEnum weapon; const char* sound; } cases[] = {
        {{KEY_1, KEY_4}, torpedo, "torpedo"},
        {{KEY_2, KEY_3}, plasma, "plasma"},
        {{KEY_2}, minigun, "minigun"},
        {{KEY_1}, laser, "laser"},
        {{KEY_3, KEY_1}, plasma, "plasma"},
    };
    key[KEY_RCONTROL] = 1;
    for (const Case& c : cases) {
        for (int k : c.keys) key[k] = 1;
        sounds_.clear();
        Play(19);  // one shot per 301 ticks
        for (int k : c.keys) key[k] = 0;
        EXPECT_EQ(plane_object.GetWeapon(), c.weapon);
        ASSERT_EQ(sounds_.size(), 1u) << c.sound;
        EXPECT_EQ(sounds_[0].name, c.sound);
    }
}

TEST_F(ScriptedGame, SoundsThatFailedToLoadAreSilence)
{
    for (const char* sound : {"go", "three", "laser", "die", "gameover", "bullethit", "enemydie"})
        std::filesystem::remove(folder_->Path(std::string("sound/") + sound + ".wav"));
    folder_->Write_Levels({"3 0 0 1 0 2 0", "0", "0", "0", "0", "0"});
    Start_New_Game();
    key[KEY_LCONTROL] = 1;
    Play(200);
    plane_object.SetNumLives(1);
    plane_object.SetHealth(0);
    Set_Input_Script([](long) { Input_Queue_Key((KEY_SPACE << 8) | ' '); });
    EXPECT_EQ(Game_Frame(loop_), FrameOutcome::lost);
    Game_Loop_Leave(loop_);
    EXPECT_EQ(Sounds_Named("(null)").size(), 2u + 11u + 2u);  // count-down, shots, die and game over
    EXPECT_EQ(Sounds_Named("two").size(), 1u);
}

TEST_F(ScriptedGame, LostLifeExplodesThePlaneThenItReturnsWithTheLaser)
{
    Start_New_Game();
    LeaveGame leave{loop_};
    key[KEY_LCONTROL] = 1;
    Play(19);  // one shot at tick 1712; the next could leave only after tick 2012
    ASSERT_EQ(Sounds_Named("laser"), (std::vector<SoundEvent>{{"laser", PLAY_START_TICK}}));
    key[KEY_LCONTROL] = 0;

    // A hit brings the health to 0; the player holds 4, Left and Ctrl meanwhile.
    const int hit_tick = timer.load();
    plane_object.SetHealth(0);
    key[KEY_4] = 1;
    key[KEY_LEFT] = 1;
    key[KEY_RCONTROL] = 1;
    std::vector<int> drawn;
    On_Frame_Shown([&] { drawn.push_back(getpixel(screen, 287 + 32, 380 + 24)); });
    Play(1);
    EXPECT_TRUE(plane_object.GetDead());
    EXPECT_EQ(plane_object.GetNumLives(), 2);
    EXPECT_EQ(plane_object.GetHealth(), 100);
    EXPECT_EQ(Sounds_Named("die"), (std::vector<SoundEvent>{{"die", hit_tick}}));
    EXPECT_EQ(plane_object.GetWeapon(), torpedo);  // weapon keys work while exploding

    // 25 frames of explosion where it was hit, neither moving nor firing; the 26th resets it.
    Play(25);
    EXPECT_EQ(plane_object.GetXPos(), 287);
    EXPECT_EQ(plane_object.GetYPos(), 380);
    EXPECT_FALSE(plane_object.GetDead());
    EXPECT_EQ(plane_object.GetWeapon(), laser);
    ASSERT_EQ(drawn.size(), 26u);
    for (int stage = 0; stage < 25; ++stage) EXPECT_EQ(drawn[stage], F_EXPLODE_COLOUR + stage) << stage;
    EXPECT_EQ(Sounds_Named("laser").size(), 1u);
    EXPECT_TRUE(Sounds_Named("torpedo").empty());

    // Back in flight: it moves and fires, and its shots sound like the laser.
    key[KEY_4] = 0;
    const int back_tick = timer.load();
    Play(1);
    EXPECT_EQ(plane_object.GetXPos(), 278);
    EXPECT_EQ(Sounds_Named("laser").back(), (SoundEvent{"laser", back_tick}));
    EXPECT_EQ(plane_object.GetNumLives(), 2);
}

// An enemy shot that hits: the health falls by its damage, and the frames shown from then
// on blink the plane white; the frames before show it as it is.
TEST_F(ScriptedGame, AnEnemyShotThatHitsBlinksThePlaneWhiteInTheFramesShown)
{
    Start_New_Game();
    LeaveGame leave{loop_};
    std::vector<int> drawn;
    On_Frame_Shown([&] { drawn.push_back(getpixel(screen, plane_object.GetXPos() + 5, plane_object.GetYPos() + 5)); });
    Play(3);
    // A still enemy laser shot over the plane: the next frame's hit test finds it.
    enemies->GetBullets()->Fire(287 + 30 - 17, 380 + 20 - 5, 0, 0, laser);
    Play(HIT_FLASH_FRAMES + 2);
    EXPECT_EQ(plane_object.GetHealth(), 95);

    const int plane = F_PLANE_COLOUR + 2, white = HIT_FLASH_COLOUR;
    const std::vector<int> expected = {plane, plane, plane, white, white, white, plane, plane,
                                       plane, white, white, white, plane, plane};
    EXPECT_EQ(drawn, expected);
}

// "Game Over" stands for 94 frames (1.5 s) before a press can end it, with the level the
// game reached under it, on a band that no shot frozen there touches.
TEST_F(ScriptedGame, LastLifeLostShowsGameOverWithNoLifeLeftUntilAKeyIsPressed)
{
    Start_New_Game();
    LeaveGame leave{loop_};
    plane_object.SetNumLives(1);
    // A shot that stands still across the middle of the screen, where the message goes.
    enemies->GetBullets()->Fire(300 - 17, 236 - 5, 0, 0, torpedo);
    key[KEY_3] = 1;
    Play(10);
    key[KEY_3] = 0;
    BITMAP* last_shown = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    blit(screen, last_shown, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    ASSERT_TRUE(Text_Drawn_Exactly(screen, "1", 256, 462)) << "the bar counts the last life";
    ASSERT_EQ(getpixel(screen, 301, 240), F_ENEMY_SHOT_COLOUR + torpedo) << "the shot is not where the message goes";

    // The last life goes with Esc held in the same frame: the game is over all the same.
    plane_object.SetHealth(-20);
    key[KEY_ESC] = 1;
    long polls_waiting = 0;
    int waiting_from = -1;
    Set_Input_Script([&](long) {
        if (!GAME_STARTED) {
            if (++polls_waiting == 1) waiting_from = timer.load();
            Input_Queue_Key((KEY_SPACE << 8) | ' ');
        }
    });
    const int tick = timer.load();
    EXPECT_EQ(Game_Frame(loop_), FrameOutcome::lost);
    EXPECT_FALSE(GAME_STARTED);
    EXPECT_EQ(polls_waiting, 1);
    EXPECT_EQ(waiting_from, tick + 94 * 16) << "the keys were read before 1.5 s had passed";
    EXPECT_EQ(Sounds_Named("die"), (std::vector<SoundEvent>{{"die", tick}}));
    EXPECT_EQ(Sounds_Named("gameover"), (std::vector<SoundEvent>{{"gameover", tick}}));

    // "Game Over" is written straight onto the last frame shown, centred on (320, 240), the
    // level reached under it, both on a black band two characters wider than the longer
    // line and a line higher and lower; the bar's lives become 0. Nothing else changes.
    EXPECT_TRUE(Text_Drawn_Exactly(screen, "Game Over", 284, 240));
    EXPECT_TRUE(Text_Drawn_Exactly(screen, "0", 256, 462));
    BITMAP* banner = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    clear(banner);
    textout_centre_ex(banner, font, "Game Over", 320, 240, 15, 0);
    textout_centre_ex(banner, font, "Level reached: 1", 320, 248, 15, 0);
    const int band_left = 320 - (16 + 4) * 4, band_right = 320 + (16 + 4) * 4, band_top = 232, band_bottom = 264;
    int changed = 0;
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            const bool band = x >= band_left && x < band_right && y >= band_top && y < band_bottom;
            if (band) {
                ASSERT_EQ(getpixel(screen, x, y), getpixel(banner, x, y)) << x << "," << y;
            } else if (getpixel(screen, x, y) != getpixel(last_shown, x, y)) {
                ++changed;
                const bool lives = x >= 256 && x < 264 && y >= 462 && y < 470;
                EXPECT_TRUE(lives) << x << "," << y;
            }
        }
    EXPECT_GT(changed, 0);
    destroy_bitmap(banner);
    destroy_bitmap(last_shown);
}

// Space fires by default and, unlike Ctrl, repeats into the keyboard buffer while held:
// the repeats of a key held from play do not end "Game Over"; pressed again, it does.
TEST_F(ScriptedGame, GameOverWaitsForAFreshPressNotTheRepeatsOfAKeyHeldFromPlay)
{
    Start_New_Game();
    LeaveGame leave{loop_};
    plane_object.SetNumLives(1);
    plane_object.SetHealth(-20);
    key[KEY_SPACE] = 1;
    key[KEY_LEFT] = 1;
    long polls_waiting = 0;
    Set_Input_Script([&](long) {
        if (GAME_STARTED) return;
        ++polls_waiting;
        if (polls_waiting <= 5) {
            Input_Queue_Key((KEY_SPACE << 8) | ' ');  // held: the keyboard repeats it
            Input_Queue_Key(KEY_LEFT << 8);
        } else if (polls_waiting == 6) {
            key[KEY_SPACE] = 0;                       // let go
        } else {
            key[KEY_SPACE] = 1;                       // and pressed again
            Input_Queue_Key((KEY_SPACE << 8) | ' ');
        }
    });
    EXPECT_EQ(Game_Frame(loop_), FrameOutcome::lost);
    EXPECT_EQ(polls_waiting, 7);
}

TEST_F(ScriptedGame, NextGameAfterAFinishedOneStartsFresh)
{
    folder_->Write_Levels({"3 0 0 0 0 0 0", "0", "0", "0", "0", "0"});
    Start_New_Game();
    key[KEY_4] = 1;
    Play(300);
    key[KEY_4] = 0;
    plane_object.SetScore(4321);
    plane_object.SetNumLives(1);
    plane_object.SetHealth(0);
    Set_Input_Script([](long) { Input_Queue_Key((KEY_ENTER << 8) | '\r'); });
    ASSERT_EQ(Game_Frame(loop_), FrameOutcome::lost);
    Game_Loop_Leave(loop_);
    Clear_Input_Script();

    sounds_.clear();
    const int tick = timer.load();
    std::srand(1);
    GameLoopTYPE next;
    Game_Loop_Enter(next);
    LeaveGame leave{next};
    EXPECT_EQ(sounds_, Count_Down_Sounds_From(tick, false));
    EXPECT_EQ(timer.load(), tick + PLAY_START_TICK - 16);
    EXPECT_TRUE(GAME_STARTED);
    EXPECT_EQ(plane_object.GetNumLives(), 3);
    EXPECT_EQ(plane_object.GetScore(), 0);
    EXPECT_EQ(plane_object.GetWeapon(), laser);
    EXPECT_EQ(enemies->GetTotalNumEnemies(), 3);
    EXPECT_EQ(enemies->GetNumAttackers(), 0);

    // The first shot of the new game sounds like the laser, not the torpedo of the last.
    key[KEY_LCONTROL] = 1;
    ASSERT_EQ(Game_Frame(next), FrameOutcome::play_on);
    EXPECT_EQ(sounds_.back(), (SoundEvent{"laser", tick + PLAY_START_TICK - 16}));
}

TEST_F(ScriptedGame, EscLeavesAndPlayResumesWithTheBannerRestarted)
{
    folder_->Write_Levels({"0", "1 2 0", "0", "0", "0", "0"});
    Start_New_Game();
    Play(60);
    EXPECT_EQ(loop_.pause_counter, 90);
    key[KEY_RIGHT] = 1;
    Play(2);
    key[KEY_RIGHT] = 0;
    plane_object.SetScore(777);
    STAR_TYPE stars_then = stars[17];

    key[KEY_ESC] = 1;
    EXPECT_EQ(Game_Frame(loop_), FrameOutcome::left);
    EXPECT_TRUE(GAME_STARTED);
    Game_Loop_Leave(loop_);
    key[KEY_ESC] = 0;

    // The menu shows its own palette meanwhile; resuming restores the game's.
    PALETTE grey;
    for (int i = 0; i < PAL_SIZE; ++i) grey[i].r = grey[i].g = grey[i].b = 9;
    set_palette(grey);
    sounds_.clear();
    const int tick = timer.load();
    GameLoopTYPE resumed;
    Game_Loop_Enter(resumed);
    LeaveGame leave{resumed};
    PALETTE now;
    get_palette(now);
    EXPECT_EQ(now[1].r, GamePal[1].r);
    EXPECT_EQ(timer.load(), tick);  // no count-down
    EXPECT_TRUE(sounds_.empty());
    EXPECT_EQ(plane_object.GetScore(), 777);
    EXPECT_EQ(plane_object.GetXPos(), 287 + 18);
    EXPECT_EQ(stars[17].x, stars_then.x);
    EXPECT_EQ(stars[17].y, stars_then.y);

    // The banner starts again from 150 frames.
    int banner_frames = 0;
    On_Frame_Shown([&] { banner_frames += Banner_Number(screen) == 2; });
    for (int i = 0; i < 150; ++i) ASSERT_EQ(Game_Frame(resumed), FrameOutcome::play_on);
    EXPECT_EQ(banner_frames, 150);
    EXPECT_EQ(level_index, 0);
    ASSERT_EQ(Game_Frame(resumed), FrameOutcome::play_on);
    EXPECT_EQ(level_index, 1);
    EXPECT_EQ(banner_frames, 150);
}

TEST_F(ScriptedGame, ResumedGameStartsAGroupInItsFirstFrame)
{
    folder_->Write_Levels({"8 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", "0", "0", "0", "0", "0"});
    Start_New_Game();
    Play(100);  // tick 3312: the first group is out
    const int attackers = Attackers();
    ASSERT_LE(attackers, 4);
    key[KEY_ESC] = 1;
    ASSERT_EQ(Game_Frame(loop_), FrameOutcome::left);
    Game_Loop_Leave(loop_);
    key[KEY_ESC] = 0;

    GameLoopTYPE resumed;
    Game_Loop_Enter(resumed);
    LeaveGame leave{resumed};
    ASSERT_EQ(Game_Frame(resumed), FrameOutcome::play_on);
    EXPECT_EQ(Attackers(), attackers + 1);
    EXPECT_TRUE(resumed.ok_to_add || resumed.rand_attackers == 0);
}

TEST_F(ScriptedGame, ClearingTheSixthLevelEndsTheGameAtOnce)
{
    Start_New_Game();
    LeaveGame leave{loop_};
    // Banner number shown in each frame, 0 for none.
    std::vector<int> banner;
    On_Frame_Shown([&] { banner.push_back(Banner_Number(screen)); });
    int frames = 0;
    EXPECT_EQ(Play_Until_Left(2000, frames), FrameOutcome::won);
    EXPECT_FALSE(GAME_STARTED);
    EXPECT_EQ(level_index, 5);
    // Five levels of 150 banner frames and one loading frame; the next frame ends the game
    // before anything is drawn, and no level banner follows: the victory banner stands its
    // three seconds (no key is pressed) over the last frame.
    EXPECT_EQ(frames, 5 * 151 + 1);
    EXPECT_EQ(timer.load(), PLAY_START_TICK + 5 * 151 * 16 + VICTORY_FRAMES * 16);
    ASSERT_EQ(banner.size(), 5u * 151u + VICTORY_FRAMES);
    for (int level = 0; level < 5; ++level)
        for (int f = 0; f < 151; ++f)
            ASSERT_EQ(banner[level * 151 + f], f < 150 ? level + 2 : 0) << "level " << level << " frame " << f;
    for (std::size_t f = 5 * 151; f < banner.size(); ++f) ASSERT_EQ(banner[f], 0) << "frame " << f;
}

TEST_F(ScriptedGame, RunGamePlaysUntilEscAndLeavesAResumableGame)
{
    Load_Level_List();
    Set_Input_Script([](long poll) { key[KEY_ESC] = poll >= 5 ? 1 : 0; });
    Run_Game();
    EXPECT_TRUE(GAME_STARTED);
    // The count-down, then six frames of play, the sixth left before its wait.
    EXPECT_EQ(timer.load(), PLAY_START_TICK + 5 * 16);
    EXPECT_EQ(sounds_, Count_Down_Sounds_From(0));
}

TEST_F(ScriptedGame, GameAfterGameHoldsNoMoreMemory)
{
    // Every game loads the plane, its palette bank, a squadron per level and the sounds;
    // each must give back what the one before it took. (Under the address sanitizer its
    // leak check covers this; the heap count below is the plain build's.)
    folder_->Write_Levels({"0", "2 0 0 1 0", "0", "0", "0", "0"});
    Load_Level_List();
    Set_Input_Script([](long) {
        if (!GAME_STARTED) Input_Queue_Key((KEY_SPACE << 8) | ' ');
    });
    size_t heap_after_first = 0;
    for (int game = 0; game < 16; ++game) {
        GameLoopTYPE loop;
        Game_Loop_Enter(loop);
        key[KEY_LCONTROL] = 1;
        for (int i = 0; i < 200; ++i) ASSERT_EQ(Game_Frame(loop), FrameOutcome::play_on);
        key[KEY_LCONTROL] = 0;
        plane_object.SetNumLives(1);
        plane_object.SetHealth(0);
        ASSERT_EQ(Game_Frame(loop), FrameOutcome::lost);
        Game_Loop_Leave(loop);
        sounds_.clear();
        // Long after the count-down: its samples are gone too.
        EXPECT_EQ(Count_Down_Sounds_Held(), 0);
        if (game == 0) heap_after_first = Heap_In_Use();
    }
    // The smallest thing a game could leak, one fixture sample or shot image, is about a
    // kilobyte: fifteen games would hold 15 KB more. Allow only the heap's own drift.
    EXPECT_LE(Heap_In_Use(), heap_after_first + 8192);
}
