// Level files: the squadron loads the fuzzed level, then a few attackers are launched,
// moved and drawn. Whatever the file holds, the squadron must have the enemies it
// announces, each a known type with that type's health and weapon, in a list that is
// consistent in both directions.

#include <cstdint>
#include <sstream>
#include <string>

#include "core/constants.h"
#include "fuzz/fuzz_support.h"
#include "objects/enemy_squadron.h"

namespace {

BITMAP* canvas = nullptr;

void Check_List(EnemyTYPE& squadron, long long announced)
{
    long long nodes = 0;
    EnemyNodeTYPE* previous = nullptr;
    for (EnemyNodeTYPE* enemy = squadron.GetEnemyList(); enemy; enemy = enemy->next) {
        FUZZ_CHECK(enemy->back == previous);
        FUZZ_CHECK(enemy->TypeOfEnemy >= scout && enemy->TypeOfEnemy <= destroyer);
        FUZZ_CHECK(static_cast<int>(enemy->weapon) == static_cast<int>(enemy->TypeOfEnemy));
        FUZZ_CHECK(enemy->health == EnemyLifeValues[enemy->TypeOfEnemy]);
        previous = enemy;
        ++nodes;
    }
    FUZZ_CHECK(nodes == announced);
    FUZZ_CHECK(squadron.GetNumEnemiesLeft() == announced);
    FUZZ_CHECK(squadron.GetTotalNumEnemies() == announced);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::Start(argc, argv);
    fuzz::Write_Bank("enemy.dat", "enemy", 4);
    fuzz::Write_Bank("shots.dat", "shots", 4);
    fuzz::Write_Bank("explode.dat", "explode", 25);
    canvas = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    fuzz::Write_File("level.dat", data, size);
    EnemyTYPE squadron;
    if (!fuzz::Survives([&] { squadron.LoadEnemies("level.dat", "enemy.dat", "shots.dat", "explode.dat"); }))
        return 0;

    long long announced = 0;
    std::istringstream count(std::string(reinterpret_cast<const char*>(data), size));
    if (!(count >> announced) || announced < 0) announced = 0;  // no count: an empty level
    Check_List(squadron, announced);

    // Flying a level of a million enemies costs seconds and tries nothing a small one does not.
    if (announced > 1000) return 0;
    for (int frame = 0; frame < 12; ++frame) {
        squadron.AddAttacker();
        squadron.UpdateAI(288, 400);
        squadron.Display(canvas);
    }
    FUZZ_CHECK(squadron.GetNumAttackers() >= 0 && squadron.GetNumAttackers() <= announced);
    return 0;
}
