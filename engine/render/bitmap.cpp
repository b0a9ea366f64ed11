/*
 * Builds a mask from a picture's alpha and tests points against it, scaling them from the drawn
 * size to pixels.
 */
#include "engine/render/bitmap.hpp"

#include <algorithm>
#include <cmath>

namespace rudoz {

size_t Bitmap::count() const { return size_t(std::count(bits_.begin(), bits_.end(), true)); }

bool Bitmap::hit(Vector2 local, Vector2 size) const {
    if (empty() || size.x <= 0 || size.y <= 0) return false;
    if (local.x < 0 || local.y < 0 || local.x >= size.x || local.y >= size.y) return false;
    // For a mask 64 wide drawn 200 wide, x = 50 gives 50 * 64 / 200 = 16.
    int px = int(std::floor(local.x * float(width_) / size.x));
    int py = int(std::floor(local.y * float(height_) / size.y));
    return get(px, py);
}

Bitmap create_bitmap(const Image& image, float alpha_threshold) {
    Bitmap b(image.width, image.height);
    // The default 0.1 gives 25.5, so alpha 25 leaves the bit clear and 26 sets it.
    const float limit = alpha_threshold * 255.0f;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) b.set(x, y, float(image.alpha(x, y)) > limit);
    return b;
}

}  // namespace rudoz
