/*
 * Does the arithmetic for colours and 2D transforms and converts them to and from Variants. A
 * transform maps a point to x * p.x + y * p.y + origin, and the product, the inverse and `make`
 * all follow from that. The `from_variant` overloads check the whole shape before writing, and
 * colour strings go through `Color::parse`.
 */
#include "engine/math.hpp"

#include <algorithm>
#include <cstdio>

namespace rudoz {

namespace {
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> Color::parse(std::string_view text) {
    struct Named { std::string_view name; Color c; };
    static const Named NAMES[] = {
        {"white", {1, 1, 1, 1}}, {"black", {0, 0, 0, 1}}, {"red", {1, 0, 0, 1}}, {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}}, {"yellow", {1, 1, 0, 1}}, {"transparent", {1, 1, 1, 0}},
    };
    // Names match in lower case only and before the '#' is removed; hex digits may be in either
    // case.
    for (const auto& n : NAMES)
        if (text == n.name) return n.c;
    if (!text.empty() && text[0] == '#') text.remove_prefix(1);
    // Every character is checked before the length is looked at, so the helpers below never work
    // with a -1.
    for (char c : text)
        if (hex_digit(c) < 0) return std::nullopt;
    auto byte = [&](size_t i) { return (hex_digit(text[i]) * 16 + hex_digit(text[i + 1])) / 255.0; };
    if (text.size() == 3) {
        // Times 17 doubles the digit, as the short form means: 8 gives 136, which is 0x88.
        auto nib = [&](size_t i) { return hex_digit(text[i]) * 17 / 255.0; };
        return Color{nib(0), nib(1), nib(2), 1};
    }
    if (text.size() == 6) return Color{byte(0), byte(2), byte(4), 1};
    if (text.size() == 8) return Color{byte(0), byte(2), byte(4), byte(6)};
    return std::nullopt;
}

std::string Color::to_html() const {
    // Clamped first, so each channel fits two hex digits; 0.5 gives 127.5, rounded to 128 and
    // written "80".
    auto ch = [](double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", ch(r), ch(g), ch(b), ch(a));
    return buf;
}

Transform2D Transform2D::operator*(const Transform2D& o) const {
    Transform2D t;
    t.x = {x.x * o.x.x + y.x * o.x.y, x.y * o.x.x + y.y * o.x.y};
    t.y = {x.x * o.y.x + y.x * o.y.y, x.y * o.y.x + y.y * o.y.y};
    t.origin = apply(o.origin);
    return t;
}

Transform2D Transform2D::inverse() const {
    double det = x.x * y.y - y.x * x.y;
    // A flattened transform, such as one with a scale of 0, has no inverse. The answer is then all
    // zeros, which sends every point to (0, 0), and nothing is divided by zero.
    if (det == 0) return Transform2D{{0, 0}, {0, 0}, {0, 0}};
    Transform2D t;
    t.x = {y.y / det, -x.y / det};
    t.y = {-y.x / det, x.x / det};
    // Uses the inverted columns, so they must be set first. With scale 2 and origin (10, 0) the
    // columns hold 0.5 and the origin becomes (-5, 0).
    t.origin = {-(t.x.x * origin.x + t.y.x * origin.y), -(t.x.y * origin.x + t.y.y * origin.y)};
    return t;
}

Transform2D Transform2D::make(Vector2 position, double rotation, Vector2 scale, Vector2 pivot) {
    // Most items are not turned: the sine and cosine of zero need no call (the
    // sine stays the zero it was given, its sign and all).
    const double c = rotation == 0 ? 1.0 : std::cos(rotation), s = rotation == 0 ? rotation : std::sin(rotation);
    Transform2D t;
    t.x = {c * scale.x, s * scale.x};
    t.y = {-s * scale.y, c * scale.y};
    // p' = position + pivot + R*S*(p - pivot)
    const Vector2 rp = {t.x.x * pivot.x + t.y.x * pivot.y, t.x.y * pivot.x + t.y.y * pivot.y};
    // Keeps the pivot fixed under turn and scale: at position (0, 0), scale 2 and pivot (10, 10),
    // `rp` is (20, 20) and the origin (-10, -10), so (10, 10) maps to itself.
    t.origin = position + pivot - rp;
    return t;
}

Variant to_variant(Vector2 v) { return Variant::array({v.x, v.y}); }

Variant to_variant(const Color& c) { return Variant::array({c.r, c.g, c.b, c.a}); }

bool from_variant(const Variant& v, Vector2& out) {
    if (!v.is_array() || v.size() != 2 || !v.at(0).is_number() || !v.at(1).is_number()) return false;
    out = {v.at(0).as_float(), v.at(1).as_float()};
    return true;
}

bool from_variant(const Variant& v, Color& out) {
    if (v.is_string()) {
        auto c = Color::parse(v.str());
        if (!c) return false;
        out = *c;
        return true;
    }
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) return false;
    for (const auto& e : v.arr())
        if (!e.is_number()) return false;
    // Three numbers mean an opaque colour. Channels are taken as given, with no clamp to 0..1.
    out = {v.at(0).as_float(), v.at(1).as_float(), v.at(2).as_float(), v.size() == 4 ? v.at(3).as_float() : 1.0};
    return true;
}

}  // namespace rudoz
