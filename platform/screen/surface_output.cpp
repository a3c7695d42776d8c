#include "platform/screen/surface_output.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

class SurfaceOutputTYPE : public PictureOutputTYPE
{
public:
    // `window`: null for a surface in memory. `shown`: what is written, 32 bits a pixel:
    // the window's own surface, or a copy blitted onto it where that has another depth.
    SurfaceOutputTYPE(SDL_Window* window, SDL_Surface* shown, bool own_shown, const PicturePlaceTYPE& place)
        : myWindow(window), myShown(shown), myOwnShown(own_shown), myPlace(place)
    {
        for (int x = 0; x <= place.picture_width; ++x)
            myColumns.push_back(Scaled_Start(x, place.picture_width, place.width));
        if (place.width % place.picture_width == 0) myWhole = place.width / place.picture_width;
        SDL_FillRect(myShown, nullptr, SDL_MapRGB(myShown->format, 0, 0, 0));
        if (myWindow) myRects.push_back({0, 0, myShown->w, myShown->h});
    }
    ~SurfaceOutputTYPE() override
    {
        if (myOwnShown) SDL_FreeSurface(myShown);
    }

    // Stars change a pixel of nearly every row: the rectangle round a frame's changes is
    // nearly the whole picture, the changed tiles a tenth of it.
    bool Takes_Tiles() const override { return true; }

    void Set_Palette(const RGB* palette) override
    {
        for (int i = 0; i < PAL_SIZE; ++i)
            myColours[i] = SDL_MapRGB(myShown->format, static_cast<Uint8>(_rgb_scale_6[palette[i].r]),
                                      static_cast<Uint8>(_rgb_scale_6[palette[i].g]),
                                      static_cast<Uint8>(_rgb_scale_6[palette[i].b]));
    }

    void Send(BITMAP* shown, const PictureAreaTYPE& area) override
    {
        const int first_column = myColumns[area.x], end_column = myColumns[area.x + area.w];
        const int first_row = Row(area.y), end_row = Row(area.y + area.h);
        for (int y = area.y; y < area.y + area.h; ++y) {
            const unsigned char* from = shown->line[y] + area.x;
            Uint32* row = Line(Row(y));
            if (myWhole == 1) {
                for (int x = 0; x < area.w; ++x) row[first_column + x] = myColours[from[x]];
            } else if (myWhole > 1) {
                Uint32* to = row + first_column;
                for (int x = 0; x < area.w; ++x, to += myWhole)
                    std::fill(to, to + myWhole, myColours[from[x]]);
            } else {
                for (int x = 0; x < area.w; ++x)
                    std::fill(row + myColumns[area.x + x], row + myColumns[area.x + x + 1], myColours[from[x]]);
            }
            // The other rows of the block are the same pixels.
            for (int copy = Row(y) + 1; copy < Row(y + 1); ++copy)
                std::memcpy(Line(copy) + first_column, row + first_column,
                            static_cast<size_t>(end_column - first_column) * sizeof(Uint32));
        }
        myRects.push_back({myPlace.left + first_column, first_row, end_column - first_column, end_row - first_row});
    }

    void Present() override
    {
        if (!myWindow || myRects.empty()) {
            myRects.clear();
            return;
        }
        if (myOwnShown) {
            SDL_Surface* window_surface = SDL_GetWindowSurface(myWindow);
            for (SDL_Rect rect : myRects)
                if (window_surface) SDL_BlitSurface(myShown, &rect, window_surface, &rect);
        }
        SDL_UpdateWindowSurfaceRects(myWindow, myRects.data(), static_cast<int>(myRects.size()));
        myRects.clear();
    }

private:
    int Row(int y) const { return myPlace.top + Scaled_Start(y, myPlace.picture_height, myPlace.height); }
    // Row `row` of the surface, from the picture's first column.
    Uint32* Line(int row) const
    {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(myShown->pixels) + row * myShown->pitch) + myPlace.left;
    }

    SDL_Window* myWindow;
    SDL_Surface* myShown;
    bool myOwnShown;
    PicturePlaceTYPE myPlace;
    std::vector<int> myColumns;  // where each picture column starts on the surface, from the picture's left
    int myWhole = 0;             // the scale across where it is a whole number, else 0
    Uint32 myColours[PAL_SIZE] = {};
    std::vector<SDL_Rect> myRects;  // written since the last Present
};

} // namespace

std::unique_ptr<PictureOutputTYPE> Window_Surface_Output(SDL_Window* window, const PicturePlaceTYPE& place)
{
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return nullptr;
    if (surface->format->BytesPerPixel == 4) return std::make_unique<SurfaceOutputTYPE>(window, surface, false, place);
    SDL_Surface* shown = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_RGB888);
    if (!shown) return nullptr;
    return std::make_unique<SurfaceOutputTYPE>(window, shown, true, place);
}

std::unique_ptr<PictureOutputTYPE> Memory_Surface_Output(SDL_Surface* surface, const PicturePlaceTYPE& place)
{
    return std::make_unique<SurfaceOutputTYPE>(nullptr, surface, false, place);
}
