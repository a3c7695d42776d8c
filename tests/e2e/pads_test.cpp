// Pads through SDL's own driver on the installed game, as a player's system has it: a pad
// plugged in once the menu shows is used at once and a second one plays beside it; a pad
// unplugged in play leaves for the menu, Play resuming it, and the replay still verifies;
// a pad SDL does not know plays through a line of the player's gamecontrollerdb.txt, and
// a joystick without one as a plain joystick; a [joystick] binding by number still works.
// And on the built game: a hit rumbles the pad, a destruction longer, and a pad flooding
// its device costs nothing.

#include <filesystem>
#include <thread>

#include "tests/e2e/event_pad.h"
#include "tests/e2e/installed_game.h"
#include "tests/e2e/without_mouse.h"

using namespace layout;
namespace fs = std::filesystem;

namespace {

class InstalledPads : public without_mouse::WithoutMouse {
protected:
    // The installed game, started from a folder of its own; its stand-in /dev/input ready.
    GameLaunch Installed_Launch()
    {
        const std::string prefix = Scratch_Folder() + "/prefix";
        Install_Build(prefix, Scratch_Folder() + "/install.log");
        GameLaunch launch;
        launch.executable = Installed_Program(prefix);
        launch.folder = Scratch_Folder() + "/elsewhere";
        fs::create_directories(launch.folder);
        pads_ = std::make_unique<PadFolder>(Scratch_Folder() + "/input", launch);
        return launch;
    }
    std::string Config_File(const std::string& name) const { return Home_Folder() + "/.config/stratofire/" + name; }
    std::function<bool(const Screenshot&)> Plays()
    {
        return [this](const Screenshot& shot) { return Playing(shot, "laser"); };
    }

    std::unique_ptr<PadFolder> pads_;
};

TEST_F(InstalledPads, APadPluggedInAtTheMenuIsUsedAtOnceAndASecondOnePlaysBesideIt)
{
    GameLaunch launch = Installed_Launch();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(Start_At_Menu(launch));

    EventPad first(*pads_, 0);
    ASSERT_TRUE(Press_Pad(first, BTN_A, Menu_Gone())) << "A on a pad plugged in at the menu did not play";
    ASSERT_TRUE(Wait_For(Plays(), 20000ms)) << "no play";
    EventPad second(*pads_, 1);
    ASSERT_TRUE(Press_Pad(second, BTN_START, Menu_Lit(1))) << "Start on a second pad did not leave for the menu";
    ASSERT_TRUE(Press_Pad(first, BTN_A, Menu_Gone())) << "A on the first pad did not resume the game";
    ASSERT_TRUE(Wait_For(Plays(), 20000ms));
    EXPECT_TRUE(Game().Running());
}

// The unplug is an action of its frame, so the game's replay holds it and verifies.
TEST_F(InstalledPads, APadUnpluggedInPlayLeavesForTheMenuPlayResumesItAndTheReplayVerifies)
{
    GameLaunch launch = Installed_Launch();
    ASSERT_FALSE(HasFatalFailure());
    launch.exit_checked = true;
    EventPad pad(*pads_, 0);
    ASSERT_NO_FATAL_FAILURE(Start_At_Menu(launch));
    ASSERT_TRUE(Press_Pad(pad, BTN_A, Menu_Gone()));
    ASSERT_TRUE(Wait_For(Plays(), 20000ms)) << "no play";
    pad.Lean(ABS_X, -1);  // the plane steering as the pad goes: it must not fly on
    pad.Unplug();
    ASSERT_TRUE(Wait_For(Menu_Lit(1), 10000ms)) << "the game did not leave for the menu with Play lit";
    ASSERT_TRUE(Hold_Key("Return", Menu_Gone())) << "Enter did not resume the game";
    ASSERT_TRUE(Wait_For(Plays(), 20000ms));
    ASSERT_TRUE(Hold_Key("Escape", Menu_Lit(1)));
    ASSERT_TRUE(Hold_Key("Up", Menu_Lit(4)));
    ASSERT_TRUE(Hold_Key("Return", [](const Screenshot& shot) { return Confirm_Shows(shot, "Quit?"); }));
    ASSERT_TRUE(Hold_Key("Return", [](const Screenshot& shot) { return !Confirm_Shows(shot, "Quit?"); }));
    ASSERT_NO_FATAL_FAILURE(Expect_Ends_With_Status_0("Enter on Yes"));

    GameLaunch verify = launch;
    verify.arguments = {"--replay", Home_Folder() + "/.local/share/stratofire/replays/last.sfr", "--verify"};
    ProcessOptions options = Launch_Options(verify, "verify.log");
    const ExitStatus status = Run_To_End(options, Scaled(60000ms));
    const std::string said = Read_File(options.output_file);
    EXPECT_TRUE(status.exited && status.code == 0) << status.Describe() << "\n" << said;
    EXPECT_NE(said.find(": matches\n"), std::string::npos) << said;
}

// The player's mapping file: its comment passes, its bad line is named with its place, and
// its line for the unknown joystick makes that a pad whose second button is A. Beside it a
// joystick with no mapping plays with its first stick and its buttons 0 (A) and 1 (B).
TEST_F(InstalledPads, AnUnknownPadPlaysThroughThePlayersMappingLineAndOneWithoutAsAPlainJoystick)
{
    GameLaunch launch = Installed_Launch();
    ASSERT_FALSE(HasFatalFailure());
    const std::string mappings = Config_File("gamecontrollerdb.txt");
    fs::create_directories(fs::path(mappings).parent_path());
    Write_File(mappings, "# my pads\n"
                         "nonsense\n"
                         "03000000091200005e5f000000000000,Stratofire test joystick,a:b1,b:b0,x:b2,y:b3,"
                         "leftx:a0,lefty:a1,dpup:h0.1,dpdown:h0.4,dpleft:h0.8,dpright:h0.2,platform:Linux,\n");
    EventPad mapped(*pads_, 0, EventPad::UNKNOWN_JOYSTICK, 0x5f5e);
    EventPad plain(*pads_, 1, EventPad::UNKNOWN_JOYSTICK, 0x5f5d);
    ASSERT_NO_FATAL_FAILURE(Start_At_Menu(launch));
    EXPECT_NE(Game_Output().find("stratofire: " + mappings + ":2: not a pad mapping SDL takes ("), std::string::npos)
        << Game_Output();

    ASSERT_TRUE(Lean_Pad(plain, ABS_Y, -1, Menu_Lit(4))) << "the plain joystick's stick did not go round to Quit";
    ASSERT_TRUE(Lean_Pad(plain, ABS_Y, 1, Menu_Lit(1))) << "the plain joystick's stick did not come back to Play";
    ASSERT_TRUE(Press_Pad(mapped, EventPad::JOYSTICK_BUTTONS[1], Menu_Gone()))
        << "the mapped pad's second button, its A, did not play";
    ASSERT_TRUE(Wait_For(Plays(), 20000ms)) << "no play";
    ASSERT_TRUE(Press_Pad(plain, EventPad::JOYSTICK_BUTTONS[1], Menu_Lit(1)))
        << "the plain joystick's button 1, its B, did not leave for the menu";
    ASSERT_TRUE(Press_Pad(plain, EventPad::JOYSTICK_BUTTONS[0], Menu_Gone()))
        << "the plain joystick's button 0, its A, did not resume the game";
    EXPECT_TRUE(Wait_For(Plays(), 20000ms));
}

// A settings file of before: choose on the pad's button 3 (Y on this pad, as jstest counts),
// read as then, with one line saying how to write it now.
TEST_F(InstalledPads, ANumberedJoystickBindingStillWorksAndSaysHowToNameItNow)
{
    GameLaunch launch = Installed_Launch();
    ASSERT_FALSE(HasFatalFailure());
    const std::string settings = Config_File("stratofire.cfg");
    fs::create_directories(fs::path(settings).parent_path());
    Write_File(settings, "[joystick]\nchoose = 3\n");
    EventPad pad(*pads_, 0);
    ASSERT_NO_FATAL_FAILURE(Start_At_Menu(launch));
    EXPECT_NE(Game_Output().find("stratofire: " + settings + ":2: [joystick] names the pad's buttons by number"),
              std::string::npos)
        << Game_Output();
    ASSERT_TRUE(Press_Pad(pad, BTN_Y, Menu_Gone())) << "the pad's button 3 did not choose Play";
    EXPECT_TRUE(Wait_For(Plays(), 20000ms));
}

class PadRumble : public without_mouse::WithoutMouse {};

// Rumble as SDL asks the device for it: on the deadly levels the plane is hit (half the
// setting's strength, stopped 150 ms on) and destroyed (the setting's strength, 600 ms).
TEST_F(PadRumble, AHitRumblesThePadShortlyAndADestructionLonger)
{
    Use_Deadly_Levels();
    GameLaunch launch;
    const PadFolder pads(Scratch_Folder() + "/input", launch);
    EventPad pad(pads, 0);
    ASSERT_NO_FATAL_FAILURE(Start_At_Menu(launch));
    ASSERT_TRUE(Press_Pad(pad, BTN_A, Menu_Gone()));
    const std::string game_over = "Game Over";
    ASSERT_TRUE(Wait_For([&](const Screenshot& shot) { return Shows_Text(shot, Centred_Left(320, game_over), 240, game_over); },
                         90000ms))
        << "no \"Game Over\"";

    // Each rumble and how long it lasted: until SDL stopped it, or the next began.
    const std::vector<PadFolder::RumbleTYPE> rumbles = pads.Rumbles();
    bool hit = false, destroyed = false;
    for (std::size_t i = 0; i + 1 < rumbles.size(); ++i) {
        EXPECT_EQ(rumbles[i].pad, "event0");
        const long lasted = rumbles[i + 1].ms - rumbles[i].ms;
        const bool stopped = rumbles[i + 1].strength == 0;
        if (rumbles[i].strength == 65535 * 50 / 100 / 2 && stopped && lasted >= 140) hit = true;
        if (rumbles[i].strength == 65535 * 50 / 100 && stopped && lasted >= 590) destroyed = true;
        EXPECT_TRUE(rumbles[i].strength == 0 || rumbles[i].strength == 16383 || rumbles[i].strength == 32767)
            << rumbles[i].strength;
    }
    EXPECT_TRUE(hit) << rumbles.size() << " rumbles, no hit's";
    EXPECT_TRUE(destroyed) << rumbles.size() << " rumbles, no destruction's";
}

class PadFlood : public without_mouse::WithoutMouse {};

// A pad that floods its device with events, a right stick shaking hundreds of times a
// frame, costs nothing: the menu still answers its A at once, and play goes on.
TEST_F(PadFlood, HundredsOfEventsAFrameCostNothing)
{
    GameLaunch launch;
    const PadFolder pads(Scratch_Folder() + "/input", launch);
    EventPad pad(pads, 0);
    ASSERT_NO_FATAL_FAILURE(Start_At_Menu(launch));
    auto flood = [&pad] {
        for (int i = 0; i < 1200; ++i) pad.Axis(ABS_RX, i % 2 ? EventPad::FULL : -EventPad::FULL);
        pad.Axis(ABS_RX, 0);
    };
    flood();
    ASSERT_TRUE(Press_Pad(pad, BTN_A, Menu_Gone(), 5000ms)) << "A after a flood did not play";
    ASSERT_TRUE(Wait_For([&](const Screenshot& shot) { return Playing(shot, "laser"); }, 20000ms));
    for (int round = 0; round < 3; ++round) {
        flood();
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(Press_Pad(pad, BTN_START, Menu_Lit(1), 5000ms)) << "Start after a flood did not leave for the menu";
    EXPECT_TRUE(Game().Running());
}

} // namespace
