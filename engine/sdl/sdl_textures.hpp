#pragma once
// Loads pictures with SDL2_image: SVGs rasterised at the window's scale (so they
// stay crisp on a large window), PNGs as they are. Pictures asked for together
// are read and rasterised on several threads; only making the GPU textures is
// left to the main thread.
#include <SDL.h>

#include <memory>

#include "engine/render/texture.hpp"
#include "engine/sdl/picture_cache.hpp"

namespace rudoz {

class SdlTextureLoader : public TextureLoader {
public:
    // `alive` is the renderer's life token: textures outliving it are not freed twice.
    // `baked_folder` is the build's read-only picture cache, read after `cache_folder`.
    SdlTextureLoader(SDL_Renderer* renderer, std::weak_ptr<bool> alive, float raster_scale,
                     std::string cache_folder = "", std::string baked_folder = "")
        : renderer_(renderer),
          alive_(std::move(alive)),
          raster_scale_(raster_scale),
          cache_(std::move(cache_folder), std::move(baked_folder)) {}

    std::shared_ptr<void> upload(const std::string& file, Vector2 logical_size) override;
    std::vector<std::shared_ptr<void>> upload_many(const std::vector<PictureFile>& files) override;
    // SVGs not in the picture cache yet are rasterised into it by background
    // threads, which never hold the game up, not even as it quits.
    void warm(const std::vector<PictureFile>& files) override;
    std::shared_ptr<const Image> decode(const std::string& file, Vector2 logical_size) override;
    std::shared_ptr<void> upload_image(const Image& image) override;

    // A picture file as an RGBA32 surface at `scale` times its logical size (SVG)
    // or its own size (PNG); null on failure, with the reason in `error`. Safe to
    // call from several threads. `opaque`, when given, tells whether every pixel is.
    static SDL_Surface* load_surface(const std::string& file, Vector2 logical_size, float scale,
                                     const PictureCache* cache, std::string& error, bool* opaque = nullptr);

private:
    std::shared_ptr<void> wrap(SDL_Texture* tex, bool is_opaque);
    SDL_Renderer* renderer_;
    std::weak_ptr<bool> alive_;
    float raster_scale_;
    PictureCache cache_;
};

}  // namespace rudoz
