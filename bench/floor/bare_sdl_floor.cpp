// The floor the game's start-up, memory and idle frames are measured against:
// a bare SDL2 program that opens a window, an accelerated renderer and the CJK
// font the game uses, draws one line of text and presents, then leaves (or,
// given --seconds, keeps presenting that frame at 60 frames a second).
//   bare_sdl_floor [--seconds S] [--size W H]
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    double seconds = 0;
    int width = 1280, height = 720;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) seconds = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--size") && i + 2 < argc) {
            width = std::atoi(argv[++i]);
            height = std::atoi(argv[++i]);
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) return 1;
    TTF_Font* font = TTF_OpenFontIndex("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 24 * height / 720, 2);
    if (!font) return 1;
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Thirteen yen buys nothing 十三日元", SDL_Color{255, 255, 255, 255});
    SDL_Texture* text = line ? SDL_CreateTextureFromSurface(renderer, line) : nullptr;
    const SDL_Rect at{40, 40, line ? line->w : 0, line ? line->h : 0};
    const Uint64 start = SDL_GetTicks64();
    Uint64 frames = 0;
    do {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
        }
        SDL_SetRenderDrawColor(renderer, 20, 18, 23, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, text, nullptr, &at);
        SDL_RenderPresent(renderer);
        ++frames;
        const Uint64 next = start + frames * 1000 / 60;
        const Uint64 now = SDL_GetTicks64();
        if (seconds > 0 && next > now) SDL_Delay(Uint32(next - now));
    } while (double(SDL_GetTicks64() - start) < seconds * 1000);
    // Said at once: the start-up bench times the exit from this line.
    std::printf("%llu frames\n", static_cast<unsigned long long>(frames));
    std::fflush(stdout);
    SDL_DestroyTexture(text);
    SDL_FreeSurface(line);
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
