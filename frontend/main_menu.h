#ifndef STRATOFIRE_FRONTEND_MAIN_MENU_H
#define STRATOFIRE_FRONTEND_MAIN_MENU_H

#include "assets/animation.h"

// The program's home screen and outer loop: play (or resume), options, high scores and
// quit, worked with the mouse, the keys or a pad. Returns once the player has confirmed
// quitting.
void Active_Menu();

// Loads the menu's images, installs their palette as MenuPal and draws the starting picture
// into menu_buffer.
void Menu_Init(AnimationTYPE& menu_images);

// Copies menu_buffer to the screen.
void Display_Menu();

// What the play item runs: Run_Game, unless a test puts a stand-in game here (null
// restores Run_Game). A real game needs a display and the timer.
void Set_Menu_Game(void (*run_game)());

#endif
