#pragma once
// Pictures addressed by a stable asset path without extension ("ui/button_normal"
// is assets/ui/button_normal.svg or .png). A missing file gives a labelled
// placeholder, logged once, so a missing picture never stops the game.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/image.hpp"
#include "engine/resource_paths.hpp"
#include "engine/math.hpp"

namespace rudoz {

struct Texture {
    std::string path;          // the asset path it was asked by
    Vector2 size;                 // logical size (an SVG's viewBox, a PNG's pixels)
    bool placeholder = false;  // the file is missing or unreadable
    std::shared_ptr<void> gpu; // the drawing backend's copy, when a window exists
};
using TextureRef = std::shared_ptr<const Texture>;

// The drawing backend's half: turns files into GPU textures and CPU images.
class TextureLoader {
public:
    virtual ~TextureLoader() = default;
    virtual std::shared_ptr<void> upload(const std::string& file, Vector2 logical_size) = 0;
    virtual std::shared_ptr<const Image> decode(const std::string& file, Vector2 logical_size) = 0;
    virtual std::shared_ptr<void> upload_image(const Image& image) = 0;
};

class TextureLibrary {
public:
    static constexpr Vector2 PLACEHOLDER_SIZE{128, 128};

    TextureRef get(std::string_view path);
    // The CPU copy of a picture (for click masks); null when missing or when no
    // decoder is installed. Cached like the textures.
    std::shared_ptr<const Image> image(std::string_view path);
    // Whether the path names an existing picture file.
    bool exists(std::string_view path) const { return resolve(path).has_value(); }
    std::optional<std::string> resolve(std::string_view path) const;

    // Where pictures are found: the scene tree's asset roots (content packs laid
    // over the game), or, until one is given, the source tree's assets/ folder.
    void set_resource_paths(const ResourcePaths* paths);
    const ResourcePaths* resource_paths() const { return external_; }
    // Roots of the library's own paths (when no tree's are set).
    void set_asset_root(std::string dir);
    void add_asset_root(std::string dir);
    void set_loader(std::shared_ptr<TextureLoader> loader);
    // A picture made in memory under a path (tests, generated pictures).
    void insert_image(std::string path, Image image);
    void clear();
    size_t cached_count() const { return textures_.size(); }

    // Logical size read from the file's header: an SVG's viewBox (or its
    // width/height), a PNG's pixel size. Nothing when unreadable.
    static std::optional<Vector2> probe_size(const std::string& file);

private:
    std::shared_ptr<Texture> make(std::string_view path);
    const ResourcePaths& paths() const { return external_ ? *external_ : own_paths_; }
    ResourcePaths own_paths_;
    const ResourcePaths* external_ = nullptr;
    std::shared_ptr<TextureLoader> loader_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    std::map<std::string, std::shared_ptr<const Image>, std::less<>> images_;
    std::map<std::string, Image, std::less<>> inserted_;
    std::map<std::string, bool, std::less<>> missing_logged_;
};

// The game's one picture library.
TextureLibrary& textures();

}  // namespace rudoz
