#pragma once
// A click mask: one bit per pixel of a picture, set where the picture is drawn.
#include <vector>

#include "engine/render/image.hpp"
#include "engine/math.hpp"

namespace rudoz {

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int w, int h) : width_(w), height_(h), bits_(size_t(w > 0 ? w : 0) * size_t(h > 0 ? h : 0), false) {}
    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return bits_.empty(); }
    bool get(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
        return bits_[size_t(y) * size_t(width_) + size_t(x)];
    }
    void set(int x, int y, bool v) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        bits_[size_t(y) * size_t(width_) + size_t(x)] = v;
    }
    size_t count() const;
    // Whether a point of a rectangle of `size` (logical units, the bitmap
    // stretched over it) falls on a set bit.
    bool hit(Vector2 local, Vector2 size) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<bool> bits_;
};

// The mask of an image: a bit is set where the pixel's alpha exceeds 0.1.
Bitmap create_bitmap(const Image& image, float alpha_threshold = 0.1f);

}  // namespace rudoz
