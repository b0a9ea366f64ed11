/*
 * Hands out textures by path at once, knowing just their size, and puts off the costly pixel work
 * until load(). get() reads the size from the file's head and marks the texture pending; load()
 * clears the mark and has the loader fill in the backend copy. Pictures inserted from memory go
 * before files of the same path. Textures and CPU images are cached by path until the roots
 * change, and generation_ rises when backend copies are made or dropped.
 */
#include "engine/render/texture.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log.hpp"

namespace rudoz {

namespace {

std::optional<float> svg_attribute(const std::string& head, const std::string& name, size_t from) {
    // The leading space keeps "width" from matching inside "stroke-width". The 3 added below skips
    // that space, the equals sign and the quote.
    size_t at = head.find(" " + name + "=\"", from);
    if (at == std::string::npos) return std::nullopt;
    const char* s = head.c_str() + at + name.size() + 3;
    char* end = nullptr;
    // Parsing stops at the first character that is not part of the number, so "24px" gives 24 and
    // the unit is ignored.
    float v = std::strtof(s, &end);
    if (end == s) return std::nullopt;
    return v;
}

}  // namespace

std::optional<Vector2> TextureLibrary::probe_size(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // Only the first 4096 bytes are read, so an svg tag has to begin within them to be found.
    std::string head(4096, '\0');
    in.read(head.data(), std::streamsize(head.size()));
    head.resize(size_t(in.gcount()));
    // 24 bytes are needed because the PNG header holds width at 16 to 19 and height at 20 to 23,
    // high byte first: 00 00 02 80 is 640. The casts to uint8_t stop bytes from 0x80 up being
    // sign-extended.
    if (head.size() >= 24 && head.compare(1, 3, "PNG") == 0) {
        auto be32 = [&](size_t at) {
            return uint32_t(uint8_t(head[at])) << 24 | uint32_t(uint8_t(head[at + 1])) << 16 |
                   uint32_t(uint8_t(head[at + 2])) << 8 | uint32_t(uint8_t(head[at + 3]));
        };
        return Vector2{float(be32(16)), float(be32(20))};
    }
    size_t svg = head.find("<svg");
    if (svg == std::string::npos) return std::nullopt;
    // The viewBox goes before width and height: "0 0 32 16" gives 32 x 16. Numbers parted by
    // commas fail to parse here and fall through to the attributes.
    size_t vb = head.find("viewBox=\"", svg);
    if (vb != std::string::npos) {
        std::istringstream nums(head.substr(vb + 9, 64));
        float x, y, w, h;
        if (nums >> x >> y >> w >> h && w > 0 && h > 0) return Vector2{w, h};
    }
    auto w = svg_attribute(head, "width", svg), h = svg_attribute(head, "height", svg);
    if (w && h && *w > 0 && *h > 0) return Vector2{*w, *h};
    return std::nullopt;
}

std::optional<std::string> TextureLibrary::resolve(std::string_view path) const {
    if (!ResourcePaths::is_safe_relative(path) || path.empty()) return std::nullopt;
    std::optional<std::filesystem::path> file;
    // A path with an extension means that very file; one without may be either kind.
    if (path.ends_with(".png") || path.ends_with(".svg")) file = paths().find(path);
    else file = paths().find_any(path, {".svg", ".png"});
    if (!file) return std::nullopt;
    return file->string();
}

// The results keep the order of the files, because load() matches them to its textures by index.
std::vector<std::shared_ptr<void>> TextureLoader::upload_many(const std::vector<PictureFile>& files) {
    std::vector<std::shared_ptr<void>> out;
    out.reserve(files.size());
    for (const PictureFile& f : files) out.push_back(upload(f.file, f.logical_size));
    return out;
}

void TextureLibrary::mark_unreadable(Texture& tex, bool file_found) {
    // One warning per path. clear() leaves this record alone, so a change of roots does not repeat
    // it.
    if (!missing_logged_[tex.path]) {
        missing_logged_[tex.path] = true;
        log_warning(file_found ? "unreadable picture \"" + tex.path + "\": drawing a placeholder"
                               : "missing picture \"" + tex.path + "\": drawing a placeholder");
    }
    tex.placeholder = true;
    tex.size = PLACEHOLDER_SIZE;
}

std::shared_ptr<Texture> TextureLibrary::make(std::string_view path) {
    auto tex = std::make_shared<Texture>();
    tex->path = std::string(path);
    if (auto in = inserted_.find(path); in != inserted_.end()) {
        tex->size = Vector2{float(in->second.width), float(in->second.height)};
        // Without a loader nothing is pending; set_loader() marks the texture later.
        tex->pending = loader_ != nullptr;
        return tex;
    }
    auto file = resolve(path);
    std::optional<Vector2> size = file ? probe_size(*file) : std::nullopt;
    if (!size) {
        mark_unreadable(*tex, file.has_value());
        return tex;
    }
    tex->size = *size;
    tex->pending = loader_ != nullptr;
    return tex;
}

TextureRef TextureLibrary::get(std::string_view path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    auto tex = make(path);
    // Placeholders are cached too, so a missing picture is not searched for again until clear().
    textures_.emplace(std::string(path), tex);
    return tex;
}

void TextureLibrary::warm_pending() {
    if (!loader_) return;
    std::vector<TextureLoader::PictureFile> files;
    for (const auto& [path, tex] : textures_) {
        // Inserted pictures have no file to prepare. The pending marks stay set, so load() still
        // has to follow.
        if (!tex->pending || inserted_.count(path)) continue;
        if (auto file = resolve(path)) files.push_back({*file, tex->size});
    }
    if (!files.empty()) loader_->warm(files);
}

void TextureLibrary::load(const TextureRef& texture) {
    if (texture && texture->pending) load(std::vector<TextureRef>{texture});
}

void TextureLibrary::load(const std::vector<TextureRef>& list) {
    // Every texture handed out is one of the library's own, made non-const.
    std::vector<Texture*> todo;
    std::vector<TextureLoader::PictureFile> files;
    for (const TextureRef& ref : list) {
        if (!ref || !ref->pending) continue;
        auto* tex = const_cast<Texture*>(ref.get());
        // Cleared before the work, so a texture listed twice is made once, and one that fails is
        // not tried again at every draw.
        tex->pending = false;
        if (!loader_) continue;
        if (auto in = inserted_.find(tex->path); in != inserted_.end()) {
            tex->gpu = loader_->upload_image(in->second);
            ++generation_;
            continue;
        }
        // Resolved afresh, as the file may have gone since its size was read.
        auto file = resolve(tex->path);
        if (!file) {
            mark_unreadable(*tex, false);
            continue;
        }
        todo.push_back(tex);
        files.push_back({*file, tex->size});
    }
    if (todo.empty()) return;
    std::vector<std::shared_ptr<void>> made = loader_->upload_many(files);
    for (size_t i = 0; i < todo.size(); ++i) {
        // A result list that is too short counts as a failed picture, which turns into a
        // placeholder.
        todo[i]->gpu = i < made.size() ? made[i] : nullptr;
        if (!todo[i]->gpu) mark_unreadable(*todo[i], true);
    }
    ++generation_;
}

std::shared_ptr<const Image> TextureLibrary::image(std::string_view path) {
    if (auto it = images_.find(path); it != images_.end()) return it->second;
    std::shared_ptr<const Image> img;
    if (auto in = inserted_.find(path); in != inserted_.end()) {
        img = std::make_shared<Image>(in->second);
    } else if (auto file = resolve(path); file && loader_) {
        if (auto size = probe_size(*file)) img = loader_->decode(*file, *size);
    }
    // A null result is cached as well; set_loader() empties this cache, so a new loader gets its
    // own try.
    images_.emplace(std::string(path), img);
    return img;
}

void TextureLibrary::set_resource_paths(const ResourcePaths* paths) {
    // Compares the pointer alone: passing the same object after changing its roots keeps the
    // caches.
    if (paths == external_) return;
    external_ = paths;
    clear();
}

void TextureLibrary::set_asset_root(std::string dir) {
    own_paths_.clear_overlays();
    own_paths_.set_base_root(std::move(dir));
    // The same path may now lead to another file, so what was cached under the old root is
    // dropped.
    clear();
}

void TextureLibrary::add_asset_root(std::string dir) {
    own_paths_.add_root(dir);
    clear();
}

// Pictures already handed out are made again for the new loader (a new window
// scale re-rasterises them) when next drawn, so nodes keep what they hold.
void TextureLibrary::set_loader(std::shared_ptr<TextureLoader> loader) {
    loader_ = std::move(loader);
    images_.clear();
    for (auto& [path, tex] : textures_) {
        tex->gpu.reset();
        // Placeholders stay as they are, and a null loader leaves nothing pending.
        tex->pending = loader_ && !tex->placeholder;
    }
    ++generation_;
}

void TextureLibrary::insert_image(std::string path, Image image) {
    // Both caches forget the path so the next get() sees the new pixels, while references already
    // held keep the earlier texture. The path is moved from last because the erasures need it.
    textures_.erase(path);
    images_.erase(path);
    inserted_[std::move(path)] = std::move(image);
}

// Inserted pictures are kept, so they outlive a change of roots.
void TextureLibrary::clear() {
    textures_.clear();
    images_.clear();
}

TextureLibrary& textures() {
    static TextureLibrary library;
    return library;
}

}  // namespace rudoz
