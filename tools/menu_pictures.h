#ifndef STRATOFIRE_TOOLS_MENU_PICTURES_H
#define STRATOFIRE_TOOLS_MENU_PICTURES_H

#include <vector>

#include "tools/canvas.h"

namespace content {

// images/menu.dat: the menu picture (drawn at 70, 0), the same with play, options, high
// scores or quit lit, and the controls card drawn at (325, 335).
std::vector<Canvas> Menu_Pictures();

// The menu's four items on the screen, left, top, right, bottom inclusive: where the game
// looks for the pointer. The buttons are drawn inside these.
struct Hot_Rect {
    int left, top, right, bottom;
};
const Hot_Rect* Menu_Items();  // four entries
constexpr int MENU_X = 70, MENU_Y = 0;

}

#endif
