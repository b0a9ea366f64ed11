#pragma once
// Writing a property as plain numbers (PropertyInfo::get_numbers/set_numbers),
// for the per-frame writers (tweens, animation tracks) that blend number, vector
// and colour properties without a Variant.
#include "engine/node_property.hpp"

namespace rudoz {

// Whether the path's property reads and writes plain numbers.
inline bool takes_numbers(const PropertyPath& path) { return path.info->get_numbers && path.info->set_numbers; }
// How many numbers a value at the path is: 1 for a number or one component of a
// vector or colour, 2 for a vector, 4 for a colour.
inline int number_count(const PropertyPath& path) {
    const PropType type = path.type();
    return type == PropType::Float ? 1 : type == PropType::Vector2 ? 2 : 4;
}
// Writes number_count(path) numbers to the node; one component goes into the
// property's whole value, the other components as they are.
inline void write_numbers(Node& node, const PropertyPath& path, const double* v) {
    if (path.component < 0) {
        path.info->set_numbers(node, v);
        return;
    }
    double whole[4];
    path.info->get_numbers(node, whole);
    whole[path.component] = v[0];
    path.info->set_numbers(node, whole);
}

}  // namespace rudoz
