/*
 * Starts each new game and runs its count-down. Game_Init takes any practice request, lets the
 * replay layer settle the start level and health, and sets up stars, plane and squadron;
 * Begin_Game then starts music and tick and plays the count-down. The count-down's samples sit in
 * file-level slots, each timed from its length plus driver latency, so the per-frame release frees
 * only those already heard through.
 */
#include "gameplay/game_start.h"

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include <allegro.h>

#include "assets/sound_effects.h"
#include "core/data_files.h"
#include "frontend/string_list.h"
#include "gameplay/game_sounds.h"
#include "gameplay/globals.h"
#include "gameplay/levels_reached.h"
#include "gameplay/play_marks.h"
#include "gameplay/play_overlay.h"
#include "gameplay/starfield.h"
#include "gameplay/tick.h"
#include "music/music_stream.h"
#include "objects/enemy_squadron.h"
#include "objects/plane.h"
#include "platform/screen/display.h"
#include "replay/replay_seam.h"

namespace {

// A pending practice request and the one taken; 0 means a scored game.
int asked_practice = 0;
int practice_level = 0;

const std::string PRACTICE_FROM_LEVEL = "Practice from level ";

// A count-down sample and, once started, the tick it started at and how long it plays.
struct CountDownSound
{
    SAMPLE* sample = nullptr;
    bool started = false;
    std::uint32_t start_tick = 0;
    std::uint32_t length_ticks = 0;
};

const int NUM_COUNT_DOWN_SOUNDS = COUNT_DOWN_WORDS;
CountDownSound count_down_sounds[NUM_COUNT_DOWN_SOUNDS];

// The sound driver plays from buffers of its own, so a sample is heard a little after
// it starts; releasing it this much later than its length keeps its tail.
const std::uint32_t SOUND_DRIVER_LATENCY_TICKS = 250;

std::uint32_t Playing_Time_Ticks(const SAMPLE* sample)
{
    // A sample with no rate is held for the latency alone, and the division below never sees zero.
    if (sample->freq <= 0) return SOUND_DRIVER_LATENCY_TICKS;
    // Frames to milliseconds, rounded up: 22050 frames at 44100 Hz give 500 ms, so the sample is
    // held 750 ticks.
    std::uint64_t ms = (static_cast<std::uint64_t>(sample->len) * 1000 + sample->freq - 1) / sample->freq;
    return static_cast<std::uint32_t>(ms) + SOUND_DRIVER_LATENCY_TICKS;
}

void Play_Count_Down_Sound(CountDownSound& sound)
{
    Play_Game_Sound(sound.sample);
    // The observer has heard even a failed load; only a loaded sample is timed for release.
    if (!sound.sample) return;
    sound.started = true;
    sound.start_tick = Timer_Ticks();
    sound.length_ticks = Playing_Time_Ticks(sound.sample);
}

} // namespace

void Release_Heard_Count_Down_Sounds()
{
    for (CountDownSound& sound : count_down_sounds) {
        // The unsigned difference stays right across counter wrap; clearing started stops a second
        // release here.
        if (sound.sample && sound.started && Ticks_Since(sound.start_tick) >= sound.length_ticks) {
            Release_Sound(sound.sample);
            sound.started = false;
        }
    }
}

void Release_Count_Down_Sounds()
{
    for (CountDownSound& sound : count_down_sounds) {
        Release_Sound(sound.sample);
        sound.started = false;
    }
}

int Count_Down_Sounds_Held()
{
    int held = 0;
    for (const CountDownSound& sound : count_down_sounds)
        if (sound.sample) ++held;
    return held;
}

void Read_Level_List()
{
    LoadStrings(level_names, LEVEL_LIST);
}

std::vector<std::string> Played_Level_Files()
{
    std::vector<std::string> level_files;
    // Stops at NUM_LEVELS or the end of the list, so a short list gives fewer files.
    for (int i = 0; i < NUM_LEVELS && i < level_names.length(); ++i) level_files.push_back(level_names[i].c_str());
    return level_files;
}

void Load_Level_Squadron(int index)
{
    delete enemies;
    enemies = new EnemyTYPE;
    // index is not checked here and must name an entry of level_names.
    enemies->LoadEnemies(level_names[index].c_str(), ENEMY_IMAGES.name, ENEMY_SHOT_IMAGES.name, EXPLOSION_IMAGES.name);
}

void Ask_Practice(int level)
{
    asked_practice = level;
}

void Take_Practice_Ask()
{
    // Taking clears the ask, so one request covers one game only.
    practice_level = asked_practice;
    asked_practice = 0;
}

int Practice_Level()
{
    return practice_level;
}

void Game_Init()
{
    GAME_STARTED = true;
    Take_Practice_Ask();
    ReplayStartTYPE asked;
    asked.practice = practice_level != 0;
    asked.level = asked.practice ? practice_level : 1;
    // The design's new game leaves the health alone: the last game's, unless it is practice.
    asked.health = asked.practice ? DEFAULT_HEALTH : plane_object.GetHealth();
    // The replay layer may return a start other than the one asked, so what follows reads start.
    const ReplayStartTYPE start = Replay_New_Game(Played_Level_Files(), asked);
    practice_level = start.practice ? start.level : 0;
    // Zero-based: starting at level 4 gives index 3.
    level_index = start.level - 1;
    Init_Stars();
    Init_Plane();
    plane_object.SetHealth(start.health);
    Load_Level_Squadron(level_index);
    Level_Reached(start.level);
    Begin_Game();
}

std::string Practice_Words(int level)
{
    std::string words = PRACTICE_FROM_LEVEL + std::to_string(level);
    // Through unsigned char, since toupper on a negative char is undefined; level 4 gives
    // "PRACTICE FROM LEVEL 4".
    for (char& c : words) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return words;
}

std::string Practice_Cleared_Words(int level)
{
    return PRACTICE_FROM_LEVEL + std::to_string(level) + " cleared";
}

void Init_Plane()
{
    plane_images.LoadImages(PLANE_IMAGES.name);
    plane_object.LoadPlane(PLANE_IMAGES.name, SHOT_IMAGES.name, EXPLOSION_IMAGES.name);
    set_palette(plane_images.GetPallete());
    get_palette(GamePal);
    plane_object.Game_Defaults();
}

void Begin_Game()
{
    install_stream();
    stream_select_mfx(MUSIC_FILE);
    stream_start();
    // The tick comes before the count-down, whose sounds are timed by Timer_Ticks.
    Install_Tick();

    // Index order go, one, two, three: the count-down plays them from the top.
    Release_Count_Down_Sounds();
    int sound_counter = 3;
    for (int i = 0; i < NUM_COUNT_DOWN_SOUNDS; ++i) count_down_sounds[i].sample = Load_Sound(COUNT_DOWN_SOUNDS[i]);

    const std::string level_text = "Level " + std::to_string(level_index + 1);
    int startTimer = 0;
    int intro_counter = BEGIN_GAME_PAUSE;
    // One frame per pass down to 33, so BEGIN_GAME_PAUSE must not be below 33 or the loop never
    // ends; a sound starts on each multiple of 35, tested before the decrement, until slots 3 to 0
    // are used.
    while (intro_counter != 33) {
        if (intro_counter % 35 == 0 && sound_counter >= 0) {
            Play_Count_Down_Sound(count_down_sounds[sound_counter]);
            sound_counter -= 1;
        }
        clear(buffer);
        Draw_Stars(buffer);
        intro_counter -= 1;
        Move_Stars();
        plane_object.Display(buffer);
        textout_ex(buffer, font, level_text.c_str(), 300, 250, 15, 0);
        Draw_Play_Marks(buffer);
        Draw_Play_Overlay(buffer);
        Show_Picture(buffer);
        Release_Heard_Count_Down_Sounds();
        Wait_For_Frame(startTimer);
    }
}
