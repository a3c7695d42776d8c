#ifndef STRATOFIRE_GAMEPLAY_INFO_BAR_H
#define STRATOFIRE_GAMEPLAY_INFO_BAR_H

// The line at the foot of the game screen: score, lives, health and weapon of
// `plane_object`, drawn into `buffer` on an opaque background of colour 0.
void Display_Info_Bar();

#endif
