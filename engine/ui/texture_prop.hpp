#pragma once
// A picture held by a node: its asset path (what scene files and the property
// registry see) and the loaded texture.
#include <string>

#include "engine/render/texture.hpp"

namespace rudoz {

class TextureSlot {
public:
    const std::string& path() const { return path_; }
    void set_path(const std::string& path) {
        path_ = path;
        texture_ = path.empty() ? nullptr : textures().get(path);
    }
    const TextureRef& texture() const { return texture_; }
    explicit operator bool() const { return texture_ != nullptr; }
    Vector2 size() const { return texture_ ? texture_->size : Vector2{0, 0}; }

private:
    std::string path_;
    TextureRef texture_;
};

}  // namespace rudoz
