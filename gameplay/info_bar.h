#ifndef STRATOFIRE_GAMEPLAY_INFO_BAR_H
#define STRATOFIRE_GAMEPLAY_INFO_BAR_H

// The line at the foot of the game screen: score, lives, health and weapon of
// `plane_object`, drawn into `buffer` on an opaque background of colour 0.
void Display_Info_Bar();

// "Game Over" is shown over the last frame of play, whose bar still counts the life just
// lost: the plane's lives now are shown over the `lives_shown` there, straight on the screen.
void Show_Final_Lives(int lives_shown);

#endif
