#ifndef STRATOFIRE_PLATFORM_SCREEN_POINTER_MAPPING_H
#define STRATOFIRE_PLATFORM_SCREEN_POINTER_MAPPING_H

// The game reads the pointer from the library's mouse_x and mouse_y and draws it over its
// 640x480 pictures there (display.h), so with a scaled picture the library's own position
// must be in picture pixels. Allegro's X11 mouse driver hands every motion to
// one hook as the step from its last position to where the X pointer is; this puts itself
// in that hook and turns the X pointer's place on the screen into the picture pixel under
// it (clamped to the picture), so clicks land on the scaled buttons they are over.

// The picture of picture_w x picture_h pixels is width x height on the screen from (left,
// top), its pixels the blocks of the scaled copy. Call after install_mouse; does nothing on
// a system without the X11 driver.
void Point_In_Picture(int picture_w, int picture_h, int width, int height, int left, int top);

// The picture pixel whose block holds the screen pixel `screen_at` (one axis) when the
// picture's `size` pixels take `scaled_size` screen pixels from `start`; within 0..size-1.
int Picture_Coordinate(int screen_at, int start, int scaled_size, int size);

#endif
