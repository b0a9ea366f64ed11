#pragma once
// Small 2D value types of the engine: Vector2, Color, Rect2 and Transform2D.
// In Variants (scene files, tweens, animation keys) a Vector2 is the array [x, y]
// and a Color is [r, g, b, a] with channels 0..1, or a "#rrggbb" / "#rrggbbaa" string.
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/variant.hpp"

namespace rudoz {

struct Vector2 {
    double x = 0, y = 0;
    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator*(double s) const { return {x * s, y * s}; }
    Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
    Vector2 operator/(double s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    bool operator==(const Vector2&) const = default;
    double length() const { return std::sqrt(x * x + y * y); }
};

struct Color {
    double r = 1, g = 1, b = 1, a = 1;
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
    // "#rgb", "#rrggbb", "#rrggbbaa", with or without '#', or a few names ("white",
    // "black", "red", "green", "blue", "yellow", "transparent"); nullopt otherwise.
    static std::optional<Color> parse(std::string_view text);
    std::string to_html() const;  // "#rrggbbaa"
};

struct Rect2 {
    Vector2 position, size;
    bool has_point(Vector2 p) const {
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x && p.y < position.y + size.y;
    }
    bool intersects(const Rect2& o) const {
        return position.x < o.position.x + o.size.x && o.position.x < position.x + size.x &&
               position.y < o.position.y + o.size.y && o.position.y < position.y + size.y;
    }
    bool operator==(const Rect2&) const = default;
};

// An affine 2D transform: columns x, y and the origin.
struct Transform2D {
    Vector2 x{1, 0}, y{0, 1}, origin{0, 0};
    Vector2 apply(Vector2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
    Transform2D operator*(const Transform2D& o) const;  // this after o
    Transform2D inverse() const;
    // Translate to `position`, then rotate (radians) and scale around `pivot`.
    static Transform2D make(Vector2 position, double rotation, Vector2 scale, Vector2 pivot);
};

// Variant conversions used by the property registry. `from_variant` answers false
// (and leaves `out` alone) when the value has the wrong shape.
Variant to_variant(Vector2 v);
Variant to_variant(const Color& c);
bool from_variant(const Variant& v, Vector2& out);
bool from_variant(const Variant& v, Color& out);

}  // namespace rudoz
