#ifndef STRATOFIRE_PLATFORM_SCREEN_TEXTURE_OUTPUT_H
#define STRATOFIRE_PLATFORM_SCREEN_TEXTURE_OUTPUT_H

// The picture in a texture of its own size, scaled by the graphics card and presented in
// step with the monitor (vertical sync): the way for a machine with a hardware renderer.

#include <memory>
#include <string>

#include <SDL.h>

#include "platform/screen/picture_output.h"

// A renderer on the graphics card, waiting for the monitor; null where the machine has
// none, or, unless `forced`, where its only OpenGL is drawn by the processor (llvmpipe and
// the like). What was found is in `why`.
SDL_Renderer* Hardware_Renderer(SDL_Window* window, bool forced, std::string& why);

// Null when the renderer cannot make the texture.
std::unique_ptr<PictureOutputTYPE> Texture_Output(SDL_Renderer* renderer, const PicturePlaceTYPE& place);

#endif
