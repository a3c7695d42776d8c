#ifndef STRATOFIRE_PLATFORM_SCREEN_SURFACE_OUTPUT_H
#define STRATOFIRE_PLATFORM_SCREEN_SURFACE_OUTPUT_H

// The picture written by the processor into a surface of screen pixels in one pass, the
// palette and the scale together, and only the rectangles written sent on: the way for a
// machine without a hardware renderer (a software OpenGL such as llvmpipe costs many times
// as much), and for tests and benchmarks, which write into a surface in memory.

#include <memory>

#include <SDL.h>

#include "platform/screen/picture_output.h"

// Into the window's own surface, kept off OpenGL (the display starts SDL so); null when
// SDL gives none.
std::unique_ptr<PictureOutputTYPE> Window_Surface_Output(SDL_Window* window, const PicturePlaceTYPE& place);
// Into `surface` (32 bits a pixel), which stays its owner's.
std::unique_ptr<PictureOutputTYPE> Memory_Surface_Output(SDL_Surface* surface, const PicturePlaceTYPE& place);

#endif
