#ifndef STRATOFIRE_FRONTEND_OPTIONS_SCREEN_H
#define STRATOFIRE_FRONTEND_OPTIONS_SCREEN_H

// The options screen: the sound-effect and music volumes (0 to 255), a button to restore
// their defaults and one to leave. The volumes are saved for the next run when the screen
// is left. Returns when the player leaves, with the palette faded out.
void Display_Options();

// "images/oimages.dat": the button column with no button lit, then with each of the four
// lit, then the side picture.
constexpr int OPTIONS_PICTURE_IMAGE = 5;
constexpr int OPTIONS_IMAGES_NEEDED = OPTIONS_PICTURE_IMAGE + 1;

#endif
