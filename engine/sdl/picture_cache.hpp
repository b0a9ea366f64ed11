#pragma once
// Rasterised SVGs kept on disk, so a picture is rasterised once per size rather
// than at every start (a full-screen picture takes SDL2_image's rasteriser half
// a second). Entries are raw RGBA, keyed by the file, its size and time stamp,
// and the raster size; a damaged or stale entry is a miss.
#include <SDL.h>

#include <string>

namespace rudoz {

class PictureCache {
public:
    // An empty folder turns the cache off.
    explicit PictureCache(std::string folder) : folder_(std::move(folder)) {}
    // The usual folder: $XDG_CACHE_HOME/rudoz/pictures, or ~/.cache/rudoz/pictures.
    static std::string default_folder();

    // A new RGBA32 surface, or null on a miss.
    SDL_Surface* load(const std::string& file, int width, int height) const;
    // Stores a surface (written to a temporary file, then renamed); failures only cost speed.
    void store(const std::string& file, int width, int height, SDL_Surface* surface) const;
    bool enabled() const { return !folder_.empty(); }

private:
    std::string key(const std::string& file, int width, int height) const;
    std::string entry_path(const std::string& key) const;
    std::string folder_;
};

}  // namespace rudoz
