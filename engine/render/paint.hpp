#pragma once
// Colour helpers of the drawing layer.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math.hpp"

namespace rudoz {

inline constexpr Color COLOR_WHITE{1, 1, 1, 1};
inline constexpr Color COLOR_BLACK{0, 0, 0, 1};

inline constexpr Color rgba8(int r, int g, int b, int a = 255) { return Color{r / 255.0, g / 255.0, b / 255.0, a / 255.0}; }
inline uint8_t channel8(double v) { return uint8_t(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

inline Vector2 rect_end(const Rect2& r) { return r.position + r.size; }
// The transform's axes applied to a direction (no translation).
inline Vector2 basis_apply(const Transform2D& t, Vector2 v) { return t.x * v.x + t.y * v.y; }

}  // namespace rudoz
