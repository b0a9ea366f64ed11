#include "engine/sdl/sdl_textures.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/log.hpp"

namespace rudoz {

SDL_Surface* SdlTextureLoader::load_surface(const std::string& file, Vector2 logical_size, float scale,
                                            const PictureCache* cache) {
    SDL_Surface* surf = nullptr;
    if (file.ends_with(".svg")) {
        const int w = std::max(1, int(std::lround(logical_size.x * scale)));
        const int h = std::max(1, int(std::lround(logical_size.y * scale)));
        if (cache && (surf = cache->load(file, w, h))) return surf;
        if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
            surf = IMG_LoadSizedSVG_RW(rw, w, h);
            SDL_RWclose(rw);
        }
        if (surf && cache) cache->store(file, w, h, surf);
    } else {
        surf = IMG_Load(file.c_str());
    }
    if (!surf) log_error("cannot read picture " + file + ": " + IMG_GetError());
    return surf;
}

namespace {
// Whether every pixel is opaque: such pictures (backgrounds) are drawn without
// blending, which costs much less on a software GL.
bool opaque(SDL_Surface* surf) {
    if (!surf->format->Amask) return true;
    // Pictures come as RGBA already (the rasteriser's and the cache's format); others are converted.
    SDL_Surface* rgba = surf->format->format == SDL_PIXELFORMAT_RGBA32
                            ? surf
                            : SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    bool all = true;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h && all; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
        for (int x = 0; x < rgba->w; ++x)
            if (row[x * 4 + 3] != 255) {
                all = false;
                break;
            }
    }
    SDL_UnlockSurface(rgba);
    if (rgba != surf) SDL_FreeSurface(rgba);
    return all;
}
}  // namespace

std::shared_ptr<void> SdlTextureLoader::wrap(SDL_Texture* tex, bool is_opaque) {
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, is_opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    std::weak_ptr<bool> alive = alive_;
    return std::shared_ptr<void>(tex, [alive](void* p) {
        if (alive.lock()) SDL_DestroyTexture(static_cast<SDL_Texture*>(p));
    });
}

std::shared_ptr<void> SdlTextureLoader::upload(const std::string& file, Vector2 logical_size) {
    SDL_Surface* surf = load_surface(file, logical_size, raster_scale_, &cache_);
    if (!surf) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surf);
    const bool is_opaque = opaque(surf);
    SDL_FreeSurface(surf);
    return wrap(tex, is_opaque);
}

std::shared_ptr<const Image> SdlTextureLoader::decode(const std::string& file, Vector2 logical_size) {
    SDL_Surface* surf = load_surface(file, logical_size, 1.0f, &cache_);
    if (!surf) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surf);
    if (!rgba) return nullptr;
    auto img = std::make_shared<Image>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&img->rgba[size_t(y) * size_t(rgba->w) * 4],
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch), size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

std::shared_ptr<void> SdlTextureLoader::upload_image(const Image& image) {
    if (image.empty()) return nullptr;
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surf) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surf);
    SDL_FreeSurface(surf);
    return wrap(tex, false);
}

}  // namespace rudoz
