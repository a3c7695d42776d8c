/*
 * Runs the game without a screen, with PilotTYPE pressing the keys. Start_Pilot_Allegro comes
 * first, then Enter_Pilot_Folder, then one Play_Pilot_Game per game, and Leave_Pilot_Folder and
 * End_Pilot_Allegro at the end. Play_Pilot_Game installs an input script that fills the key array
 * each frame from the pilot's choice. It then runs Game_Frame until the game stops or reaches
 * FRAME_LIMIT, recording for each level whether it was reached, the lives lost and the clear time.
 * It reads the game's globals timer, level_index, plane_object and enemies directly.
 */
#include "tools/pilot/pilot_game.h"

#include <allegro.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "core/data_files.h"
#include "gameplay/game_loop.h"
#include "gameplay/game_start.h"
#include "gameplay/globals.h"
#include "gameplay/program.h"
#include "objects/enemy_squadron.h"
#include "objects/plane.h"
#include "platform/input/input_seam.h"
#include "platform/process/shown_text.h"
#include "tools/pilot/pilot.h"

namespace {

// About an hour of play: a game still going then is cut off.
const int FRAME_LIMIT = 225000;

// Every game begins as a later game of a run does: the clock far enough on that the
// first group of attackers is released in the first frame of play.
const int FIRST_GAME_TICK = 2000;

// Indexed by weapon, and held down on every frame of play.
const int WEAPON_KEYS[NUM_WEAPONS] = {KEY_1, KEY_2, KEY_3, KEY_4};

} // namespace

bool Start_Pilot_Allegro()
{
    return Program_Start_Headless(ScreenSeenEnum::unseen);
}

void End_Pilot_Allegro()
{
    Game_Shutdown();
}

bool Enter_Pilot_Folder(const std::string& data_folder)
{
    std::error_code error;
    // The error_code form does not throw. Afterwards, relative names such as LEVEL_LIST are looked
    // up in this folder.
    std::filesystem::current_path(data_folder, error);
    if (error) {
        std::cerr << "stratofire_pilot: cannot enter the game folder " << Shown_Text(data_folder) << ": " << error.message() << "\n";
        return false;
    }
    if (!std::filesystem::is_regular_file(LEVEL_LIST)) {
        std::cerr << "stratofire_pilot: " << Shown_Text(data_folder) << " holds no " << LEVEL_LIST << "\n";
        return false;
    }
    Read_Level_List();
    // record.levels is indexed by level_index, so every level must be listed.
    if (level_names.length() < NUM_LEVELS) {
        std::cerr << "stratofire_pilot: the level list names fewer than " << NUM_LEVELS << " levels\n";
        return false;
    }
    return true;
}

void Leave_Pilot_Folder()
{
    Clear_Input_Script();
    // Set to null after the delete so the global does not point at freed memory.
    delete enemies;
    enemies = nullptr;
    Release_Count_Down_Sounds();
    plane_object.ReleaseImages();
    plane_images.ReleaseImages();
    level_names.resize(0);
}

GameRecordTYPE Play_Pilot_Game(unsigned seed, WeaponEnum weapon, int practice_level)
{
    // Seeds std::rand, so the same seed gives the same sequence of rand() values.
    std::srand(seed);
    // Only ever raised, never lowered, so the clock keeps running from game to game.
    if (timer.load() < FIRST_GAME_TICK) timer = FIRST_GAME_TICK;
    GAME_STARTED = false;
    plane_object.SetHealth(DEFAULT_HEALTH);  // as a fresh plane; a won game may leave less

    PilotTYPE pilot(weapon);
    Set_Input_Script([&pilot, weapon](long) {
        // Clearing every key first stops a key from the last frame from staying down.
        for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
        if (!GAME_STARTED) {  // "Game Over" waits for a key
            Input_Queue_Key((KEY_SPACE << 8) | ' ');
            return;
        }
        const PilotKeysTYPE keys = pilot.Next_Keys(Look_At_Game());
        key[WEAPON_KEYS[weapon]] = 1;  // also takes the weapon back after a lost life
        key[KEY_LEFT] = keys.left;
        key[KEY_RIGHT] = keys.right;
        key[KEY_LCONTROL] = keys.fire;
        key[KEY_DOWN] = keys.down;
    });

    GameRecordTYPE record;
    GameLoopTYPE loop;
    if (practice_level) Ask_Practice(practice_level);
    Game_Loop_Enter(loop);
    int level_start = 0;
    // level_index has just been set by entering the loop, so a practice game marks its own
    // starting level as reached.
    record.levels[static_cast<size_t>(level_index)].reached = true;
    FrameOutcome outcome = FrameOutcome::play_on;
    while (outcome == FrameOutcome::play_on && record.frames < FRAME_LIMIT) {
        // Taken before the frame so that a level change or a lost life during it can be detected.
        const int level = level_index;
        const int lives = plane_object.GetNumLives();
        outcome = Game_Frame(loop);
        ++record.frames;
        if (level_index != level) {
            // Clear times count from the first frame of the new level.
            level_start = record.frames;
            record.levels[static_cast<size_t>(level_index)].reached = true;
        }
        LevelRecordTYPE& now = record.levels[static_cast<size_t>(level_index)];
        // Lives lost are charged to the level current after the frame.
        now.lives_lost += lives - plane_object.GetNumLives();
        // Recorded only once per level, on the first frame with no enemies left.
        if (!now.cleared && enemies->GetNumEnemiesLeft() == 0) {
            now.cleared = true;
            now.frames_to_clear = record.frames - level_start;
        }
    }
    // false when the loop stopped because it reached FRAME_LIMIT.
    record.finished = outcome != FrameOutcome::play_on;
    Game_Loop_Leave(loop);
    Clear_Input_Script();
    return record;
}
