#ifndef STRATOFIRE_PLATFORM_SCREEN_PICTURE_WAY_H
#define STRATOFIRE_PLATFORM_SCREEN_PICTURE_WAY_H

// The way the picture reaches the window (display.h): the machine's best (the graphics
// card where one draws, else the processor), or either forced by the player.
enum class PictureWayEnum { best, graphics_card, processor };

#endif
