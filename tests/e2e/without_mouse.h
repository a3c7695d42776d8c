#ifndef STRATOFIRE_TESTS_E2E_WITHOUT_MOUSE_H
#define STRATOFIRE_TESTS_E2E_WITHOUT_MOUSE_H

// The real game played without touching the mouse: with the keys, or with pads
// (tests/e2e/event_pad.h) pressed and leant until the screen shows what they did.

#include <functional>
#include <string>

#include "tests/e2e/event_pad.h"
#include "tests/e2e/harness.h"

namespace without_mouse {

using namespace layout;

const int WEAPON_X = 549;                 // the weapon's name in the info bar

class WithoutMouse : public PlayedGame {
protected:
    void SetUp() override
    {
        PlayedGame::SetUp();
        options_bank_ = Load_Bank(Game_Folder(), "images/oimages.dat");
    }

    // Starts the game with the pointer where the library puts it until the mouse moves, the
    // middle of the picture (over no item), and waits for the menu, Play lit as it comes up:
    // nothing touches the mouse.
    void Start_At_Menu(const GameLaunch& launch)
    {
        Move_Mouse(320, 240);
        Start_Game(launch);
        ASSERT_TRUE(Wait_For_Window(20000ms)) << Game_Output();
        ASSERT_TRUE(Wait_For([&](const Screenshot& shot) { return Menu_Shows(shot, 1); }, 20000ms))
            << Describe_Menu(Last(), 1);
    }

    std::function<bool(const Screenshot&)> Menu_Lit(int item)
    {
        return [this, item](const Screenshot& shot) { return Menu_Shows(shot, item); };
    }
    // The menu's picture has gone dark: the menu is left.
    std::function<bool(const Screenshot&)> Menu_Gone()
    {
        return [](const Screenshot& shot) { return shot.Brightness(Rect{MENU_PICTURE_X, 60, 260, 220}) < 20.0; };
    }
    // The options screen with button `lit` (0: none) and the music volume. (The pointer,
    // in the middle, covers the sound effects volume.)
    bool Options_Show(const Screenshot& shot, int lit, const std::string& music)
    {
        SpriteMatch column = Match_Sprite(shot, options_bank_.images.at(lit), menu_bank_.palette, COLUMN_X, COLUMN_Y,
                                          Pointer_Area());
        return column.compared > 0 && column.matching == column.compared &&
               Shows_Alone(shot, VALUE_X, MUSIC_VALUE_Y, music);
    }
    bool Playing(const Screenshot& shot, const std::string& weapon)
    {
        return Shows_Text(shot, 485, INFO_Y, "Weapon:") && Shows_Text(shot, WEAPON_X, INFO_Y, weapon);
    }

    void Expect_Ends_With_Status_0(const char* after)
    {
        auto status = Game().WaitForExit(Scaled(20000ms));
        ASSERT_TRUE(status.has_value()) << "the program still runs 20 s after " << after;
        EXPECT_TRUE(status->exited && status->code == 0) << status->Describe() << "\n" << Game_Output();
    }

    bool Press_Pad(EventPad& pad, int button, const std::function<bool(const Screenshot&)>& taken,
                   Millis deadline = 10000ms)
    {
        return Press_Until([&](bool down) { pad.Button(button, down); }, taken, deadline);
    }
    // `axis` leant to one end, `way` (-1 or 1).
    bool Lean_Pad(EventPad& pad, int axis, int way, const std::function<bool(const Screenshot&)>& taken,
                  Millis deadline = 10000ms)
    {
        return Press_Until([&](bool down) { pad.Lean(axis, down ? way : 0); }, taken, deadline);
    }

    ImageBank options_bank_;
};

} // namespace without_mouse

#endif
