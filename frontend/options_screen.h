#ifndef STRATOFIRE_FRONTEND_OPTIONS_SCREEN_H
#define STRATOFIRE_FRONTEND_OPTIONS_SCREEN_H

// The options screen: the sound-effect and music volumes (0 to 255), typed as a number
// into a prompt, or stepped by 16 with Left and Right (the stick, the direction pad) while
// a volume's button is lit, the click heard at the new volume; a button to restore their
// defaults and one to leave. The volumes are saved for the next run when the screen is
// left. Returns when the player leaves, with the palette faded out.
void Display_Options();


#endif
