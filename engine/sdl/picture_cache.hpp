#pragma once
// Rasterised SVGs kept on disk, so a picture is rasterised once per size rather
// than at every start (a full-screen picture takes SDL2_image's rasteriser half
// a second). Entries are raw RGBA with a checksum and whether every pixel is
// opaque, keyed by the file, its size and time stamp, and the raster size; a
// damaged or stale entry is a miss, so the picture is rasterised again.
#include <SDL.h>

#include <cstdint>
#include <string>

namespace rudoz {

// Whether every pixel of an RGBA32 surface is opaque, and a checksum of its pixels.
struct PixelSummary {
    bool opaque = true;
    uint64_t checksum = 0;
};
PixelSummary summarise_pixels(SDL_Surface* rgba32);

class PictureCache {
public:
    // An empty folder turns the cache off.
    explicit PictureCache(std::string folder) : folder_(std::move(folder)) {}
    // The usual folder: $XDG_CACHE_HOME/rudoz/pictures, or ~/.cache/rudoz/pictures.
    static std::string default_folder();

    // A new RGBA32 surface, or null on a miss; `opaque` tells whether every
    // pixel is. Safe to call from several threads.
    SDL_Surface* load(const std::string& file, int width, int height, bool* opaque = nullptr) const;
    // Whether an entry for the file at that size is there (its pixels unread).
    bool has(const std::string& file, int width, int height) const;
    // Stores an RGBA32 surface (written to a temporary file, then renamed);
    // failures only cost speed. Safe to call from several threads.
    void store(const std::string& file, int width, int height, SDL_Surface* surface) const;
    bool enabled() const { return !folder_.empty(); }

private:
    std::string key(const std::string& file, int width, int height) const;
    std::string entry_path(const std::string& key) const;
    std::string folder_;
};

}  // namespace rudoz
