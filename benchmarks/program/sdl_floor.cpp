// The floor the game stands on now: SDL opened as the game opens it (a window the desktop's
// size on its own surface, kept off OpenGL; the mixer at the game's rate, format and buffer)
// and then only polling its events and sleeping 16 ms, drawing nothing. Whatever this costs
// is SDL's own (its audio thread, its X connection, and the X server's part in them),
// which no game on it can go below.
#include <cstdio>

#include <SDL.h>
#include <SDL_mixer.h>

int main(int, char**)
{
    // As the game: ended by SIGTERM as any program is, the surface off OpenGL.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "sdl floor: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    // Full screen as the game makes it where no window manager runs: a borderless window
    // the desktop's size at its corner.
    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) {
        std::fprintf(stderr, "sdl floor: no desktop size: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("sdl floor", 0, 0, desktop.w, desktop.h, SDL_WINDOW_BORDERLESS);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) {
        std::fprintf(stderr, "sdl floor: cannot open the window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_ShowCursor(SDL_DISABLE);
    // Shown once, black, as a window of the game is before its first picture.
    SDL_FillRect(surface, nullptr, 0);
    SDL_UpdateWindowSurface(window);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "sdl floor: cannot open the sound device: %s\n", SDL_GetError());
        return 1;
    }
    for (;;) {  // until it is ended
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        SDL_Delay(16);
    }
}
