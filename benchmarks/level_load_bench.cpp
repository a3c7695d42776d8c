// Loading a level: the level file, the enemy, shot and explosion banks and their masks,
// as the game does at every level advance (the previous squadron deleted first).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <malloc.h>

#include <allegro.h>
#include <benchmark/benchmark.h>

#include "objects/enemy_squadron.h"
#include "platform/screen/display.h"
#include "tests/support/object_fixtures.h"

namespace {

struct LevelData
{
    std::string folder;  // working directory the names are relative to
    std::string level, enemy, enemy_bullets, explode;
    std::string source;
    std::unique_ptr<FixtureDir> fixtures;
};

// The generated game folder's banks and first level where it has them; small fixtures
// (and a 40-enemy level) for whatever it lacks.
const LevelData& Get_Level_Data()
{
    static LevelData data = [] {
        Display_Start_Headless(640, 480);
        LevelData d;
        d.fixtures = std::make_unique<FixtureDir>("bench");
        std::string level = "40\n";
        for (int i = 0; i < 40; ++i) level += std::to_string(i % 4) + " 0\n";
        d.level = d.fixtures->Write_Text("level.dat", level);

        const std::filesystem::path game = STRATOFIRE_GAME_DIR;
        if (std::filesystem::exists(game / "images/enemy.dat") &&
            std::filesystem::exists(game / "images/enemy_bullets.dat") &&
            std::filesystem::exists(game / "images/explode.dat")) {
            d.folder = game.string();
            d.enemy = "images/enemy.dat";
            d.enemy_bullets = "images/enemy_bullets.dat";
            d.explode = "images/explode.dat";
            d.source = "game banks";
            std::ifstream names(game / "levels/level_names.dat");
            int count = 0;
            std::string first;
            if (names >> count >> first && count > 0 && std::filesystem::exists(game / first)) {
                d.level = first;
                d.source += ", " + first;
            } else {
                d.source += ", fixture level of 40 enemies";
            }
        } else {
            GameBanks banks = Write_Game_Banks(*d.fixtures);
            d.folder = std::filesystem::current_path().string();
            d.enemy = banks.enemy;
            d.enemy_bullets = banks.enemy_bullets;
            d.explode = banks.explode;
            d.source = "fixture banks and a level of 40 enemies";
        }
        return d;
    }();
    return data;
}

// Runs in the data's folder, as the game runs in its own.
class InFolder
{
public:
    explicit InFolder(const std::string& folder) : old_(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~InFolder() { std::filesystem::current_path(old_); }

private:
    std::filesystem::path old_;
};

EnemyTYPE* Load_Level(const LevelData& d)
{
    EnemyTYPE* squadron = new EnemyTYPE;
    squadron->LoadEnemies(d.level.c_str(), d.enemy.c_str(), d.enemy_bullets.c_str(), d.explode.c_str());
    return squadron;
}

size_t Heap_In_Use()
{
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Target: under 16 ms, one frame.
void BM_LoadLevel(benchmark::State& state)
{
    const LevelData& d = Get_Level_Data();
    InFolder here(d.folder);
    EnemyTYPE* squadron = Load_Level(d);
    for (auto _ : state) {
        delete squadron;
        squadron = Load_Level(d);
        benchmark::DoNotOptimize(squadron);
    }
    delete squadron;
    state.SetLabel(d.source);
}
BENCHMARK(BM_LoadLevel)->Unit(benchmark::kMillisecond);

// 10,000 levels loaded and destroyed: the heap in use must not grow. Reports the growth
// after the first 100 levels (allocator warm-up) in bytes.
void BM_LevelChurn(benchmark::State& state)
{
    const LevelData& d = Get_Level_Data();
    InFolder here(d.folder);
    long levels = 0;
    size_t baseline = 0;
    for (auto _ : state) {
        delete Load_Level(d);
        if (++levels == 100) baseline = Heap_In_Use();
    }
    state.counters["heap_growth_bytes"] = static_cast<double>(Heap_In_Use()) - static_cast<double>(baseline);
    state.counters["levels"] = static_cast<double>(levels);
    state.SetLabel(d.source);
}
// One run whatever the repetitions asked for: the growth it reports does not vary.
BENCHMARK(BM_LevelChurn)->Iterations(10000)->Repetitions(1)->Unit(benchmark::kMillisecond);

} // namespace
