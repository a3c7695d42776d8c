// One frame of play at the heaviest load the rules allow: five attackers, fifteen shots
// on each side, an enemy explosion, the stars and the info bar. Input, release, hits,
// enemy movement and fire, all drawing into the off-screen surface and the copy to the
// screen; the game runs headless, its clock stepped, so the frame's wait ends at once and
// only the work is timed.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <allegro.h>
#include <benchmark/benchmark.h>

#include "gameplay/game_loop.h"
#include "gameplay/game_start.h"
#include "gameplay/globals.h"
#include "gameplay/program.h"
#include "objects/enemy_squadron.h"
#include "objects/plane.h"

namespace {

constexpr int ATTACKERS = 5;

// Puts the squadron, the shots and the plane back to the heaviest load; play moves,
// hits and retires them within a frame.
void Restore_Full_Load()
{
    int index = 0;
    for (EnemyNodeTYPE* enemy = enemies->GetEnemyList(); enemy; enemy = enemy->next, ++index) {
        if (index < ATTACKERS) {
            enemy->attacking = true;
            enemy->dead = false;
            enemy->health = 1000;
            enemy->xpos = 20 + 120 * index;
            enemy->ypos = 60 + 30 * index;
        } else {
            enemy->attacking = false;
            enemy->dead = true;
            enemy->health = 0;
            enemy->explode_stage = 10;
            enemy->xpos = 300;
            enemy->ypos = 200;
        }
    }
    BulletTYPE* plane_shots = plane_object.GetBullets();
    BulletTYPE* enemy_shots = enemies->GetBullets();
    while (plane_shots->Fire(20 + 40 * plane_shots->GetNumBullets(), 250, laser)) {
    }
    while (enemy_shots->Fire(20 + 40 * enemy_shots->GetNumBullets(), 150, 0, -5, torpedo)) {
    }
    int k = 0;
    for (BulletNodeTYPE* shot = plane_shots->GetBulletList(); shot; shot = shot->next, ++k) {
        shot->visible = true;
        shot->yPos = 120 + 8 * k;
    }
    k = 0;
    for (BulletNodeTYPE* shot = enemy_shots->GetBulletList(); shot; shot = shot->next, ++k) {
        shot->visible = true;
        shot->yPos = 100 + 8 * k;
    }
    plane_object.SetHealth(DEFAULT_HEALTH);
}

void BM_GameFrameAtFullLoad(benchmark::State& state)
{
    const std::filesystem::path game = STRATOFIRE_GAME_DIR;
    if (!std::filesystem::exists(game / "images/plane.dat")) {
        state.SkipWithError("the game folder has no content; build the game_content target");
        return;
    }
    std::filesystem::current_path(game);
    if (!Program_Start_Headless()) {
        state.SkipWithError("the game cannot start headless");
        return;
    }

    // A level of five attackers and one more enemy to show an explosion.
    const std::string level = (std::filesystem::temp_directory_path() / "stratofire_bench_level.dat").string();
    std::ofstream(level) << "6\n0 0\n1 0\n2 0\n3 0\n0 0\n1 0\n";
    level_names.resize(NUM_LEVELS);
    for (int i = 0; i < NUM_LEVELS; ++i) level_names[i] = level.c_str();

    GAME_STARTED = false;
    GameLoopTYPE loop;
    Game_Loop_Enter(loop);
    key[KEY_LCONTROL] = 1;

    // What the frames really carried, to show the load was full.
    double attackers = 0, plane_shots = 0, enemy_shots = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Restore_Full_Load();
        state.ResumeTiming();
        if (Game_Frame(loop) != FrameOutcome::play_on) {
            state.SkipWithError("the game ended");
            break;
        }
        state.PauseTiming();
        for (EnemyNodeTYPE* enemy = enemies->GetEnemyList(); enemy; enemy = enemy->next) attackers += enemy->attacking;
        plane_shots += plane_object.GetBullets()->GetNumBullets();
        enemy_shots += enemies->GetBullets()->GetNumBullets();
        state.ResumeTiming();
    }
    state.counters["attackers"] = benchmark::Counter(attackers, benchmark::Counter::kAvgIterations);
    state.counters["plane_shots"] = benchmark::Counter(plane_shots, benchmark::Counter::kAvgIterations);
    state.counters["enemy_shots"] = benchmark::Counter(enemy_shots, benchmark::Counter::kAvgIterations);
    key[KEY_LCONTROL] = 0;
    Game_Loop_Leave(loop);
    std::filesystem::remove(level);
}
BENCHMARK(BM_GameFrameAtFullLoad)->Unit(benchmark::kMicrosecond);

} // namespace
