// A long session as a player would have it, headless: rounds of the main menu with three
// games each (left with Esc, resumed and lost, won), the high-score entry after each
// finished game, the options screen with a volume prompt and its defaults box, the
// high-score screen with its reset box, and quit. In the AddressSanitizer build the leak
// checker then finds anything the game's own code keeps; in every build the heap in use
// must not grow from one round to the next.

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/main_menu.h"
#include "gameplay/game_loop.h"
#include "tests/support/game_fixture.h"
#include "tests/support/heap_in_use.h"
#include "tests/support/text_files.h"

namespace {

enum class GameKind { left_with_esc, resumed_and_lost, won };

// The player: front-end steps one per pass (each front-end pass polls the mouse, then the
// keyboard), and while a game runs, the game's own script on its keyboard polls.
class Player
{
public:
    using Step = std::function<void()>;

    Player& Then(Step step)
    {
        steps_.push_back(std::move(step));
        return *this;
    }
    Player& Idle(int passes)
    {
        for (int i = 0; i < passes; ++i) Then([] {});
        return *this;
    }
    Player& Point(int x, int y)
    {
        return Then([x, y] {
            mouse_x = x;
            mouse_y = y;
        });
    }
    Player& Button(bool down)
    {
        return Then([down] { mouse_b = down ? 1 : 0; });
    }
    Player& Click(int x, int y) { return Point(x, y).Button(true).Button(false); }
    Player& Press(int scancode)
    {
        return Then([scancode] { key[scancode] = 1; });
    }
    Player& Release(int scancode)
    {
        return Then([scancode] { key[scancode] = 0; });
    }
    Player& Type(int scancode, char ch)
    {
        return Then([scancode, ch] { Input_Queue_Key((scancode << 8) | static_cast<unsigned char>(ch)); });
    }

    size_t Steps() const { return steps_.size(); }
    size_t Passes() const { return passes_; }

    // Set while a game runs; its polls go to this instead of the steps.
    std::function<void()> game_poll;

    void Start()
    {
        front_end_polls_ = 0;
        passes_ = 0;
        Set_Input_Script([this](long) {
            if (game_poll) {
                game_poll();
                return;
            }
            if (front_end_polls_++ % 2 != 0) return;
            size_t pass = passes_++;
            if (pass < steps_.size()) steps_[pass]();
            else if (pass > steps_.size() + 3000)
                throw std::runtime_error("a screen did not return when the script expected");
        });
    }

private:
    std::vector<Step> steps_;
    size_t front_end_polls_ = 0;
    size_t passes_ = 0;
};

class LongRun : public HeadlessGame
{
protected:
    void SetUp() override
    {
        HeadlessGame::SetUp();
        // The screens' banks: seven menu pictures, six options pictures, four high-score pictures.
        folder_->Write_Bank("images/menu", std::vector<FixtureImage>(7, {20, 20, 100}));
        folder_->Write_Bank("images/oimages", std::vector<FixtureImage>(6, {20, 20, 120}));
        folder_->Write_Bank("images/hsimages", std::vector<FixtureImage>(4, {20, 20, 140}));
        folder_->Write_Bmp("images/otitle.bmp", {30, 8, 7});
        folder_->Write_Bmp("images/hstitle.bmp", {30, 8, 7});
        if (!menu_buffer) menu_buffer = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
        current = this;
        Set_Menu_Game(Play_Scripted_Game);
    }

    void TearDown() override
    {
        Set_Menu_Game(nullptr);
        current = nullptr;
        destroy_bitmap(menu_buffer);
        menu_buffer = nullptr;
        level_names.resize(0);
        stream_vol = DEFAULT_STREAM_VOL;
        HeadlessGame::TearDown();
        destroy_bitmap(buffer);
        buffer = nullptr;
    }

    static void Release_Everything()
    {
        for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
        mouse_b = 0;
    }

    // What the menu's play item runs: the real game, played by this round's script.
    static void Play_Scripted_Game()
    {
        LongRun& run = *current;
        GameKind kind = run.kinds_[run.games_played_ % run.kinds_.size()];
        ++run.games_played_;
        // The won game has empty levels, so it ends after the six level banners.
        run.folder_->Write_Text("levels/level1.dat", kind == GameKind::won ? "0\n" : "6 0 0 1 0 2 0 3 0 0 0 1 0\n");
        int frames = 0;
        run.player_->game_poll = [kind, &frames] {
            if (!GAME_STARTED) {  // "Game Over" waits for a key
                Input_Queue_Key((KEY_SPACE << 8) | ' ');
                return;
            }
            ++frames;
            if (kind == GameKind::won) return;
            key[KEY_LCONTROL] = 1;
            key[KEY_LEFT] = (frames / 25) % 2;
            key[KEY_RIGHT] = 1 - key[KEY_LEFT];
            key[KEY_3] = frames == 30;
            if (kind == GameKind::left_with_esc && frames >= 80) key[KEY_ESC] = 1;
            if (kind == GameKind::resumed_and_lost && frames >= 40) plane_object.SetHealth(0);
        };
        Run_Game();
        run.player_->game_poll = nullptr;
        Release_Everything();
    }

    // One visit of the menu: three games with the high-score entry after the two that
    // finish, the options screen, the high-score screen with a reset, and quit.
    void Play_Round()
    {
        Write_Text_Default_Scores();
        player_ = std::make_unique<Player>();
        Player& p = *player_;
        const int games_before = games_played_;

        p.Click(200, 70).Idle(2);                        // a game, left with Esc
        p.Click(200, 70);                                // resumed, and lost
        Enter_Name(p, 'a');
        p.Click(200, 70);                                // a new game, won
        Enter_Name(p, 'b');
        p.Click(200, 140);                               // options
        p.Idle(1).Click(100, 250);                       // sound effects volume: 7
        p.Type(KEY_7, '7').Press(KEY_ENTER).Idle(3).Release(KEY_ENTER);
        p.Idle(1).Click(100, 320).Idle(1).Click(280, 264);  // defaults, yes
        p.Idle(1).Point(100, 360).Button(true).Button(false).Idle(2);
        p.Click(200, 200);                               // high scores
        p.Idle(1).Click(100, 250).Idle(1).Click(280, 264).Idle(1);  // reset, yes
        p.Point(100, 290).Button(true).Button(false).Idle(2);
        p.Click(200, 260).Idle(1).Press(KEY_ENTER);     // quit, yes

        p.Start();
        Active_Menu();
        Clear_Input_Script();
        Release_Everything();
        EXPECT_EQ(p.Passes(), p.Steps());
        EXPECT_EQ(games_played_ - games_before, 3);
        EXPECT_FALSE(GAME_STARTED);
    }

    // The high-score entry after a finished game, then the table, left with its button.
    static void Enter_Name(Player& p, char letter)
    {
        p.Type(KEY_A + (letter - 'a'), letter).Press(KEY_ENTER);
        p.Release(KEY_ENTER).Point(100, 290).Button(true).Button(false).Idle(2);
    }

    void Write_Text_Default_Scores()
    {
        std::string table;
        for (int k = 0; k < NUM_HIGH_SCORES; ++k) table += "anonymous 0\r\n";
        folder_->Write_Text("scores.dat", table);
    }

    static LongRun* current;
    std::unique_ptr<Player> player_;
    std::vector<GameKind> kinds_ = {GameKind::left_with_esc, GameKind::resumed_and_lost, GameKind::won};
    int games_played_ = 0;
};

LongRun* LongRun::current = nullptr;

TEST_F(LongRun, ManyGamesAndEveryScreenKeepTheHeapFlat)
{
    Play_Round();  // the first round sets up what lives for the whole run
    std::vector<size_t> heap = {Heap_In_Use()};
    const int rounds = 4;
    for (int round = 0; round < rounds; ++round) {
        Play_Round();
        heap.push_back(Heap_In_Use());
    }
    EXPECT_EQ(games_played_, 3 * (rounds + 1));
    EXPECT_EQ(Read_File("scores.dat").substr(0, 13), "anonymous 0\r\n");  // the reset was saved
    // Twelve games and four visits of each screen after the first round: anything kept per
    // game or per screen would add up to far more than this.
    for (int round = 1; round <= rounds; ++round)
        EXPECT_LT(heap[static_cast<size_t>(round)], heap[0] + 32 * 1024)
            << "heap after round " << round + 1 << ": " << heap[static_cast<size_t>(round)] << " bytes, after round 1: "
            << heap[0];
}

} // namespace
