#pragma once
// Property access by name with components ("position:x", "scale:y", "modulate:a"),
// and the interpolation tweens and animation tracks share.
#include <string>
#include <string_view>

#include "engine/type_info.hpp"

namespace rudoz {

// A resolved property name: the registered property and, for "name:x", the
// component index (x y -> 0 1 of a Vector2; r g b a -> 0..3 of a Color), else -1.
struct PropertyPath {
    const PropertyInfo* info = nullptr;
    int component = -1;
    PropType type() const { return component >= 0 ? PropType::Float : info->type; }
};

// `error` gets a readable reason ("unknown property 'x' on Sprite") on failure.
bool resolve_property(const Node& node, std::string_view name, PropertyPath& out, std::string& error);
bool get_property(const Node& node, std::string_view name, Variant& out, std::string& error);
bool get_property(const Node& node, const PropertyPath& path, Variant& out);
bool set_property(Node& node, std::string_view name, const Variant& value, std::string& error);
bool set_property(Node& node, const PropertyPath& path, const Variant& value, std::string& error);
// The reason `set_property` gives when `value` does not fit `path`.
std::string property_value_error(const PropertyPath& path, const Variant& value);

// Canonical form of a value of a property type (a Color string becomes [r,g,b,a]),
// or null when the value cannot be of that type.
Variant normalize_value(PropType type, const Variant& v);
// Blends two normalized values: numbers and their arrays linearly (ints are
// rounded toward zero), other types switch from a to b at t >= 1.
Variant interpolate_value(PropType type, const Variant& a, const Variant& b, double t);
// True for types that blend; the others (bool, string, variant) change in one step.
bool is_continuous(PropType type);

}  // namespace rudoz
