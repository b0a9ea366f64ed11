#pragma once
// Rasterised SVGs kept on disk, so a picture is rasterised once per size rather
// than at every start (a full-screen picture takes SDL2_image's rasteriser half
// a second). Entries are raw RGBA with a checksum and whether every pixel is
// opaque, keyed by the file's contents and the raster size, so an entry serves
// the same picture wherever it is installed; a damaged or stale entry is a
// miss, so the picture is rasterised again.
//
// Beside the user's cache a build can ship a read-only one (`baked_folder`):
// the first frames' pictures rasterised when the game was built, so even a
// first start on a machine shows them without rasterising.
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
    // An empty folder turns the cache off; `baked`, when given, is read after
    // it and never written.
    explicit PictureCache(std::string folder, std::string baked = "")
        : folder_(std::move(folder)), baked_(std::move(baked)) {}
    // The usual folder: $XDG_CACHE_HOME/rudoz/pictures, or ~/.cache/rudoz/pictures.
    static std::string default_folder();
    // The build's own pictures: share/rudoz/baked_pictures of an installed game,
    // or baked_pictures beside the program in a build tree; "" when there are none.
    static std::string baked_folder();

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
    static std::string key(const std::string& file, int width, int height);
    static std::string entry_path(const std::string& folder, const std::string& key);
    static SDL_Surface* read_entry(const std::string& path, const std::string& key, int width, int height,
                                   bool* opaque);
    static bool entry_matches(const std::string& path, const std::string& key);
    std::string folder_;
    std::string baked_;
};

}  // namespace rudoz
