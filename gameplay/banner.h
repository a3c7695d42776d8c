#ifndef STRATOFIRE_GAMEPLAY_BANNER_H
#define STRATOFIRE_GAMEPLAY_BANNER_H

// The words that stand over the last frame of a game ("Game Over", the victory), straight on
// the screen: each line centred on x 320 from `first_y` down, 8 pixels apart, on a black band
// a line higher and lower than they are and two characters wider each side than the
// longest, so that no ship or shot frozen there touches them. An empty line is a gap.

#include <string>
#include <vector>

void Show_Banner(const std::vector<std::string>& lines, int first_y);

#endif
