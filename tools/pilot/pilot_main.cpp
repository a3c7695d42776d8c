// stratofire_pilot: plays whole games as a fair player and prints the difficulty curve.
//   stratofire_pilot --games N [--seed S] [--weapon laser|minigun|plasma|torpedo|1-4] [--data DIR]
// Game i plays the random sequence of a seed drawn from S, so the same S gives the same
// numbers. DIR is the game folder (images/, sound/, levels/), by default "game" beside
// this program, where the build puts it.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "core/conversions.h"
#include "settings/game_places.h"
#include "tools/pilot/curve_report.h"
#include "tools/pilot/pilot.h"
#include "tools/pilot/pilot_game.h"

namespace {

const WeaponEnum DEFAULT_WEAPON = torpedo;  // the strongest, the one a player learns to keep

std::string Weapon_Name(WeaponEnum weapon)
{
    return WeaponToString(weapon).c_str();
}

int Usage()
{
    std::cerr << "usage: stratofire_pilot --games N [--seed S] [--weapon laser|minigun|plasma|torpedo] [--data DIR]\n";
    return 2;
}

bool Read_Number(const char* text, unsigned long& value)
{
    char* end = nullptr;
    errno = 0;
    value = std::strtoul(text, &end, 10);
    return *text && *text != '-' && !*end && errno == 0;
}

bool Read_Weapon(const std::string& text, WeaponEnum& weapon)
{
    for (int w = 0; w < NUM_WEAPONS; ++w)
        if (text == Weapon_Name(static_cast<WeaponEnum>(w)) || text == std::to_string(w + 1)) {
            weapon = static_cast<WeaponEnum>(w);
            return true;
        }
    return false;
}

// The seed of game `index`: a well-stirred mix of S and the index.
unsigned Game_Seed(unsigned long seed, unsigned long index)
{
    unsigned long long z = seed * 0x9E3779B97F4A7C15ull + index + 1;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<unsigned>(z ^ (z >> 31));
}

} // namespace

int main(int argc, char** argv)
{
    unsigned long games = 0, seed = 1;
    WeaponEnum weapon = DEFAULT_WEAPON;
    std::string data = (std::filesystem::path(Executable_Path()).parent_path() / "game").string();
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) return Usage();
        const char* value = argv[++i];
        if (option == "--games") {
            if (!Read_Number(value, games) || games == 0 || games > 1000000) return Usage();
        } else if (option == "--seed") {
            if (!Read_Number(value, seed)) return Usage();
        } else if (option == "--weapon") {
            if (!Read_Weapon(value, weapon)) return Usage();
        } else if (option == "--data") {
            data = value;
        } else {
            return Usage();
        }
    }
    if (games == 0) return Usage();

    if (!Start_Pilot_Allegro() || !Enter_Pilot_Folder(data)) return 1;
    std::vector<GameRecordTYPE> records;
    for (unsigned long i = 0; i < games; ++i) records.push_back(Play_Pilot_Game(Game_Seed(seed, i), weapon));
    Leave_Pilot_Folder();
    End_Pilot_Allegro();

    std::printf("stratofire_pilot: %lu games, seed %lu, weapon %s, reaction %d frames\n", games, seed,
                Weapon_Name(weapon).c_str(), PilotTYPE::REACTION_FRAMES);
    std::fputs(Curve_Report(records).c_str(), stdout);
    std::fputs(Won_Game_Line(records).c_str(), stdout);
    return 0;
}
