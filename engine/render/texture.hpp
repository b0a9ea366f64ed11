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
    // The backend's copy is still to be made: pictures are rasterised when
    // first drawn (TextureLibrary::load), so hidden ones cost nothing.
    bool pending = false;
};
using TextureRef = std::shared_ptr<const Texture>;

// The drawing backend's half: turns files into GPU textures and CPU images.
class TextureLoader {
public:
    virtual ~TextureLoader() = default;
    virtual std::shared_ptr<void> upload(const std::string& file, Vector2 logical_size) = 0;
    virtual std::shared_ptr<const Image> decode(const std::string& file, Vector2 logical_size) = 0;
    virtual std::shared_ptr<void> upload_image(const Image& image) = 0;
    // Several pictures at once, answered in order; a loader that can makes them
    // side by side. The default makes them one after another.
    struct PictureFile {
        std::string file;
        Vector2 logical_size;
    };
    virtual std::vector<std::shared_ptr<void>> upload_many(const std::vector<PictureFile>& files);
    // Gets pictures ready for later without making them now, off the main
    // thread (an SVG's raster goes to the picture cache). The default does nothing.
    virtual void warm(const std::vector<PictureFile>& files) { (void)files; }
};

class TextureLibrary {
public:
    static constexpr Vector2 PLACEHOLDER_SIZE{128, 128};

    TextureRef get(std::string_view path);
    // Makes the backend's copies of pictures not drawn yet (all of a frame's
    // together, so a loader can make them side by side). A picture that cannot
    // be made turns into the placeholder, logged once.
    void load(const TextureRef& texture);
    void load(const std::vector<TextureRef>& textures);
    // Counts every change of a backend copy made or dropped: a frame drawn
    // from the same calls looks different when it moved.
    uint64_t generation() const { return generation_; }
    // Hands every picture handed out but not drawn yet to the loader to get
    // ready in the background (a scene about to open, its hidden panels).
    void warm_pending();
    bool has_loader() const { return loader_ != nullptr; }
    // The CPU copy of a picture (for click masks); null when missing or when no
    // decoder is installed. Cached like the textures.
    std::shared_ptr<const Image> image(std::string_view path);
    // Whether the path names an existing picture file.
    bool exists(std::string_view path) const { return resolve(path).has_value(); }
    std::optional<std::string> resolve(std::string_view path) const;
    // The stamp of the roots `resolve` looks in (see ResourcePaths::stamp).
    uint64_t roots_stamp() const { return paths().stamp(); }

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
    void mark_unreadable(Texture& tex, bool file_found);
    const ResourcePaths& paths() const { return external_ ? *external_ : own_paths_; }
    ResourcePaths own_paths_;
    const ResourcePaths* external_ = nullptr;
    std::shared_ptr<TextureLoader> loader_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    std::map<std::string, std::shared_ptr<const Image>, std::less<>> images_;
    std::map<std::string, Image, std::less<>> inserted_;
    std::map<std::string, bool, std::less<>> missing_logged_;
    uint64_t generation_ = 0;
};

// The game's one picture library.
TextureLibrary& textures();

}  // namespace rudoz
