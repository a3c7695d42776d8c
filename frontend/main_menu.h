#ifndef STRATOFIRE_FRONTEND_MAIN_MENU_H
#define STRATOFIRE_FRONTEND_MAIN_MENU_H

#include <functional>

#include "assets/animation.h"

// The program's home screen and outer loop: play (or resume), options, high scores and
// quit, worked with the mouse, the keys or a pad, and once a level beyond the first was
// reached a practice game from a level reached. Back (Esc, the pad's back button) asks the
// quit question too. Returns once the player has confirmed quitting. With `practice_level`
// (the command line's --level), a practice game from that level is played first, before the
// menu shows.
void Active_Menu(int practice_level = 0);

// Loads the menu's images, installs their palette as MenuPal and draws the starting picture
// into menu_buffer.
void Menu_Init(AnimationTYPE& menu_images);

// Copies menu_buffer to the screen.
void Display_Menu();

// What the menu plays when left alone while no game waits to be resumed
// (replay/commands/attract_demo.h): given what to do once a demo is sure to play (the menu
// fades out and its music stops), it plays one until it ends or a press ends it, and says
// whether it played any. None by default: the menu then only waits.
using MenuDemoTYPE = std::function<bool(const std::function<void()>& leave_menu)>;
void Set_Menu_Demo(MenuDemoTYPE demo);
// The seconds the menu waits, left alone, before it plays a demo; 0: never (the settings
// file's [menu] demo_after).
void Set_Menu_Demo_After(int seconds);

// What the play item runs: Run_Game by default (null restores it), or another game.
void Set_Menu_Game(void (*run_game)());

#endif
