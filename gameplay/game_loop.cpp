#include "gameplay/game_loop.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "assets/sound_effects.h"
#include "core/conversions.h"
#include "core/data_files.h"
#include "gameplay/banner.h"
#include "gameplay/game_sounds.h"
#include "gameplay/game_start.h"
#include "gameplay/globals.h"
#include "gameplay/info_bar.h"
#include "gameplay/input_actions.h"
#include "gameplay/levels_reached.h"
#include "gameplay/play_marks.h"
#include "gameplay/play_overlay.h"
#include "gameplay/starfield.h"
#include "gameplay/tick.h"
#include "music/music_stream.h"
#include "objects/collision_resolution.h"
#include "objects/enemy_squadron.h"
#include "objects/plane.h"
#include "frontend/fresh_presses.h"
#include "platform/input/input_seam.h"
#include "platform/input/pad_state.h"
#include "platform/process/close_button.h"
#include "platform/screen/display.h"
#include "replay/replay_places.h"
#include "replay/replay_seam.h"

namespace {

const int ATTACKER_GROUP_PAUSE = 1999;  // ticks: a new group starts only after more than this
const int ATTACKER_PAUSE = 100;         // ticks: attackers of a group leave more than this apart
const int MAX_ATTACKERS_BEFORE_RELEASE = 4;
const int RELEASE_TICK_READS = 5;  // the most reads of the tick counter Release_Attackers makes
const int GAME_OVER_HOLD_FRAMES = 94;   // 1.5 s of 16 ms frames

bool Ticks_Passed_Exceed(int since, int ticks)
{
    return Play_Ticks_Since(static_cast<std::uint32_t>(since)) > static_cast<std::uint32_t>(ticks);
}

void Load_Next_Level()
{
    level_index += 1;
    Load_Level_Squadron(level_index);
    Level_Reached(level_index + 1);
}

void Draw_Level_Banner()
{
    textout_ex(buffer, font, "Level ", 300, 250, 15, 0);
    apstring number = NumToString(level_index + 2);
    textout_ex(buffer, font, number.c_str(), 300 + text_length(font, "Level "), 250, 15, 0);
}

void Release_Attackers(GameLoopTYPE& loop)
{
    if (Ticks_Passed_Exceed(loop.add_group_timer, ATTACKER_GROUP_PAUSE) && !loop.ok_to_add) {
        loop.ok_to_add = true;
        loop.add_group_timer = static_cast<int>(Play_Ticks());
        loop.rand_attackers = std::rand() % 3 + 1;
    }
    if (loop.ok_to_add && Ticks_Passed_Exceed(loop.add_enemy_timer, ATTACKER_PAUSE) &&
        enemies->GetNumEnemiesLeft() != 0 && enemies->GetNumAttackers() <= MAX_ATTACKERS_BEFORE_RELEASE) {
        loop.add_enemy_timer = static_cast<int>(Play_Ticks());
        enemies->AddAttacker();
        loop.rand_attackers -= 1;
        if (loop.rand_attackers == 0) loop.ok_to_add = false;
        else loop.add_group_timer = static_cast<int>(Play_Ticks());
    }
}

// The frame's actions, read once from the keys and the pads through the bindings, then
// recorded, or taken from the replay played back instead. A pad unplugged since the last
// frame leaves for the menu as Esc does: it is the menu action of this frame, so the
// replay holds it as it holds a press.
FrameActionsTYPE Read_Frame_Actions(GameLoopTYPE& loop)
{
    End_If_Closed();
    Input_Poll_Keyboard();
    std::uint16_t held = Input_Actions_Held();
    if (Pad_State().removed != loop.pads_removed) {
        loop.pads_removed = Pad_State().removed;
        held = static_cast<std::uint16_t>(held | (1u << static_cast<int>(ActionEnum::menu)));
    }
    const FrameActionsTYPE actions = loop.actions.Next(Replay_Frame_Actions(held));
    Keep_Frame_Actions(actions);
    return actions;
}

// The weapon the next shot takes, and the sound that goes with it.
void Choose_Weapon(GameLoopTYPE& loop, WeaponEnum weapon)
{
    plane_object.SetWeapon(weapon);
    loop.fire_sound = loop.shoot_sounds[weapon];
}

} // namespace

void Wait_For_Key()
{
    FreshPressesTYPE presses;
    for (;;) {
        if (presses.Any()) return;
        End_If_Closed();
        Input_Poll_Keyboard();
        if (presses.Any()) return;
        Sleep_Until_Next_Frame();
    }
}

namespace {

// The message stands over the last frame of play, the bar's lives brought to 0, for at
// least 1.5 s: the keys of play, pressed as the last life goes, cannot end it unseen. Only a
// press made after that ends it. A replay shows its own ending and waits for nobody. Under
// the message, the level the game reached.
void Show_Game_Over(int lives_shown)
{
    Input_Clear_Keybuf();
    GAME_STARTED = false;
    SAMPLE* game_over = Load_Sound(GAME_OVER_SOUND);
    Play_Game_Sound(game_over);
    Show_Final_Lives(lives_shown);
    Show_Banner({"Game Over", "Level reached: " + std::to_string(level_index + 1)}, 240);
    if (!Replay_Playing()) {
        int startTimer = timer.load();
        for (int frame = 0; frame < GAME_OVER_HOLD_FRAMES; ++frame) {
            End_If_Closed();
            Wait_For_Frame(startTimer);
        }
        Input_Clear_Keybuf();
        Wait_For_Key();
    }
    Release_Sound(game_over);
}

// The banner of a won game, which ends above where a replay watched tells its outcome. A
// practice game says what it cleared, and its score is no game's final one.
void Show_Victory_Banner(std::int32_t score)
{
    const int practice = Practice_Level();
    const std::string score_text = std::to_string(score);
    if (practice) Show_Banner({Practice_Cleared_Words(practice), "", "Score: " + score_text}, 232);
    else Show_Banner({"All six levels cleared", "", "Final score: " + score_text}, 232);
}

// The banner stands over the last frame of play for VICTORY_FRAMES; from its second
// second on, a fresh key, click or pad button ends it sooner. What is pressed or held in its first
// second (fire held through the last kill) cannot end it unseen. A replay shows it and
// goes on to its own ending.
void Show_Victory()
{
    GAME_STARTED = false;
    Show_Victory_Banner(plane_object.GetScore());
    if (Replay_Playing()) return;
    int startTimer = timer.load();
    for (int frame = 0; frame < VICTORY_UNSKIPPED_FRAMES; ++frame) {
        End_If_Closed();
        Input_Poll_Keyboard();
        Wait_For_Frame(startTimer);
    }
    Input_Poll_Keyboard();
    Input_Clear_Keybuf();
    FreshPressesTYPE presses;
    for (int frame = VICTORY_UNSKIPPED_FRAMES; frame < VICTORY_FRAMES; ++frame) {
        End_If_Closed();
        Input_Poll_Keyboard();
        if (presses.Any()) break;
        Wait_For_Frame(startTimer);
    }
    Input_Clear_Keybuf();
}

} // namespace

GameLoopTYPE::GameLoopTYPE()
    : ok_to_add(false),
      pause_counter(NEW_LEVEL_PAUSE),
      rand_attackers(0),
      startTimer(0),
      add_enemy_timer(0),
      add_group_timer(0),
      bullet_strike(nullptr),
      enemy_explode(nullptr),
      die_sound(nullptr),
      shoot_sounds(NUM_WEAPONS),
      fire_sound(nullptr),
      pads_removed(0)
{
}

std::uint32_t Most_Tick_Reads_In_A_Frame(int enemies)
{
    // Every enemy of the level may be attacking at once.
    return static_cast<std::uint32_t>(RELEASE_TICK_READS + FIRE_TICK_READS) +
           static_cast<std::uint32_t>(ATTACKER_TICK_READS) * static_cast<std::uint32_t>(enemies);
}

void Game_Loop_Enter(GameLoopTYPE& loop)
{
    // Nobody touches the keyboard for minutes of play with a pad, the count-down included.
    Keep_Screen_Awake(true);
    // Noted before the count-down: a pad unplugged during it leaves at the first frame.
    loop.pads_removed = Pad_State().removed;
    loop.bullet_strike = Load_Sound(BULLET_HIT_SOUND);
    loop.enemy_explode = Load_Sound(ENEMY_DIES_SOUND);
    loop.die_sound = Load_Sound(PLANE_DIES_SOUND);
    for (int weapon = 0; weapon < NUM_WEAPONS; ++weapon) loop.shoot_sounds[weapon] = Load_Sound(SHOT_SOUNDS[weapon]);

    if (GAME_STARTED) set_palette(GamePal);
    else Game_Init();
    loop.fire_sound = loop.shoot_sounds[plane_object.GetWeapon()];
    loop.actions = FrameActionsTYPE(Replay_Play_Begins(Last_Frame_Actions().Mask()));
    Keep_Frame_Actions(loop.actions);
}

FrameOutcome Game_Frame(GameLoopTYPE& loop)
{
    loop.startTimer = timer.load();
    clear(buffer);
    loop.actions = Read_Frame_Actions(loop);
    const FrameActionsTYPE& actions = loop.actions;

    if (enemies->GetNumEnemiesLeft() != 0) {
        Release_Attackers(loop);
    } else if (level_index == NUM_LEVELS - 1) {
        Show_Victory();
        return FrameOutcome::won;
    } else if (loop.pause_counter == 0) {
        loop.pause_counter = NEW_LEVEL_PAUSE;
        Load_Next_Level();
    } else {
        loop.pause_counter -= 1;
        Draw_Level_Banner();
    }

    const int lives_shown = plane_object.GetNumLives();
    if (plane_object.GetHealth() <= 0) {
        plane_object.SetDead(true);
        Play_Game_Sound(loop.die_sound);
        plane_object.SetNumLives(plane_object.GetNumLives() - 1);
        plane_object.SetHealth(DEFAULT_HEALTH);
    }

    if (plane_object.GetNumLives() <= 0) {
        Show_Game_Over(lives_shown);
        return FrameOutcome::lost;
    }

    if (actions.Held(ActionEnum::menu)) return FrameOutcome::left;

    const bool left = actions.Held(ActionEnum::left);
    const bool right = actions.Held(ActionEnum::right);
    if (left == right) plane_object.Normalize();

    // A gamepad steps through the weapons in their order, stopping at either end; a
    // weapon key held in the same frame has the last word.
    const int step = actions.Pressed(ActionEnum::next_weapon) - actions.Pressed(ActionEnum::previous_weapon);
    const int stepped = plane_object.GetWeapon() + step;
    if (step != 0 && stepped >= laser && stepped <= torpedo) Choose_Weapon(loop, IntToWeapon(stepped));

    static const ActionEnum weapon_keys[NUM_WEAPONS] = {ActionEnum::laser, ActionEnum::minigun, ActionEnum::plasma,
                                                        ActionEnum::torpedo};
    static const WeaponEnum weapons[NUM_WEAPONS] = {laser, minigun, plasma, torpedo};
    for (int i = 0; i < NUM_WEAPONS; ++i)
        if (actions.Held(weapon_keys[i])) Choose_Weapon(loop, weapons[i]);

    if (!plane_object.GetDead()) {
        if (actions.Held(ActionEnum::up)) plane_object.MoveUp();
        if (actions.Held(ActionEnum::down)) plane_object.MoveDown();
        if (left && !right) plane_object.MoveLeft();
        if (right && !left) plane_object.MoveRight();
        if (actions.Held(ActionEnum::fire) && plane_object.Fire()) {
            // The plane comes back from an explosion with the laser; the sound follows it.
            loop.fire_sound = loop.shoot_sounds[plane_object.GetWeapon()];
            Play_Game_Sound(loop.fire_sound);
        }
    }

    Col_Detect(*enemies, loop.bullet_strike, loop.enemy_explode);
    loop.myFeltHits.Feel(plane_object);
    enemies->UpdateAI(plane_object.GetXPos(), plane_object.GetYPos());

    Move_Stars();
    Draw_Stars(buffer);
    plane_object.Display(buffer);
    loop.myHitFlash.Draw(buffer, plane_object);
    Display_Info_Bar();
    enemies->Display(buffer);
    Draw_Play_Marks(buffer);
    Draw_Play_Overlay(buffer);

    Show_Picture(buffer);
    Release_Heard_Count_Down_Sounds();
    Wait_For_Frame(loop.startTimer);
    return FrameOutcome::play_on;
}

void Game_Loop_Leave(GameLoopTYPE& loop)
{
    Keep_Screen_Awake(false);
    Replay_Play_Ends();
    if (!GAME_STARTED) End_Game_Recording();
    stream_stop();
    Release_Sound(loop.bullet_strike);
    Release_Sound(loop.enemy_explode);
    Release_Sound(loop.die_sound);
    for (int i = 0; i < NUM_WEAPONS; ++i) Release_Sound(loop.shoot_sounds[i]);
    loop.fire_sound = nullptr;
}

void Run_Game()
{
    GameLoopTYPE loop;
    Game_Loop_Enter(loop);
    while (Game_Frame(loop) == FrameOutcome::play_on) {
    }
    Game_Loop_Leave(loop);
    if (!GAME_STARTED) Save_Recorded_Replay();
}

void End_Game_Recording()
{
    const int lives = plane_object.GetNumLives();
    const ReplayEndEnum end = GAME_STARTED ? ReplayEndEnum::unfinished
                              : lives <= 0 ? ReplayEndEnum::lost
                                           : ReplayEndEnum::won;
    Replay_Game_Ends(plane_object.GetScore(), level_index + 1, lives, end);
}
