// The pilot's own behaviour: what it does about a shot aimed at it and an attacker in its
// column, on small made-up scenes; that a game it plays depends on its seed alone; and the
// won-game line of its report.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/game_fixture.h"
#include "tools/pilot/curve_report.h"
#include "tools/pilot/pilot.h"
#include "tools/pilot/pilot_game.h"

namespace {

const int PLANE_Y = 407;

struct ShotCase
{
    const char* name;
    int offset;     // the shot's x relative to the plane's left edge
    int start_y;    // where it is first seen
    int fall;       // pixels per frame
};

void PrintTo(const ShotCase& c, std::ostream* os)
{
    *os << c.name;
}

// Plays a falling shot against the pilot frame by frame, moving the plane as its keys say;
// true if the shot ever overlaps the plane.
bool Shot_Hits(const ShotCase& c, int plane_x = 287)
{
    PilotTYPE pilot(plasma);
    for (int frame = 0; frame < 60; ++frame) {
        SceneTYPE scene;
        scene.plane_x = plane_x;
        scene.plane_y = PLANE_Y;
        const int shot_y = c.start_y + c.fall * frame;
        if (shot_y < 480) scene.shots.push_back({287 + c.offset, shot_y, 4, 10, c.fall, 10});
        if (shot_y < PLANE_Y + 48 && PLANE_Y < shot_y + 10 && plane_x < 287 + c.offset + 4 &&
            287 + c.offset < plane_x + 64)
            return true;
        const PilotKeysTYPE keys = pilot.Next_Keys(scene);
        if (keys.left && !keys.right && plane_x >= 0) plane_x -= 9;
        if (keys.right && !keys.left && plane_x <= 565) plane_x += 9;
    }
    return false;
}

class PilotDodges : public ::testing::TestWithParam<ShotCase>
{
};

TEST_P(PilotDodges, AShotAimedAtIt)
{
    EXPECT_FALSE(Shot_Hits(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Shots, PilotDodges,
                         ::testing::Values(ShotCase{"LeftWing", 2, 0, 10}, ShotCase{"Middle", 30, 0, 10},
                                           ShotCase{"RightWing", 58, 0, 10}, ShotCase{"FastMinigun", 30, -20, 15},
                                           ShotCase{"SlowTorpedo", 20, 100, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PilotDodges, NothingItCannotHaveSeenYet)
{
    // The same shot, so close that it lands before the reaction time has passed.
    EXPECT_TRUE(Shot_Hits({"TooClose", 30, PLANE_Y - 50, 10}));
}

struct ShipCase
{
    const char* name;
    int x, y;        // the attacker, a scout (64 by 42), with the plane at x 287, y 407
    int frames;      // frames it has been on the screen
    bool fires;
};

void PrintTo(const ShipCase& c, std::ostream* os)
{
    *os << c.name;
}

class PilotFires : public ::testing::TestWithParam<ShipCase>
{
};

// An attacker that hangs still: the pilot fires if it is in the column its shots fly up.
TEST_P(PilotFires, AtAnAttackerInItsColumn)
{
    const ShipCase& c = GetParam();
    PilotTYPE pilot(plasma);
    SceneTYPE scene;
    scene.plane_x = 287;
    scene.plane_y = PLANE_Y;
    scene.ships.push_back({1, c.x, c.y, 64, 42, 10});
    PilotKeysTYPE keys;
    for (int frame = 0; frame < c.frames; ++frame) keys = pilot.Next_Keys(scene);
    EXPECT_EQ(keys.fire, c.fires);
}

INSTANTIATE_TEST_SUITE_P(
    Ships, PilotFires,
    ::testing::Values(ShipCase{"Overhead", 260, 100, 20, true},         // spans 260..323, the column 304..307
                      ShipCase{"JustReachingTheColumn", 241, 100, 20, true},
                      ShipCase{"JustPastTheColumn", 240, 100, 20, false},
                      ShipCase{"FarToOneSide", 20, 100, 20, false},
                      ShipCase{"NotYetSeen", 260, 100, PilotTYPE::REACTION_FRAMES, false},
                      ShipCase{"BesideThePlaneNotAbove", 260, 380, 20, false}),
    [](const auto& info) { return std::string(info.param.name); });

bool Same_Record(const GameRecordTYPE& a, const GameRecordTYPE& b)
{
    if (a.frames != b.frames || a.finished != b.finished) return false;
    for (size_t level = 0; level < a.levels.size(); ++level) {
        const LevelRecordTYPE& x = a.levels[level];
        const LevelRecordTYPE& y = b.levels[level];
        if (x.reached != y.reached || x.cleared != y.cleared || x.lives_lost != y.lives_lost ||
            x.frames_to_clear != y.frames_to_clear)
            return false;
    }
    return true;
}

// Six small levels: a game is over in a few thousand frames.
TEST(PilotGames, TheSameSeedPlaysTheSameGame)
{
    const std::filesystem::path old_dir = std::filesystem::current_path();
    Start_Pilot_Allegro();
    GameFolder folder;
    folder.Write_Levels({"3 0 0 1 0 0 0", "3 1 0 0 0 1 0", "3 2 0 1 0 0 0", "3 2 0 3 0 1 0", "4 3 0 2 0 1 0 0 0",
                         "4 3 0 3 0 2 0 2 0"});
    ASSERT_TRUE(Enter_Pilot_Folder(folder.Path("")));

    const GameRecordTYPE first = Play_Pilot_Game(7, torpedo);
    const GameRecordTYPE other_seed = Play_Pilot_Game(8, torpedo);
    const GameRecordTYPE again = Play_Pilot_Game(7, torpedo);
    Leave_Pilot_Folder();
    std::filesystem::current_path(old_dir);

    EXPECT_TRUE(first.finished);
    EXPECT_TRUE(first.levels[0].reached);
    EXPECT_GT(first.frames, 100);
    EXPECT_TRUE(Same_Record(first, again)) << "a game in between changed what the seed plays";
    EXPECT_FALSE(Same_Record(first, other_seed)) << "another seed played the very same game";
}

// A game that ended after `frames` frames, won (the last level cleared) or not.
GameRecordTYPE Game_Of(int frames, bool won)
{
    GameRecordTYPE game;
    game.frames = frames;
    for (LevelRecordTYPE& level : game.levels) level.reached = level.cleared = true;
    game.levels[NUM_LEVELS - 1].cleared = won;
    return game;
}

struct WonCase
{
    const char* name;
    std::vector<GameRecordTYPE> games;
    const char* line;
};

void PrintTo(const WonCase& c, std::ostream* os)
{
    *os << c.name;
}

class WonGameLine : public ::testing::TestWithParam<WonCase>
{
};

TEST_P(WonGameLine, CountsOnlyTheGamesThatClearedTheLastLevel)
{
    EXPECT_EQ(Won_Game_Line(GetParam().games), GetParam().line);
}

// 6250 frames are 100 s. Lost games, however long, stay out of the median.
INSTANTIATE_TEST_SUITE_P(
    Games, WonGameLine,
    ::testing::Values(WonCase{"NoneOfSeveral", {Game_Of(9000, false), Game_Of(300, false)}, "won game: none of 2 games was won\n"},
                      WonCase{"NoneOfOne", {Game_Of(9000, false)}, "won game: none of 1 game was won\n"},
                      WonCase{"OneWin", {Game_Of(20000, false), Game_Of(6250, true)}, "won game: median 100.0 s over 1 win\n"},
                      WonCase{"EvenCountTakesTheMiddleTwo", {Game_Of(7000, true), Game_Of(6000, true)},
                              "won game: median 104.0 s over 2 wins\n"},
                      WonCase{"OddCountUnsorted",
                              {Game_Of(9000, true), Game_Of(6000, true), Game_Of(225000, false), Game_Of(7500, true)},
                              "won game: median 120.0 s over 3 wins\n"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
