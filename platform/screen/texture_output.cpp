/*
 * Puts the game's 8-bit picture on screen through an SDL renderer. Hardware_Renderer first picks a
 * renderer and turns down an OpenGL that Software_OpenGL finds running on the processor, unless
 * the player forced it. Texture_Output makes a streaming texture the picture's own size. Send
 * writes the changed areas into that texture through the palette. Present then stretches the whole
 * texture onto the place given in PicturePlaceTYPE, leaving the rest of the window black.
 */
#include "platform/screen/texture_output.h"

#include <cstring>
#include <string>

namespace {

class TextureOutputTYPE : public PictureOutputTYPE
{
public:
    // Owns the texture and the pixel format and frees both; the renderer stays its caller's.
    TextureOutputTYPE(SDL_Renderer* renderer, SDL_Texture* texture, const PicturePlaceTYPE& place)
        : myRenderer(renderer), myTexture(texture), myPlace(place), myFormat(SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888))
    {
    }
    ~TextureOutputTYPE() override
    {
        SDL_DestroyTexture(myTexture);
        SDL_FreeFormat(myFormat);
    }

    // A lock of the texture gives pixels to write, not the old ones: one rectangle, written whole.
    bool Takes_Tiles() const override { return false; }

    // _rgb_scale_6 widens the palette's 6-bit components to 8 bits before they are mapped to
    // ARGB8888.
    void Set_Palette(const RGB* palette) override
    {
        for (int i = 0; i < PAL_SIZE; ++i)
            myColours[i] = SDL_MapRGB(myFormat, static_cast<Uint8>(_rgb_scale_6[palette[i].r]),
                                      static_cast<Uint8>(_rgb_scale_6[palette[i].g]),
                                      static_cast<Uint8>(_rgb_scale_6[palette[i].b]));
    }

    // The area is in picture pixels, the same as texture pixels, because the texture is the
    // picture's size. If the lock fails, that area is dropped for this frame.
    void Send(BITMAP* shown, const PictureAreaTYPE& area) override
    {
        const SDL_Rect rect{area.x, area.y, area.w, area.h};
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(myTexture, &rect, &pixels, &pitch) != 0) return;
        for (int y = 0; y < area.h; ++y) {
            const unsigned char* from = shown->line[area.y + y] + area.x;
            // The pitch may exceed area.w * 4, so rows are stepped by bytes.
            Uint32* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
            for (int x = 0; x < area.w; ++x) to[x] = myColours[from[x]];
        }
        SDL_UnlockTexture(myTexture);
    }

    // The whole window is cleared and redrawn on every call; the renderer does the scaling.
    void Present() override
    {
        const SDL_Rect place{myPlace.left, myPlace.top, myPlace.width, myPlace.height};
        SDL_SetRenderDrawColor(myRenderer, 0, 0, 0, 255);
        SDL_RenderClear(myRenderer);
        SDL_RenderCopy(myRenderer, myTexture, nullptr, &place);
        SDL_RenderPresent(myRenderer);
    }

private:
    SDL_Renderer* myRenderer;
    SDL_Texture* myTexture;
    PicturePlaceTYPE myPlace;
    SDL_PixelFormat* myFormat;
    Uint32 myColours[PAL_SIZE] = {};
};

// The renderer's OpenGL, where it is drawn by the processor: its name, else empty.
std::string Software_OpenGL(const SDL_RendererInfo& info)
{
    // Matches any renderer name beginning with "opengl". Other renderers never count as drawn by
    // the processor.
    if (std::strncmp(info.name, "opengl", 6) != 0) return "";
    using GetString = const unsigned char* (*)(unsigned);
    const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned GL_RENDERER_NAME = 0x1F01;
    const unsigned char* name = get_string ? get_string(GL_RENDERER_NAME) : nullptr;
    if (!name) return "";
    const std::string renderer = reinterpret_cast<const char*>(name);
    for (const char* drawn_by_processor : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (renderer.find(drawn_by_processor) != std::string::npos) return renderer;
    return "";
}

} // namespace

// `why` is always set: SDL's error when no renderer is made, the reason when a processor-drawn
// OpenGL is turned down, otherwise the renderer's name. A forced call keeps the renderer even on
// llvmpipe.
SDL_Renderer* Hardware_Renderer(SDL_Window* window, bool forced, std::string& why)
{
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        why = SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    const std::string software = Software_OpenGL(info);
    if (!software.empty() && !forced) {
        why = "the only OpenGL is " + software + ", drawn by the processor";
        SDL_DestroyRenderer(renderer);
        return nullptr;
    }
    why = software.empty() ? info.name : std::string(info.name) + " on " + software;
    return renderer;
}

std::unique_ptr<PictureOutputTYPE> Texture_Output(SDL_Renderer* renderer, const PicturePlaceTYPE& place)
{
    // The hint is read when the texture is created, so it has to come first for the blocks to stay
    // sharp.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                             place.picture_width, place.picture_height);
    if (!texture) return nullptr;
    return std::make_unique<TextureOutputTYPE>(renderer, texture, place);
}
